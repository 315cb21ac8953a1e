/*
 * Compares a consolidated organization's report with what its group has stored. `isConsolidated`
 * decides whether there is a group to compare with, `lineDeviations` subtracts the members' rows
 * from the open report, and `lineBreakdown` lists the stored amounts behind a single line. Sums
 * are kept in the order of the table and put in printed order only for the result.
 */
#include "entry/group_comparison.h"

#include <algorithm>

#include "model/row_sums.h"

namespace korvint {
namespace {

// The head's own row can pass this test too; callers that want members alone must also ask
// `isMember()`.
bool countsInGroup(const Organization& row, OrgKey head) {
    return row.key.nopr == head.nopr && row.countsInConsolidation() && row.prvv;
}

// Rows with the stamp of another period are dropped before `matches` is asked.
std::vector<Organization> organizationsWhere(const PeriodTables& tables, auto&& matches) {
    const Stamp stamp = tables.period().stamp();
    std::vector rows = tables.organizations();
    std::erase_if(rows, [&](const Organization& row) { return row.stamp != stamp || !matches(row); });
    return rows;
}

// The page is added and the members' rows are subtracted under the same empty key, so the sums
// depend on the line code alone. With 100 on the page and members at 60 and 30, 10 remains; a line
// that only a member has, with 5, gives -5.
std::vector<ReportRow> differences(const ReportPage& page, const ReportTable& table,
                                   std::span<const Organization> members) {
    RowSums sums;
    for (const FormLine& line : page.lines()) sums.add({}, line.kstr, line.amounts);
    for (const dbf::Record record : table.records()) {
        if (!findOrganization(members, table.key(record))) continue;
        sums.add({}, table.kstr(record), Amounts{} -= table.amounts(record));
    }
    return sums.rows();
}

}  // namespace

bool isConsolidated(const PeriodTables& tables, const ReportHeader& header, const EntryDescription& description) {
    const QString& mark = description.consolidatedMark;
    if (mark.isEmpty() || header.key.isMember() || !header.r_npr.contains(mark, Qt::CaseInsensitive)) return false;
    const auto counts = [&](const Organization& row) {
        return tables.variant() == Variant::Enterprise || countsInGroup(row, header.key);
    };
    // One match is not enough, since it may be the head itself.
    return std::ranges::count_if(tables.organizations(), counts) > 1;
}

std::vector<LineDeviation> lineDeviations(const PeriodTables& tables, OrgKey head, const Report& report,
                                          FormSet formSet) {
    const std::vector members = organizationsWhere(
        tables, [&](const Organization& row) { return row.key.isMember() && countsInGroup(row, head); });
    std::vector<LineDeviation> found;
    for (const ReportPage& page : report.pages) {
        const Form form = page.cursor.form;
        // A form set that is not valid restricts nothing, and every page is compared.
        if (formSet.isValid() && !formSet.has(form)) continue;
        const ReportTable table = tables.report(form);
        for (const ReportRow& row : differences(page, table, members)) {
            if (!row.amounts.allZero()) found.push_back({form, row.kstr, inPrintedOrder(row.amounts, table.layout())});
        }
    }
    return found;
}

// Unlike `countsInGroup`, this does not ask `countsInConsolidation()`, so the list may name
// organizations that the deviations leave out.
std::vector<MemberAmounts> lineBreakdown(const PeriodTables& tables, OrgKey head, Form form, LineCode kstr) {
    const std::vector group = organizationsWhere(tables, [&](const Organization& row) {
        return tables.variant() == Variant::Enterprise || (row.key.nopr == head.nopr && row.prvv);
    });
    const ReportTable table = tables.report(form);
    std::vector<ReportRow> rows;
    for (const dbf::Record record : table.records()) {
        if (table.kstr(record) == kstr && findOrganization(group, table.key(record))) rows.push_back(table.row(record));
    }
    std::ranges::stable_sort(rows, {}, &ReportRow::key);

    std::vector<MemberAmounts> found;
    for (const ReportRow& row : rows) {
        if (row.amounts.allZero()) continue;
        // The lookup finds a row here, because the loop above took only keys that are in `group`.
        found.push_back({findOrganization(group, row.key)->npr, inPrintedOrder(row.amounts, table.layout())});
    }
    return found;
}

}  // namespace korvint
