/*
 * Finds differences by adding amounts with opposite signs for each key and line: what cancels to
 * zero is equal. The import log arrives already signed, while the check of a head negates its
 * members' rows itself. A line that only one side has therefore shows up too, unless it is all
 * zero.
 */
#include "exchange/differences.h"

#include "model/row_sums.h"

namespace korvint {
namespace {

QString labelOf(Form form) {
    if (form == Form::InnovationFund) return "И.ф";
    return form == Form::BalanceChange ? "Изм" : formLabel(form);
}

/// From 2012 only a head's balance-total change statement is of interest.
bool isListed(Form form, OrgKey key, Edition edition) {
    return form != Form::BalanceChange || edition != Edition::From2012 || !key.isMember();
}

bool headDiffers(const ReportTable& report, Stamp stamp, Code<5> nopr) {
    RowSums sums;
    for (const dbf::Record record : report.records()) {
        const OrgKey key = report.key(record);
        if (key.nopr != nopr || report.stamp(record) != stamp) continue;
        const Amounts amounts = report.amounts(record);
        // Booked under the head's key throughout: a head with 100 and members with 60 and 30 leave
        // 100 - 60 - 30 = 10, and the head differs.
        sums.add(key.head(), report.kstr(record), key.isMember() ? Amounts{} -= amounts : amounts);
    }
    return std::ranges::any_of(sums.rows(), [](const ReportRow& row) { return !row.amounts.allZero(); });
}

}  // namespace

std::vector<Difference> differenceList(const ImportLog& log, Edition edition) {
    std::map<Form, RowSums> sums;
    for (const auto& [form, row] : log) {
        // A line of 100 replaced by 120 comes to 100 - 120 = -20; one rewritten unchanged comes to
        // zero and is skipped below.
        if (isListed(form, row.key, edition)) sums[form].add(row.key, row.kstr, row.amounts);
    }
    std::vector<Difference> fpp;
    for (const auto& [form, lines] : sums) {
        for (const ReportRow& row : lines.rows()) {
            if (row.amounts.allZero()) continue;
            fpp.push_back({labelOf(form), row.key, row.kstr, inPrintedOrder(row.amounts, layoutOf(form, edition))});
        }
    }
    // Stable, so that the order by key and line within a label survives.
    std::ranges::stable_sort(fpp, {}, &Difference::fform);
    return fpp;
}

bool headDiffersFromMembers(const PeriodTables& tables, Code<5> nopr) {
    return std::ranges::any_of(mainForms(tables.edition()), [&](Form form) {
        return form != Form::Appendix && headDiffers(tables.report(form), tables.period().stamp(), nopr);
    });
}

}  // namespace korvint
