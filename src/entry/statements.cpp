/*
 * Reads and saves the one-line statements, for one organization or for a whole group. The reading
 * functions supply a row of zeros where nothing is stored, so there is always a row to edit. For a
 * group, totalIntoHead() works on the listed rows in memory, and its result reaches the tables
 * only through saveGroupStatements(). Both saving functions build complete rows and hand them to
 * replaceStatements().
 */
#include "entry/statements.h"

#include <algorithm>

#include "entry/line_total.h"

namespace korvint {
namespace {

/// The new rows take the place of the stored rows with their stamp and key.
void replaceStatements(const Workstation& workstation, Form statement, const std::vector<ReportRow>& rows) {
    workstation.commit([&](PeriodChange& change) {
        change.edit(statement, [&](ReportTable& table) {
            // A stored row goes only if both key and stamp match one of the new rows, so an empty
            // list deletes nothing. Removing first keeps the new rows from being caught by the
            // same test.
            table.removeIf([&](dbf::Record record) {
                return std::ranges::any_of(rows, [&](const ReportRow& row) {
                    return row.key == table.key(record) && row.stamp == table.stamp(record);
                });
            });
            for (const ReportRow& row : rows) table.append(row);
        });
    });
}

}  // namespace

std::vector<ReportRow> statementRows(const PeriodTables& tables, Form statement, OrgKey organization) {
    const Stamp stamp = tables.period().stamp();
    std::vector fx0 = stamped(tables.report(statement).rows(organization), stamp);
    if (fx0.empty()) fx0.push_back({stamp, {}, organization, statementLine});
    return fx0;
}

void saveStatement(const Workstation& workstation, Form statement, std::span<const ReportRow> fx0) {
    const Stamp stamp = workstation.current.period.stamp();
    const ReportHeader& header = workstation.header;
    std::vector<ReportRow> rows;
    // Only the amounts come from fx0; stamp, organization and key are set anew from the
    // workstation.
    for (const ReportRow& row : fx0) rows.push_back({stamp, header.r_prin, header.key, statementLine, row.amounts});
    replaceStatements(workstation, statement, rows);
}

std::vector<MemberStatement> groupStatements(const PeriodTables& tables, OrgKey head) {
    const Stamp stamp = tables.period().stamp();
    const ReportTable table = tables.report(Form::InnovationFund);
    std::vector<MemberStatement> fx0v;
    for (const Organization& member : tables.organizations()) {
        // The head and its members share nopr, which is what makes them a group here.
        if (member.stamp != stamp || member.key.nopr != head.nopr || !member.countsInConsolidation()) continue;
        const std::vector stored = table.rows(member.key);
        // Several stored rows of one organization are all listed, and each adds to the head's
        // total.
        for (const ReportRow& row : stored) fx0v.push_back({member.npr, member.key, row.amounts});
        if (stored.empty()) fx0v.push_back({member.npr, member.key});
    }
    return fx0v;
}

void totalIntoHead(std::vector<MemberStatement>& fx0v) {
    // The head's own amounts stay out of the sum, so repeating the call changes nothing. Members
    // with 5 and 7 give the head 12, whatever it held before.
    Amounts sum{};
    for (const MemberStatement& row : fx0v) {
        if (row.key.isMember()) sum += row.amounts;
    }
    for (MemberStatement& row : fx0v) {
        if (!row.key.isMember()) row.amounts = checkedTotal(sum, "Итог по входящим");
    }
}

void saveGroupStatements(const Workstation& workstation, std::span<const MemberStatement> fx0v) {
    const Stamp stamp = workstation.current.period.stamp();
    std::vector<ReportRow> rows;
    for (const MemberStatement& row : fx0v) rows.push_back({stamp, {}, row.key, statementLine, row.amounts});
    replaceStatements(workstation, Form::InnovationFund, rows);
}

}  // namespace korvint
