#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Выкладывание на Z:(эл.почта) с контролем увязок": asks for organizations, checks their reports, writes the
/// publication set into the additions folder and offers its merge. False when the user left before that.
bool vikladprnew(Workstation& workstation);

}  // namespace korvint
