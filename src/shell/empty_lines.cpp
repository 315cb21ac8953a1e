/*
 * Removes rows that carry no data from the report tables, and stale or codeless rows from the
 * mismatch table. `removeEmptyLines` picks the forms by edition and passes those tables that exist
 * to `clean`, with the period's stamp as the measure.
 */
#include "shell/empty_lines.h"

namespace korvint {
namespace {

/// Before 2012 only form 1 and the statements are cleaned.
std::vector<Form> cleanedForms(Edition edition) {
    if (edition == Edition::From2012) return formsAndStatements(edition);
    return {Form::Balance, Form::InnovationFund, Form::BalanceChange};
}

void clean(ReportTable& table, Stamp stamp) {
    // In this table a row with another stamp stays, provided that it has a line code and an
    // amount.
    const bool keepsOtherPeriods = table.layout().form == Form::InnovationFund;
    table.removeIf([&](dbf::Record record) {
        return table.kstr(record).isBlank() || (!keepsOtherPeriods && table.stamp(record) != stamp) ||
               table.amounts(record).allZero();
    });
}

}  // namespace

void removeEmptyLines(PeriodChange& change) {
    const Stamp stamp = change.period().stamp();
    for (const Form form : cleanedForms(change.edition())) {
        if (change.has(tableOf(form))) change.edit(form, [&](ReportTable& table) { clean(table, stamp); });
    }
    change.edit(Mismatch::table, [&](dbf::Table& table) {
        dbf::deleteRows<Mismatch>(table, [&](const Mismatch& row) { return row.kdok.isBlank() || row.stamp != stamp; });
    });
}

}  // namespace korvint
