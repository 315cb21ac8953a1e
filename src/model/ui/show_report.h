#pragma once

#include "model/workstation.h"
#include "platform/print/report.h"

namespace korvint {

/// Shows the named layout of the reports directory over the report, in a preview with a choice of printer. Every
/// layout also gets the variables `period` (the current period in words) and `today`.
void showReport(const Workstation& workstation, const QString& layout, print::Report report);

}  // namespace korvint
