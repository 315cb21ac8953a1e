#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Выгрузка отчетности организаций": asks for an organization and writes its group's report, as loose tables or as
/// an archive with its documents.
void vnadisk(Workstation& workstation);

}  // namespace korvint
