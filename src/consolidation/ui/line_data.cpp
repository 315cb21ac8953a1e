/*
 * Shows the data of a form's lines for a chosen set of organizations, one form after another. The
 * organizations are asked for once and then serve each form. An ordinary form goes through the
 * line chooser, while the two statements skip it and take one of two routes, depending on whether
 * the workstation is the ministry's. The boolean passed back up tells the loop whether to offer
 * the form list again.
 */
#include "consolidation/ui/line_data.h"

#include "consolidation/balance_analysis.h"
#include "consolidation/statements.h"
#include "consolidation/ui/choosers.h"
#include "consolidation/ui/printouts.h"
#include "directories/quick_marks.h"
#include "output/documents/statements.h"
#include "output/innovation_fund_sheet.h"
#include "output/line_data_sheets.h"
#include "output/ui/show_workbook.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

/// Returns false when the user left the line chooser.
bool showLines(const Workstation& workstation, Chosen fx5, Form form) {
    const std::vector fx4 = codedLines(workstation.read(), form);
    const std::optional range = p_str(fx4);
    // Only an empty range means that the user left; the choice of all lines arrives here as a
    // range.
    if (!range) return false;
    vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
        const std::vector fxx = lineData(workstation.read(), fx5, form, *range);
        writeLineData(workbook, workstation.current, form, fxx);
    });
    return true;
}

void showBalanceChanges(const Workstation& workstation, std::span<const StatementRow> fxx) {
    if (!workstation.isMinistry()) {
        // Outside the ministry the column titles come from the names of the lines of section 81.
        const QStringList r_gr = sgraf(workstation.read(), "81");
        return vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
            writeBalanceChanges(workbook, workstation.current, fxx, r_gr);
        });
    }
    // Stays empty when the analysis fails, and the writer is handed the optional as it is.
    std::optional<BalanceAnalysis> analysis;
    forms::guarded([&] { analysis = analyseBalanceTotals(workstation.read(), fxx); });  // the list stands without it
    vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
        writeBalanceChangesByDepartment(workbook, workstation.current, fxx, analysis);
    });
}

void showInnovationFunds(const Workstation& workstation, std::span<const StatementRow> fxx) {
    if (!workstation.isMinistry()) {
        return vexespr(workstation, selectionsTemplate,
                       [&](excel::Workbook& workbook) { writeInnovationFunds(workbook, workstation.current, fxx); });
    }
    // The amount is asked for first, as an argument of the call; then the summary is shown, and
    // the Excel sheet follows it.
    printFundSummary(workstation, fxx, f_sum());
    vexespr(workstation, innovationFundTemplate, [&](excel::Workbook& workbook) {
        vexin(workbook, workstation.current, monthsOf(workstation.current.period), fxx);
    });
}

/// Returns false when the user wants no further form.
bool showForm(const Workstation& workstation, Chosen fx5, int r_spr) {
    // Which form a number means depends on the edition of the current period. A number without
    // line data only brings a message, and the user can pick another form.
    const std::optional form = listedForm(r_spr, workstation.current.edition());
    if (!form) {
        forms::inform("Для этой формы данные по строкам не формируются");
        return true;
    }
    if (!isStatement(*form)) return showLines(workstation, fx5, *form);
    const std::vector fxx = statementData(workstation.read(), fx5, *form);
    (form == Form::BalanceChange ? showBalanceChanges : showInnovationFunds)(workstation, fxx);
    return true;
}

}  // namespace

void strok(Workstation& workstation) {
    // Has to come before the forms: the summary of the innovation funds takes its signature lines
    // from the header filled here.
    askForGroup(workstation);
    const std::vector fx5 = askForListed(workstation);
    if (fx5.empty()) return;
    forms::guarded([&] { saveChoice(workstation, "pper.dbf", fx5); });  // only other programs read it

    int r_spr = 0;
    // The last number goes back into the chooser, which opens on that form. The loop ends when the
    // chooser returns 0 or the user leaves the line list. If showing a form fails, `goesOn` keeps
    // its true value and the form list comes up again.
    for (bool goesOn = true; goesOn && (r_spr = p_form(workstation, r_spr)) != 0;) {
        forms::guarded([&] { goesOn = showForm(workstation, fx5, r_spr); });
    }
}

}  // namespace korvint
