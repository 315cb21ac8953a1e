#pragma once

#include "entry/report.h"

namespace korvint {

/// "Отклонения свода": the report on the screen less the sum of the members' stored reports.
void showDeviations(const Workstation& workstation, const Report& report);

/// "Инф. по строке": what each organization of the group has stored in the line.
void showBreakdown(const Workstation& workstation, const EntryDescription& description, Form form, LineCode kstr);

}  // namespace korvint
