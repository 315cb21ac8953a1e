#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

namespace korvint {

/// Shows the chosen organization's report in the entry form of the period's edition, until the user leaves it.
/// `fx5` is its row of the directory.
void runEntryForm(const Workstation& workstation, EntryMode mode, const Organization& fx5);

}  // namespace korvint
