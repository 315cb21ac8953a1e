/*
 * Adds up the sources' records line by line and files the totals as one organization's report. The
 * sums are built and checked in full from `PeriodTables` before `storeSums` puts anything into the
 * `PeriodChange`, so a total that does not fit leaves no half-stored report.
 */
#include "consolidation/consolidated_report.h"

#include "consolidation/statements.h"
#include "entry/line_total.h"
#include "model/row_sums.h"

namespace korvint {
namespace {

/// Its name in the genitive.
QString ofForm(Form form) {
    if (form == Form::BalanceChange) return "справки об изменении валюты баланса";
    if (form == Form::InnovationFund) return "справки по инновационному фонду";
    return "формы " + QString::number(formNumber(form));
}

std::vector<ReportRow> sumForm(const ReportTable& table, Chosen sources) {
    const Form form = table.layout().form;
    RowSums sums;
    forEachRecord(table, sources, [&](const Organization&, dbf::Record record) {
        // The empty key puts all organizations into one group, so only the line code separates the
        // sums.
        sums.add({}, isStatement(form) ? statementLine : table.kstr(record), table.amounts(record));
    });

    std::vector rows = sums.rows();
    // Uncoded lines go before the length check, so they cannot make it fail.
    std::erase_if(rows, [&](const ReportRow& row) {
        return isStatement(form) ? isEmptyStatement(form, row.amounts) : row.kstr[0] == ' ';
    });
    for (ReportRow& row : rows) {
        const QString subject =
            "Сводная отчетность не сохранена. Итог по строке " + row.kstr.text() + ' ' + ofForm(form);
        row.amounts = checkedTotal(row.amounts, subject);
    }
    return rows;
}

}  // namespace

ReportSums sumReports(const PeriodTables& tables, Chosen sources) {
    ReportSums sums;
    for (const Form form : formsAndStatements(tables.edition())) sums[form] = sumForm(tables.report(form), sources);
    return sums;
}

void storeSums(PeriodChange& change, const ReportSums& sums, const Organization& target) {
    const Stamp stamp = change.period().stamp();
    for (const auto& [form, rows] : sums) {
        ReportTable table = change.report(form);
        // Only rows with both this key and this stamp go, which keeps other periods and
        // organizations. A form whose sums are empty is still in the map, so its old rows are
        // cleared too.
        table.removeIf(
            [&](dbf::Record record) { return table.key(record) == target.key && table.stamp(record) == stamp; });
        for (const ReportRow& row : rows) table.append({stamp, target.prin, target.key, row.kstr, row.amounts});
        change.put(std::move(table));
    }
}

}  // namespace korvint
