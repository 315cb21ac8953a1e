/*
 * Turns rows of the consolidation and the selections into reports and shows each under the name of
 * its layout. A report is built in parallel: field names go into one list and values into the
 * rows, and they belong together by position alone. The helpers therefore start both with the same
 * five organization fields, and whoever adds further fields must add the values in the same order.
 * Titles and other single values travel as variables, which the layout knows by name.
 */
#include "consolidation/ui/printouts.h"

#include "consolidation/balance_analysis.h"
#include "consolidation/line_data.h"
#include "model/ui/show_report.h"
#include "output/documents/statements.h"

namespace korvint {
namespace {

using print::Report;

/// A report whose rows start with an organization's fields.
Report organizationReport(const Workstation& workstation, const QStringList& furtherFields) {
    return {.fields = QStringList{"nopr", "noprv", "noysl", "npr", "kotr"} + furtherFields,
            .variables = {{"r_edi", workstation.current.r_edi}}};
}

// The values follow the order of the names in `organizationReport`, and `furtherValues` that of
// its `furtherFields`. Callers that need still more values append them to the returned row before
// they add the next one.
print::Row& addRow(Report& report, const ListedOrganization& organization, const print::Row& furtherValues) {
    const auto& [key, noysl, npr, kotr] = organization;
    print::Row& row = report.rows.emplace_back(print::Row{key.nopr, key.noprv, noysl, npr, kotr});
    row.insert(row.end(), furtherValues.begin(), furtherValues.end());
    return row;
}

/// `sum1` to `sumb`.
QStringList amountFields() {
    QStringList fields;
    // The names are taken from the layout from 2012 on, whatever the period of the report. A
    // string view need not end in a null character, so its length is passed along.
    for (const std::string_view name : layoutOf(Form::BalanceChange, Edition::From2012).amountFields) {
        fields << QString::fromLatin1(name.data(), std::ssize(name));
    }
    return fields;
}

// Each row holds five organization values, three of the line and then the amounts, matching the
// field list. The rows keep the order of `fxx`, which `addLineFields` relies on.
Report lineReport(const Workstation& workstation, const QString& r_zag, std::span<const SelectionRow> fxx) {
    Report report = organizationReport(workstation, QStringList{"kform", "kstr", "nstr"} + amountFields());
    report.variables["r_zag"] = r_zag;
    for (const auto& [organization, line, sums] : fxx) {
        print::Row& row = addRow(report, organization, {line.formDigit(), line.kstr, line.nstr.trimmed()});
        row.insert(row.end(), sums.begin(), sums.end());
    }
    return report;
}

/// Gives the line a pair of fields of its own, which a layout can sum apart from the other lines.
void addLineFields(Report& report, LineCode kstr, std::span<const SelectionRow> fxx) {
    for (const int place : {0, 1}) {
        report.fields << QString("sum%1_%2").arg(place + 1).arg(kstr.text());
        for (std::size_t row = 0; row < fxx.size(); ++row) {
            report.rows[row].emplace_back(fxx[row].line.kstr == kstr ? fxx[row].sums[place] : 0);
        }
    }
}

// Serves both lists of the analysis with one layout; only the rows and the two column titles
// differ.
void printTotals(const Workstation& workstation, std::span<const BalanceTotal> f05gii, const QString& r_zag1,
                 const QString& r_zag2) {
    Report report = organizationReport(workstation, {"sumn", "sum1"});
    report.variables.insert({{"r_zag1", r_zag1}, {"r_zag2", r_zag2}});
    for (const auto& [organization, sumn, sum1] : f05gii) addRow(report, organization, {sumn, sum1});
    showReport(workstation, "rstr_izm1", std::move(report));
}

/// The numbers of form 1's two printed columns.
struct BalanceColumns {
    // These numbers only go into the titles of the summary and do not steer which amounts are
    // read. With 3 and 4, the titles about last year name column 4 and the one about the reporting
    // period names column 3.
    int startOfYear, reportingDate;
};

void printSummary(const Workstation& workstation, const BalanceAnalysis::Summary& f05v, BalanceColumns columns) {
    const auto& [sum1, sum12, sum2, sum3] = f05v;
    // The one row gets a fifth value, the total of the first two amounts that belong to last year:
    // a `sum1` of 700 and a `sum2` of 50 give a `lastYear` of 750.
    Report report{{"sum1", "sum12", "sum2", "sum3", "lastYear"}, {{sum1, sum12, sum2, sum3, sum1 + sum2}}};
    report.variables = {
        {"r_edi", workstation.current.r_edi},
        {"r_zag1", QString("Справка гр.1")},
        {"r_zag2", QString("Были в прошлом году(ф1.стр.300 гр.%1), нет в отч.периоде ").arg(columns.reportingDate)},
        {"r_zag3", QString("Есть в отч.периоде (справка гр.1), не было в прошлом году")},
        {"r_zag4", QString("Валюта по данным отчета за прошлый год (ф1.стр.300 гр.%1)").arg(columns.reportingDate)},
        {"r_zag", QString("Данные справки гр.12 = Ф.1 стр.300 гр.%1 за отчетный период").arg(columns.startOfYear)},
    };
    showReport(workstation, "rstr_izmi", std::move(report));
}

void printAnalysis(const Workstation& workstation, std::span<const StatementRow> fxx, ListOrder order,
                   BalanceColumns columns) {
    // One analysis feeds all three printouts, so they agree with each other. `order` is passed on
    // to it, while `columns` reaches only the summary.
    const BalanceAnalysis analysis = analyseBalanceTotals(workstation.read(), fxx, order);
    printTotals(workstation, analysis.f05gii, "Были в прошлом году (ф.1 стр.300 гр.4)", "В отч.периоде (справка гр.1)");
    printTotals(workstation, analysis.unconfirmed, "Есть в отч.периоде (справка гр.1)",
                "В прошлом году (ф.1 стр.300 гр.4)");
    printSummary(workstation, analysis.f05v, columns);
}

}  // namespace

void printDeviations(const Workstation& workstation, std::span<const SelectionRow> fxx) {
    Report report = lineReport(
        workstation, "Отклонения сводного отчета(формы 1-4) от построчной суммы входящих    (+ больше, - меньше)", fxx);
    report.variables["balance"] = QString("В форме 1: графа 3 - на отчетную дату, графа 4 - на начало года.");
    // The layout follows the edition of the current period, but the rows and fields are built
    // alike for both.
    showReport(workstation, workstation.current.edition() == Edition::From2012 ? "rvibor8" : "rvibor",
               std::move(report));
}

void printSelection(const Workstation& workstation, std::span<const SelectionRow> fxx) {
    Report report = lineReport(workstation, "Выборка данных по перечню", fxx);
    report.variables["balance"] = QString("В форме 1: графа 3 - на начало года, графа 4 - на отчетную дату.");
    showReport(workstation, "rvibor", std::move(report));
}

void printProfitLines(const Workstation& workstation, const QString& r_zag, std::span<const SelectionRow> fxx) {
    Report report = lineReport(workstation, r_zag, fxx);
    // Adds ten fields, two for each of the five lines, after the common ones. This must follow
    // `lineReport`, which creates the rows they are appended to.
    for (const LineCode kstr : std::array<LineCode, 5>{"210", "211", "212", "213", "214"}) {
        addLineFields(report, kstr, fxx);
    }
    report.form = Report::Form::Summary;
    showReport(workstation, "rvib330", std::move(report));
}

void printFundSummary(const Workstation& workstation, std::span<const StatementRow> fxx, Amount r_sum) {
    // The code and name from the statement stand between the organization's fields and the
    // amounts, here and in the rows below.
    Report report = organizationReport(workstation, QStringList{"kypr", "nypr"} + amountFields());
    for (const auto& [organization, kypr, nypr, sums] : fxx) {
        print::Row& row = addRow(report, organization, {kypr, nypr});
        row.insert(row.end(), sums.begin(), sums.end());
    }
    // The header must already be filled; `strok` sees to that by asking for the group first.
    const auto [r_zag2, r_zag3, r_zag4] = signatureLines(workstation.header);
    report.variables.insert({{"r_zag2", r_zag2}, {"r_zag3", r_zag3}, {"r_zag4", r_zag4}, {"r_sum", r_sum}});
    report.variables.insert({{"rrr", monthsOf(workstation.current.period)}, {"r_god", workstation.current.r_god}});
    report.form = Report::Form::Summary;
    showReport(workstation, "rstr12insv", std::move(report));
}

void strok_izm(const Workstation& workstation, std::span<const StatementRow> fxx) {
    printAnalysis(workstation, fxx, ListOrder::ByKey, {.startOfYear = 3, .reportingDate = 4});
}

void strok_izm_g(const Workstation& workstation, std::span<const StatementRow> fxx) {
    printAnalysis(workstation, fxx, ListOrder::AsFound, {.startOfYear = 3, .reportingDate = 4});
}

// Differs from `strok_izm` only in the two swapped column numbers: the summary's titles name
// column 3 for last year's report and column 4 for the reporting period.
void strok_izm_gn(const Workstation& workstation, std::span<const StatementRow> fxx) {
    printAnalysis(workstation, fxx, ListOrder::ByKey, {.startOfYear = 4, .reportingDate = 3});
}

}  // namespace korvint
