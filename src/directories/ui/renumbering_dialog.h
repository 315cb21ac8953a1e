#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Изменение номера": changes the organization's key and its keys in the earlier periods. Returns the key that it
/// has afterwards. The boxes of the new key show and keep the workstation's `lastChosen`.
OrgKey izm_nopr(Workstation& workstation, const Organization& organization);

}  // namespace korvint
