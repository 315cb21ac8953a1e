/*
 * Shows two read-only tables about a group: how the report on the screen deviates from the
 * members' sum, and what the organizations hold in one line. Both functions fetch their rows, give
 * a message if there are none, and otherwise build columns over the rows for a browse window.
 */
#include "entry/ui/group_views.h"

#include "entry/group_comparison.h"
#include "model/ui/form_set_warning.h"
#include "platform/forms/choosers.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

// The headings count on from here: index 0 is headed "Графа 3", index 1 "Графа 4".
constexpr int firstPrintedColumn = 3;

// The columns refer to the caller's rows, which must stay alive and in place while the columns are
// in use.
void addAmountColumns(std::vector<forms::GridColumn>& columns, int count, const auto& rows) {
    for (int column = 0; column < count; ++column) {
        columns.push_back(forms::amountColumn("Графа " + QString::number(firstPrintedColumn + column),
                                              [&rows, column](int row) { return rows[row].columns[column]; }));
    }
}

}  // namespace

void showDeviations(const Workstation& workstation, const Report& report) {
    const FormSet formSet = workstation.current.formSet;
    const std::vector rows = lineDeviations(workstation.read(), workstation.header.key, report, formSet);
    // Comes before the test for rows, so the warning is given even when there is no deviation to
    // show.
    warnOfDamagedFormSet(workstation);
    if (rows.empty()) return forms::inform("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ");

    std::vector columns = {
        forms::textColumn("Форма", 4, [&](int row) { return formLabel(rows[row].form); }),
        forms::textColumn(report.description.lineHeading, 4, [&](int row) { return rows[row].kstr.text(); }),
    };
    addAmountColumns(columns, layoutOf(Form::Equity, report.description.edition).amountCount(), rows);  // the widest
    // The number of pages replaces %1: a report of 5 pages is headed "формы 1-5".
    const QString title = "Отклонения сводного отчета (формы 1-%1) от построчной суммы входящих (+ больше, - меньше)";
    forms::browse(title.arg(report.pages.size()), std::move(columns), rows.size());
}

void showBreakdown(const Workstation& workstation, const EntryDescription& description, Form form, LineCode kstr) {
    const std::vector rows = lineBreakdown(workstation.read(), workstation.header.key, form, kstr);
    if (rows.empty()) return forms::inform("ПО ВХОДЯЩИМ ИНФОРМАЦИИ НЕТ по выбранной строке");

    std::vector<forms::GridColumn> columns;
    const int amounts = layoutOf(form, description.edition).amountCount();
    // The description can ask for more columns than the form has: with 2 amounts and a minimum of
    // 4, the headings run from "Графа 3" to "Графа 6".
    addAmountColumns(columns, std::max(amounts, description.fewestBreakdownColumns), rows);
    columns.push_back(
        forms::textColumn("Наименование", forms::GridColumn::stretch, [&](int row) { return rows[row].npr; }));
    forms::browse(formLabel(form) + " стр. " + kstr.text(), std::move(columns), rows.size());
}

}  // namespace korvint
