#include "consolidation/consolidated_report.h"

#include "consolidation/statements.h"
#include "model/row_sums.h"

namespace korvint {
namespace {

QString nameOf(Form form) {
    if (form == Form::BalanceChange) return "справка об изменении валюты баланса";
    if (form == Form::InnovationFund) return "справка по инновационному фонду";
    return "форма " + QString::number(formNumber(form));
}

void checkFits(Form form, const ReportRow& row) {
    const auto tooLong = std::ranges::find_if_not(row.amounts, fitsAmountField);
    if (tooLong == row.amounts.end()) return;
    throw Failure(QString("Сумма %1 (%2, строка %3) не помещается в %4 знаков. Проверьте отчеты выбранных "
                          "организаций. Сводная отчетность не сохранена.")
                      .arg(groupedDigits(*tooLong), nameOf(form), row.kstr.text(), QString::number(amountWidth)));
}

std::vector<ReportRow> sumForm(const ReportTable& table, Chosen sources) {
    const Form form = table.layout().form;
    RowSums sums;
    forEachRecord(table, sources, [&](const Organization&, dbf::Record record) {
        sums.add({}, isStatement(form) ? statementLine : table.kstr(record), table.amounts(record));
    });

    std::vector rows = sums.rows();
    std::erase_if(rows, [&](const ReportRow& row) {
        return isStatement(form) ? isEmptyStatement(form, row.amounts) : row.kstr[0] == ' ';
    });
    for (const ReportRow& row : rows) checkFits(form, row);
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
        table.removeIf(
            [&](dbf::Record record) { return table.key(record) == target.key && table.stamp(record) == stamp; });
        for (const ReportRow& row : rows) table.append({stamp, target.prin, target.key, row.kstr, row.amounts});
        change.put(std::move(table));
    }
}

}  // namespace korvint
