#pragma once

#include "model/workstation.h"

namespace korvint {

/// Asks the user to call support when the current period's form set is damaged, and otherwise shows nothing.
void warnOfDamagedFormSet(const Workstation& workstation);

}  // namespace korvint
