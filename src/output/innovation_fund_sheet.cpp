/*
 * Writes the fund statements as one list, with a bold row above each department's run of rows and
 * members numbered under their organization.
 */
#include "output/innovation_fund_sheet.h"

#include "output/list_sheet.h"

namespace korvint {

void vexin(excel::Workbook& workbook, const CurrentPeriod& current, const QString& rrr,
           std::span<const StatementRow> fxx) {
    constexpr int lastColumn = 9, markerColumn = 10;
    workbook.active().write({3, 1}, "за " + rrr + "  " + current.r_god + " г.");

    ListSheet list(workbook.active(), 8, lastColumn);
    int members = 0;
    // A run holds adjacent rows with equal `kypr`, so unordered input would repeat a department's
    // heading.
    for (const auto department : runsOf(fxx, &StatementRow::kypr)) {
        list.addRow().text(1, department.front().nypr).bold().text(markerColumn, "m");
        for (const StatementRow& row : department) {
            const std::span<const Amount> sums = row.sums;
            // `sum1` to `sum5` take columns 2 to 6, and `sum7` to `sum9` columns 7 to 9.
            list.addRow().amounts(2, sums.first(5)).amounts(7, sums.subspan(6, 3));  // the statement has no `sum6`
            if (row.organization.key.isMember()) {
                list.verbatim(1, numberedMember(++members, row.organization.npr));
            } else {
                // The markers stand in column 10, outside the borders. A row that is not a member
                // restarts the numbering, so the next member is 1.
                list.text(1, row.organization.title()).bold().text(markerColumn, "*");
                members = 0;
            }
        }
    }
    list.drawBorders();
}

}  // namespace korvint
