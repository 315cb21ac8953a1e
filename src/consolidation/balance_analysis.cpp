#include "consolidation/balance_analysis.h"

#include <set>

#include "platform/files/paths.h"

namespace korvint {
namespace {

constexpr LineCode balanceTotalLine = "300";

using Totals = std::unordered_map<OrgKey, Amount>;

/// A year's directory with one amount of line 300 for each organization that has the line and has not departed, in the
/// stored order of the year's form 1.
struct Year {
    std::vector<Organization> directory;
    std::vector<BalanceTotal> totals;

    bool has(OrgKey key) const { return findOrganization(directory, key) != nullptr; }
};

Year readYear(const PeriodTables& tables, int place) {
    Year year{tables.organizations()};
    const ReportTable balance = tables.report(Form::Balance);
    forEachRecord(balance, year.directory, [&](const Organization& organization, dbf::Record record) {
        if (organization.pryb || balance.kstr(record) != balanceTotalLine) return;
        year.totals.push_back({listed(organization), balance.amount(record, place)});
    });
    return year;
}

Year readLastYear(const PeriodTables& tables) {
    const PeriodTables annual = tables.of(tables.period().lastAnnual());
    if (!annual.has(Organization::table)) {
        throw Failure("Нет справочника организаций за прошлый год " + shownPath(annual.pathOf(Organization::table)) +
                      ". Анализ валюты баланса не выполнен.");
    }
    return readYear(annual, sumk);
}

std::vector<BalanceTotal> where(std::vector<BalanceTotal> totals, const std::function<bool(OrgKey)>& isListed) {
    std::erase_if(totals, [&](const BalanceTotal& total) { return !isListed(total.organization.key); });
    return totals;
}

void sortByKey(std::vector<BalanceTotal>& totals) {
    std::ranges::stable_sort(totals, {}, [](const BalanceTotal& total) { return total.organization.key; });
}

/// Those of `own` that differ from the same organization's amount in `other`, which is 0 when it has none.
std::vector<BalanceTotal> differences(std::vector<BalanceTotal> own, std::span<const BalanceTotal> other) {
    // Several rows of one organization in `other` add up here, while each row of `own` is compared
    // with that sum on its own. The lookup by `[]` below yields 0 for an organization that `other`
    // lacks, so such a row stays unless its own amount is 0.
    Totals amounts;
    for (const BalanceTotal& total : other) amounts[total.organization.key] += total.sumn;
    for (BalanceTotal& total : own) total.sum1 = amounts[total.organization.key];
    std::erase_if(own, [](const BalanceTotal& total) { return total.sumn == total.sum1; });
    return own;
}

Amount sumOfDifferences(std::span<const BalanceTotal> totals) {
    Amount sum = 0;
    for (const BalanceTotal& total : totals) sum += total.sumn - total.sum1;
    return sum;
}

void compareTotals(BalanceAnalysis& analysis, const Year& last, std::span<const StatementRow> fxx, ListOrder order) {
    std::vector<BalanceTotal> stated;
    for (const StatementRow& row : fxx) {
        stated.push_back({row.organization, row.sums.front()});
        analysis.f05v.sum1 += row.sums.front();
        analysis.f05v.sum12 += row.sums.back();
    }
    // Members are taken out of last year's totals only; the statements are compared as they come.
    const std::vector reported = where(last.totals, [](OrgKey key) { return !key.isMember(); });
    // The comparison runs both ways, so one mismatch normally appears in both lists with opposite
    // signs. With 500 reported and 450 stated, `f05gii` holds 500 against 450 and adds 50 to
    // `sum2`, while `unconfirmed` holds 450 against 500 and adds -50 to `sum3`.
    analysis.f05gii = differences(reported, stated);
    analysis.unconfirmed = differences(stated, reported);
    analysis.f05v.sum2 = sumOfDifferences(analysis.f05gii);
    analysis.f05v.sum3 = sumOfDifferences(analysis.unconfirmed);
    if (order == ListOrder::AsFound) return;
    sortByKey(analysis.f05gii);
    sortByKey(analysis.unconfirmed);
}

void compareDirectories(BalanceAnalysis& analysis, const Year& last, const Year& current) {
    // Must be complete before `f05_newvh` is built: a member whose head is itself new is left out
    // there, since the head already stands in `f05_new`.
    std::set<OrgKey> newHeads;
    for (const Organization& organization : current.directory) {
        if (organization.key.isMember() || organization.pryb || last.has(organization.key)) continue;
        analysis.f05_new.push_back(listed(organization));
        newHeads.insert(organization.key);
    }
    analysis.f05g_vh = where(last.totals, [&](OrgKey key) { return key.isMember() && !current.has(key); });
    analysis.f05_newvh = where(
        current.totals, [&](OrgKey key) { return key.isMember() && !last.has(key) && !newHeads.contains(key.head()); });
    // These two lists are sorted whatever the `ListOrder`, which governs only the comparison with
    // the statements.
    sortByKey(analysis.f05g_vh);
    sortByKey(analysis.f05_newvh);
}

}  // namespace

BalanceAnalysis analyseBalanceTotals(const PeriodTables& tables, std::span<const StatementRow> fxx, ListOrder order) {
    const Year last = readLastYear(tables);
    BalanceAnalysis analysis;
    compareTotals(analysis, last, fxx, order);
    compareDirectories(analysis, last, readYear(tables, sumn));
    return analysis;
}

}  // namespace korvint
