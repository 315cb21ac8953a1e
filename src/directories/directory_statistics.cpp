/*
 * Counts the listed organizations by statistics group and works out from the stored report rows
 * who has reported. The report side first gathers sets of organization keys from the balance, the
 * balance-change statement and the mismatches, then walks the directory once and asks those sets
 * about each organization. Nothing is written.
 */
#include "directories/directory_statistics.h"

#include <algorithm>
#include <unordered_set>

#include "directories/directory_lists.h"

namespace korvint {
namespace {

using Keys = std::unordered_set<OrgKey>;

constexpr int lastGroup = 10;
constexpr LineCode balanceTotal = "300";
constexpr LineCode charterCapital = "410";

/// Who has a stored row for which `counts(dbf::Record)` holds.
Keys keysWith(const ReportTable& table, auto&& counts) {
    Keys keys;
    for (const dbf::Record record : table.records()) {
        // A set, so an organization with several matching rows counts once.
        if (counts(record)) keys.insert(table.key(record));
    }
    return keys;
}

Keys keysWithAmount(const ReportTable& balance, LineCode kstr) {
    return keysWith(balance,
                    [&](dbf::Record row) { return balance.kstr(row) == kstr && balance.amount(row, sumk) != 0; });
}

Keys keysWithStatement(const PeriodTables& tables) {
    const ReportTable statement = tables.report(Form::BalanceChange);
    return keysWith(statement, [&](dbf::Record row) { return statement.amount(row, sumb) != 0; });
}

Keys keysEntered(const PeriodTables& tables) {
    const ReportTable balance = tables.report(Form::Balance);
    const Keys withStatement = keysWithStatement(tables);
    return keysWith(balance, [&](dbf::Record row) {
        if (balance.kstr(row) != balanceTotal) return false;
        return balance.amount(row, sumk) != 0 || withStatement.contains(balance.key(row));
    });
}

}  // namespace

std::vector<GroupCount> groupCounts(const PeriodTables& tables) {
    std::map<int, int> listed;
    for (const Organization& row : tables.organizations()) {
        if (isListed(row) && row.probed >= 1) ++listed[row.probed];
    }
    // `operator[]` gives 0 for a group without organizations, here and for `own` below.
    const int firstFour = listed[1] + listed[2] + listed[3] + listed[4];

    std::vector<GroupCount> counts;
    for (const FormSetRow& category : tables.rows<FormSetRow>()) {
        if (category.npp != FormSetRow::statisticsGroup) continue;
        const int own = listed[category.kform];
        // With 4 organizations in group 1 and 5 in groups 2 to 4, group 1 gets two rows, 4 and 9.
        // With none in group 1 it gets only the row with 5.
        if (category.kform != 1 || own > 0) counts.push_back({category.kform, category.naim, own});
        if (category.kform == 1) counts.push_back({category.kform, category.naim, firstFour});
    }
    // Both rows of group 1 have the same `probed`; the stable sort keeps its own count ahead of
    // the joint one.
    std::ranges::stable_sort(counts, {}, &GroupCount::probed);
    return counts;
}

QStringList namesOfGroup10(std::span<const Organization> fs5) {
    QStringList names;
    for (const Organization& row : fs5) {
        if (row.probed == lastGroup && row.prin != "l") names << row.npr;
    }
    return names;
}

std::vector<EntryMarks> entryStatistics(const PeriodTables& tables) {
    const Keys entered = keysEntered(tables);
    Keys withLinks, withBalances;
    for (const Mismatch& row : tables.rows<Mismatch>()) {
        // Member numbers are right-aligned, so a blank first character means the head itself or a
        // member from 1 to 9: " 7" is counted, "12" is not. The mismatch is entered under the
        // head's key, the only kind looked up below.
        if (row.key.noprv[0] == ' ') (row.kdok == "0" ? withBalances : withLinks).insert(row.key.head());
    }

    std::vector<EntryMarks> fp5;
    for (const Organization& row : tables.organizations()) {
        if (row.key.isMember()) continue;
        fp5.push_back({row, entered.contains(row.key) ? "введен" : " _ _ _",
                       withLinks.contains(row.key) ? "неувязки" : "  _     ",
                       withBalances.contains(row.key) ? "несоотв." : "  _     "});
    }
    return fp5;
}

InclusionLists inclusionLists(const PeriodTables& tables) {
    const ReportTable balance = tables.report(Form::Balance);
    Keys withBalance = keysWithAmount(balance, balanceTotal);
    withBalance.merge(keysWithAmount(balance, charterCapital));
    const Keys withStatement = keysWithStatement(tables);

    InclusionLists lists;
    for (const Organization& row : tables.organizations()) {
        if (!row.prvv || row.pryb) continue;
        // The balance is looked up under the organization's own key but the statement under its
        // head's, so a member counts as having reported once its head has a statement.
        const bool hasReported = withBalance.contains(row.key) || withStatement.contains(row.key.head());
        // The lists overlap: a head that has reported with `kfos` "10" is in both `fp5v` and
        // `fp5y`. Members can appear only in `fp5y` and `fp5a`.
        if (!row.key.isMember()) (hasReported ? lists.fp5v : lists.fp5).push_back(row);
        if (hasReported && row.kfos == "10") lists.fp5y.push_back(row);
        if (hasReported && (row.kfos == "30" || row.kfos == "40")) lists.fp5a.push_back(row);
    }
    return lists;
}

}  // namespace korvint
