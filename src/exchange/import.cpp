/*
 * Replaces the reports of local organizations with received ones and logs what changed. Both ways
 * of importing come down to a map from the local key to a `Recipient`, whose `takes` picks the
 * received rows. `replaceReports` then goes form by form and deletes the old rows before it
 * appends the new ones; the other way round it would delete those as well.
 */
#include "exchange/import.h"

#include "consolidation/statements.h"

namespace korvint {
namespace {

/// What one local organization takes from the set.
struct Recipient {
    Code<1> prin;
    // Is asked about received keys, not local ones. It may accept several, whose rows then all go
    // to the one local organization.
    std::function<bool(OrgKey received)> takes;
    bool takesBalanceChange;
};
using Recipients = std::map<OrgKey, Recipient>;

std::vector<ReportRow> rowsFor(OrgKey key, const Recipient& recipient, Form form, std::span<const ReportRow> received) {
    std::vector<ReportRow> rows;
    // Only the new rows are withheld. `removeReports` does not look at this flag, so an old
    // statement goes even if none replaces it.
    if (form == Form::BalanceChange && !recipient.takesBalanceChange) return rows;
    for (const ReportRow& row : received) {
        if (!recipient.takes(row.key)) continue;
        // Only stamp, amounts and a form's line code come from the received row; key and mark
        // become the local ones, and a statement always gets the same line code.
        rows.push_back({row.stamp, recipient.prin, key, isStatement(form) ? statementLine : row.kstr, row.amounts});
    }
    // Brings the lines of several received organizations together by code. They are not added up:
    // two rows of one line stay two rows.
    std::ranges::stable_sort(rows, {}, &ReportRow::kstr);
    return rows;
}

void removeReports(ReportTable& table, Stamp stamp, const Recipients& recipients, ImportLog& log) {
    for (const dbf::Record record : table.records()) {
        // Rows of the same organization in other periods stay.
        if (!recipients.contains(table.key(record)) || table.stamp(record) != stamp) continue;
        log.emplace(table.layout().form, table.row(record));
        table.table().markDeleted(record);
    }
}

void appendReports(ReportTable& table, std::span<const ReportRow> received, const Recipients& recipients,
                   ImportLog& log) {
    const Form form = table.layout().form;
    for (const auto& [key, recipient] : recipients) {
        for (ReportRow& row : rowsFor(key, recipient, form, received)) {
            table.append(row);
            // Negated only after the append, so that the table gets the real amounts and the log
            // the signed ones.
            row.amounts = Amounts{} -= row.amounts;
            log.emplace(form, row);
        }
    }
}

ImportLog replaceReports(PeriodChange& change, const ReceivedSet& set, const Recipients& recipients) {
    ImportLog log;
    // A form that the set lacks keeps its local rows; one that it has without a matching row ends
    // up empty for the recipients.
    for (const auto& [form, received] : set.reports) {
        ReportTable table = change.report(form);
        removeReports(table, change.period().stamp(), recipients, log);
        appendReports(table, received, recipients, log);
        change.put(std::move(table));
    }
    return log;
}

}  // namespace

ImportLog importDirectly(PeriodChange& change, const ReceivedSet& set, OrgKey received, const ReportHeader& local) {
    const auto takes = [received](OrgKey key) { return key == received; };
    const bool takesBalanceChange = local.r_prvh || change.variant() == Variant::Enterprise;
    return replaceReports(change, set, {{local.key, {"l", takes, takesBalanceChange}}});
}

std::vector<Organization> localGroup(const PeriodTables& tables, const ReportHeader& chosen) {
    std::vector group = tables.organizations();
    std::erase_if(group,
                  [&](const auto& row) { return row.key.nopr != chosen.key.nopr || row.shifr != chosen.r_shifr; });
    return group;
}

void storeCorrespondence(PeriodChange& change, std::span<const Organization> group) {
    change.edit(Organization::table, [&](dbf::Table& directory) {
        dbf::updateRows<Organization>(directory, [&](Organization& row) {
            // Rows whose key is not in the group keep their `noprpr`.
            if (const Organization* listed = findOrganization(group, row.key)) row.noprpr = listed->noprpr;
        });
    });
}

ImportLog importByCorrespondence(PeriodChange& change, const ReceivedSet& set, std::span<const Organization> group,
                                 bool r_prvh) {
    Recipients recipients;
    for (const Organization& row : group) {
        // Only the number is compared, so a received head and its members all match. A blank
        // `noprpr` matches nothing, yet the organization remains a recipient and loses its old
        // rows of the received forms.
        const auto takes = [noprpr = row.noprpr](OrgKey key) { return !noprpr.isBlank() && key.nopr == noprpr; };
        recipients.emplace(row.key, Recipient{row.prin, takes, r_prvh && !row.key.isMember()});
    }
    return replaceReports(change, set, recipients);
}

}  // namespace korvint
