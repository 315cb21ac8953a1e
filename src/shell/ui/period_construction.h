#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Новый период": asks, builds the period after the list's last row in one commit and reports the forms that it did
/// not find. Returns whether it was built.
bool addPeriod(const Workstation& workstation, const PeriodRow& last);

}  // namespace korvint
