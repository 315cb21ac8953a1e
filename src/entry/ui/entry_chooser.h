#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

namespace korvint {

/// "Ввод отчетности организации" and "Отчетность организации": lists the organizations and opens one report after
/// another, in entry or in view mode.
void vvpr(Workstation& workstation, EntryMode mode);

/// "Отчетность организаций для ИВС": the same over the consolidated organizations of the IVS data set.
void vvprivs(Workstation& workstation);

}  // namespace korvint
