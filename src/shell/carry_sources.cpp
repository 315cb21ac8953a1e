/*
 * Re-keys an earlier period's rows to the organizations of the new period. `firstColumn` reads a
 * single amount per row, `EarlierRows` groups the rows by the key they had then, and `comparative`
 * joins them to the directory that `Sources` prepares.
 */
#include "shell/carry_sources.h"

#include <algorithm>

namespace korvint::carry {

// `period()` reads the member `target`, not the parameter, so `target` must stay declared ahead of
// `same` and `annual`.
Sources::Sources(const PeriodTables& target, const PeriodTables& last)
    : target(target),
      last(last),
      same(target.of(period().sameLastYear())),
      annual(target.of(period().lastAnnual())),
      directory(target.organizations()) {
    const auto sameKey = [](const Organization& a, const Organization& b) { return a.key == b.key; };
    directory.erase(std::unique(directory.begin(), directory.end(), sameKey), directory.end());
}

EarlierRows::EarlierRows(const Rows& rows) {
    for (const ReportRow& row : rows) {
        if (!row.key.isBlank()) byKey_[row.key].push_back(row);
    }
}

std::span<const ReportRow> EarlierRows::of(OrgKey key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? std::span<const ReportRow>() : found->second;
}

Rows firstColumn(const PeriodTables& tables, Form form) {
    FormLayout layout = layoutOf(form, tables.edition());
    layout.amountFields.resize(1);
    return ReportTable(tables.open(layout.table), layout).rows();
}

Rows comparative(const Sources& from, const PeriodTables& earlier, Form form, OrgKey Organization::*keyThere) {
    const EarlierRows source(firstColumn(earlier, form));
    Rows rows;
    for (const Organization& organization : from.directory) {
        for (const ReportRow& row : source.of(organization.*keyThere)) {
            // The leading 0 holds the first column's place: an old `sum1` of 500 becomes the
            // amounts 0 and 500.
            rows.push_back({.key = organization.key, .kstr = row.kstr, .amounts = {{0, row.amounts.front()}}});
        }
    }
    return rows;
}

}  // namespace korvint::carry
