#pragma once

#include "model/workstation.h"

namespace korvint {

/// Reads the installation settings, derives the data root or asks for it, and reads the settings file under it.
/// False when the user gave up on the root.
bool PUTI(Workstation& workstation);

/// Asks for the access password; false after the third wrong one.
bool f_parrl(const Settings& settings);

}  // namespace korvint
