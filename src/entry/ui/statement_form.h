#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

namespace korvint {

/// The balance-total change statement of the chosen organization.
void vv21(const Workstation& workstation, EntryMode mode);

/// Its innovation-fund statement.
void vv16(const Workstation& workstation, EntryMode mode);

}  // namespace korvint
