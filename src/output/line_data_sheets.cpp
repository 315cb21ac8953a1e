/*
 * Fills the sheets that list organizations with their amounts, grouped by form line or by
 * department and closed by totals, and a sheet that analyses the balance totals. The lists share
 * the same steps: select and date a sheet, add rows through a row cursor, add totals, and draw the
 * borders last. Groups are runs of adjacent rows, so the input must come ordered by the grouping
 * key. The sheet selected last is the one on which the workbook opens.
 */
#include "output/line_data_sheets.h"

#include "model/unit_of_measure.h"
#include "output/list_sheet.h"

namespace korvint {
namespace {

constexpr int firstAmountColumn = 3;
constexpr int lineTitlesRow = 3;
constexpr int firstLineRow = 5;

constexpr auto statementSheet = "Изменение валюты";
constexpr int statementTitlesRow = 4;
constexpr int firstStatementRow = 6;
// Twelve amounts from column 3 on end in column 14.
constexpr int lastStatementColumn = 14;

constexpr int summaryRow = 4;
constexpr int firstAnalysisRow = 12;
constexpr int lastAnalysisColumn = 4;
constexpr double oneLine = 15, threeLines = 40;  // points

// The heading of one amount column on the fund sheet: its title, and below it its number.
struct FundColumn {
    const char* title;
    const char* number;  ///< in the printed statement, which lacks four of the columns
};

// The order is that of the stored amounts, since places here and in `sums` map to the same
// columns. The sixth has no number, so the seventh is numbered 6.
constexpr std::array<FundColumn, 12> fundColumns = {{
    {"Сальдо на начало года", "1"},
    {"Начислено за отчетный период", "2"},
    {"Перечислено за отчетный период", "3"},
    {"Сальдо на конец отчетного периода", "4"},
    {"Получено средств из инновационного фонда, всего", "5"},
    {"Получено по отчислениям организации, всего", ""},
    {"Получено по договорам НИОКР", "6"},
    {"Получено по договорам на капвложения", "7"},
    {"Получено по договорам на погашение иностранных кредитов, займов", "8"},
    {"Получено из резерва, всего", ""},
    {"Получено из резерва по договорам НИОКР", ""},
    {"Получено из резерва по договорам на капвложения", ""},
}};

// Serves any rows that have `sums`. No rows give zeros.
Amounts sumOf(const auto& rows) {
    Amounts sums{};
    for (const auto& row : rows) sums += row.sums;
    return sums;
}

void addOrganizations(ListSheet& list, const auto& rows) {
    for (const auto& row : rows) {
        // The names take columns 1 and 2, so amounts start in column 3. Those that do not fit
        // before the list's last column are dropped.
        list.addRow().text(1, row.organization.noysl).text(2, row.organization.npr);
        list.amounts(firstAmountColumn, row.sums);
    }
}

/// The caption takes the columns from `column` to the first amount.
void addTotal(ListSheet& list, int column, const QString& caption, const auto& rows) {
    // From column 1 the caption spans columns 1 and 2; from column 2 it has that one cell.
    list.addRow().text(column, caption).merge(column, firstAmountColumn - 1);
    list.amounts(firstAmountColumn, sumOf(rows)).bold();
}

/// The template's headings are those of the edition from 2012.
void writeOlderHeadings(excel::Sheet& sheet, const FormLayout& layout, int lastColumn) {
    const QStringList balance = {"На начало года", "На отчетную дату"};
    // Runs over the sheet's columns, not the older layout's, so that no heading of the later
    // edition stays. A column beyond the older layout's amounts gets no number.
    for (int column = firstAmountColumn; column <= lastColumn; ++column) {
        const int place = column - firstAmountColumn;
        const QString numbered = place < layout.amountCount() ? "Графа " + QString::number(column) : "";
        // The balance has two titles here, so its sheet must not have more than two amount
        // columns.
        sheet.write({lineTitlesRow, column}, layout.form == Form::Balance ? balance[place] : numbered);
    }
}

/// The sheets of forms 1 to 4 have the columns of the edition from 2012 in every period.
int lastColumnOf(Form form) {
    // Two amounts end in column 4: 3 + 2 - 1.
    return firstAmountColumn + layoutOf(form, Edition::From2012).amountCount() - 1;
}

// Selects the sheet and fills its second row, with the day on the left and the unit of measure
// above the last column. The selection stays in force, so the order of calls matters to the
// caller.
excel::Sheet& selectDated(excel::Workbook& workbook, const QString& name, const CurrentPeriod& current,
                          int lastColumn) {
    excel::Sheet& sheet = workbook.select(name);
    sheet.write({2, 1}, dayAfterText(current));
    sheet.write({2, lastColumn}, current.r_edi);
    return sheet;
}

// The part that both kinds of statements share. It returns the sheet so that the caller can put
// its own headings over the template's.
excel::Sheet& writeStatements(excel::Workbook& workbook, const CurrentPeriod& current,
                              std::span<const StatementRow> fxx) {
    excel::Sheet& sheet = selectDated(workbook, statementSheet, current, lastStatementColumn);
    ListSheet list(sheet, firstStatementRow, lastStatementColumn);
    addOrganizations(list, fxx);
    addTotal(list, 1, "ВСЕГО", fxx);
    list.drawBorders();
    return sheet;
}

/// Ends a list of the analysis, and returns the first row of the next.
int finish(ListSheet& list) {
    constexpr int emptyRows = 3;
    list.drawBorders();
    // A list that ends in row 17 leaves rows 18 to 20 empty, and the next starts in row 21.
    return list.row() + emptyRows + 1;
}

/// The first list has its heading in the template.
int writeTotals(excel::Sheet& sheet, int row, const QString& heading, std::span<const BalanceTotal> totals) {
    ListSheet list(sheet, row, lastAnalysisColumn);
    // A heading takes `row` itself and the totals follow below it. Without one, the first total
    // stands in `row`.
    if (!heading.isEmpty()) {
        list.addRow().text(1, "Наименование").text(3, heading).text(4, "Примечание").merge(1, 2).grey();
        // `row` is the heading row here, because the list has added one row so far.
        sheet.restyle(excel::Position{row, 3}, [](excel::Style& style) { style.wraps = true; });
        sheet.align(excel::Range::inRow(row, 1, lastAnalysisColumn), excel::Horizontal::Center);
        list.height(threeLines);
    }
    Amount sum = 0;
    for (const BalanceTotal& total : totals) {
        list.addRow().text(1, total.organization.title()).number(3, total.sumn).merge(1, 2);
        sum += total.sumn;
    }
    // The total row is written for an empty list too, and then shows 0, because `number` does not
    // leave out zeros.
    list.addRow().text(1, "ВСЕГО").number(3, sum).merge(1, 2).bold();
    return finish(list);
}

void writeNewOrganizations(excel::Sheet& sheet, int row, std::span<const ListedOrganization> f05_new) {
    ListSheet list(sheet, row, lastAnalysisColumn);
    const auto addLine = [&](const QString& text) { list.addRow().text(1, text).merge(1, lastAnalysisColumn); };
    addLine("Добавились в отчетном году №(графа 1 справки должна быть = 0)");
    // The cursor still stands on the caption, so the grey must come before the organizations are
    // added.
    list.grey();
    for (const ListedOrganization& organization : f05_new) addLine(organization.title());
    list.drawBorders();
}

/// In the second half of 2016 the analysis sets old rubles against new ones.
void remarkOnLastYearsUnit(excel::Sheet& sheet, Period period) {
    const Period last = period.lastAnnual();
    // When both periods are on the same side of the redenomination, the amounts are comparable and
    // no remark is written.
    if (last.isRedenominated() == period.isRedenominated()) return;
    // The remark takes row 5, between the summary in row 4 and the first list in row 12.
    ListSheet remark(sheet, summaryRow + 1, lastAnalysisColumn);
    remark.addHeading("Суммы прошлого года не пересчитаны и указаны в " + unitName(last)).height(oneLine);
}

void writeAnalysis(excel::Sheet& sheet, const BalanceAnalysis& analysis) {
    const BalanceAnalysis::Summary& f05v = analysis.f05v;
    ListSheet summary(sheet, summaryRow, lastAnalysisColumn);
    // Column 3 shows the sum worked out here and column 4 the `sum12` that was handed in, so the
    // two stand side by side.
    summary.addRow().number(1, f05v.sum1).number(2, f05v.sum2).number(3, f05v.sum1 + f05v.sum2).number(4, f05v.sum12);

    // Each list returns where the next begins, so their order is fixed. Five totals in the first
    // fill rows 12 to 16, its total row is 17, and the second list starts in row 21.
    int row = writeTotals(sheet, firstAnalysisRow, {}, analysis.f05gii);
    row = writeTotals(sheet, row, "Были входящие и нет в отч.периоде (должна быть гр.9 -изменение структуры)",
                      analysis.f05g_vh);
    row = writeTotals(sheet, row, "Есть входящие и не было в прошлом году (должна быть гр.4 -изменение структуры)",
                      analysis.f05_newvh);
    writeNewOrganizations(sheet, row, analysis.f05_new);
}

}  // namespace

void writeLineData(excel::Workbook& workbook, const CurrentPeriod& current, Form form,
                   std::span<const SelectionRow> fxx) {
    const int lastColumn = lastColumnOf(form);
    excel::Sheet& sheet = workbook.select(formSheetName(form));
    // The balance is dated by a day, the other forms by a period.
    sheet.write({2, 1}, form == Form::Balance ? dayText(current.r_nmes, current.r_god) : periodText(current));
    sheet.write({2, lastColumn}, current.r_edi);
    if (current.edition() != Edition::From2012) {
        writeOlderHeadings(sheet, layoutOf(form, current.edition()), lastColumn);
    }

    ListSheet list(sheet, firstLineRow, lastColumn);
    // Rows with the same line code must be adjacent, or the line would get several headings and
    // partial totals.
    for (const auto run : runsOf(fxx, [](const SelectionRow& row) { return row.line.kstr; })) {
        list.addHeading(run.front().line.kstr.text() + "  " + run.front().line.nstr.trimmed());
        addOrganizations(list, run);
        // The caption goes into column 2, beside the organizations' names.
        addTotal(list, 2, "ИТОГО по строке", run);
    }
    list.drawBorders();
}

void writeBalanceChanges(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const StatementRow> fxx,
                         const QStringList& r_gr) {
    excel::Sheet& sheet = writeStatements(workbook, current, fxx);
    // Place 0 is column 3. A title that is empty leaves the template's heading as it is, and more
    // than twelve titles would run past the table.
    for (int place = 0; place < r_gr.size(); ++place) {
        if (!r_gr[place].isEmpty()) sheet.write({statementTitlesRow, firstAmountColumn + place}, r_gr[place]);
    }
}

void writeInnovationFunds(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const StatementRow> fxx) {
    excel::Sheet& sheet = writeStatements(workbook, current, fxx);
    // The headings and the unit must be written after the shared part, which has just put the
    // period's unit into the same cell.
    sheet.write({1, 1}, "Справка об использовании средств инновационного фонда");
    // The fund was kept in thousands also while the reports were in millions.
    if (!current.period.isRedenominated()) sheet.write({2, lastStatementColumn}, "Тыс.руб.");
    // The column moves on in the second write, so a title and its number stay one above the other,
    // in rows 4 and 5.
    for (int column = firstAmountColumn; const auto& [title, number] : fundColumns) {
        sheet.write({statementTitlesRow, column}, title);
        sheet.write({statementTitlesRow + 1, column++}, number);
    }
}

void writeBalanceChangesByDepartment(excel::Workbook& workbook, const CurrentPeriod& current,
                                     std::span<const StatementRow> fxx,
                                     const std::optional<BalanceAnalysis>& analysis) {
    // This sheet is finished before the statements' sheet is selected, which leaves the latter as
    // the one that opens.
    excel::Sheet& second = selectDated(workbook, "Анализ валюты", current, lastAnalysisColumn);
    if (analysis) {
        writeAnalysis(second, *analysis);
        remarkOnLastYearsUnit(second, current.period);
    } else {
        // The text takes the place of the summary, so a missing analysis can be told from one with
        // zeros.
        second.write({summaryRow, 1}, "Анализ не выполнен");
    }

    ListSheet list(selectDated(workbook, statementSheet, current, lastStatementColumn), firstStatementRow,
                   lastStatementColumn);
    for (const auto run : runsOf(fxx, &StatementRow::kypr)) {
        list.addHeading(run.front().nypr.trimmed());
        addOrganizations(list, run);
        addTotal(list, 1, "ИТОГО по управлению", run);
    }
    // The grand total is summed from the rows again, not from the department totals.
    addTotal(list, 1, "ВСЕГО", fxx);
    list.drawBorders();
}

}  // namespace korvint
