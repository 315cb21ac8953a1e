#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Справочник организаций": lists the period's organizations, and adds, edits, renumbers and deletes them.
void sprpr(Workstation& workstation);

}  // namespace korvint
