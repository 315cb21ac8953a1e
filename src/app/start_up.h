#pragma once

#include "model/workstation.h"

namespace korvint {

/// The whole run of the program from `workstation.paths.start`: settings, password, period, menu.
/// False when it ended before the menu.
bool runProgram(Workstation& workstation);

}  // namespace korvint
