/*
 * Adds the common variables to the report, reads the layout, paginates the report with it and runs
 * the preview.
 */
#include "model/ui/show_report.h"

#include "platform/files/paths.h"
#include "platform/print/preview.h"

namespace korvint {

// The report is taken by value, so the added variables do not reach the caller's own copy.
void showReport(const Workstation& workstation, const QString& layout, print::Report report) {
    report.variables.emplace("period", workstation.current.caption().simplified());
    report.variables.emplace("today", workstation.today().toString("dd.MM.yyyy"));
    const QString path = joinPath(workstation.paths.ur(), layout + ".rep");
    print::Preview(print::paginate(print::readLayout(path), report)).run();
}

}  // namespace korvint
