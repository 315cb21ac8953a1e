#include "output/selection_sheets.h"

#include "output/list_sheet.h"

namespace korvint {
namespace {

constexpr int titlesRow = 3;
constexpr int firstRow = 5;
constexpr int firstAmountColumn = 3;
constexpr int lastOfEightColumns = 10;
constexpr int lastOfTenColumns = 12;

OrgKey keyOf(const SelectionRow& row) {
    return row.organization.key;
}

excel::Sheet& selectHeaded(excel::Workbook& workbook, const QString& name, const QString& subtitle,
                           const CurrentPeriod& current) {
    excel::Sheet& sheet = workbook.select(name);
    sheet.write({2, 1}, subtitle);
    sheet.write({2, lastOfEightColumns}, current.r_edi);
    return sheet;
}

/// The columns beyond the titles are emptied.
void writeTitles(excel::Sheet& sheet, const QStringList& titles, int lastColumn) {
    for (int column = firstAmountColumn; column <= lastColumn; ++column) {
        sheet.write({titlesRow, column}, titles.value(column - firstAmountColumn).trimmed());
    }
}

QStringList columnTitles(Form form) {
    if (form == Form::Balance) return {"На отчетный период", "На конец прошлого года"};
    if (form != Form::Equity) return {"За отчетный период", "За аналогичный период прошл. года"};
    return {"Уставный капитал",
            "Неоплач.часть уст. капитала",
            "Собственные акции(доли) в уст. капитале",
            "Резервный капитал",
            "Добавочный капитал",
            "Нераспределенная прибыль (непокрытый убыток)",
            "Чистая прибыль(убыток)",
            "Итого"};
}

}  // namespace

void writeSelection(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const SelectionRow> fxx) {
    ListSheet list(selectHeaded(workbook, "Выборка", periodText(current), current), firstRow, lastOfEightColumns);
    for (const auto run : runsOf(fxx, keyOf)) {
        list.addHeading(run.front().organization.title());
        for (const auto& [organization, line, sums] : run) {
            list.addRow().text(1, "Ф." + line.formDigit()).text(2, line.kstr.text() + '.' + line.nstr.trimmed());
            list.amounts(firstAmountColumn, sums);
        }
    }
    list.drawBorders();
}

void writeLineByPeriods(excel::Workbook& workbook, const CurrentPeriod& current, const NamedLine& chosen,
                        std::span<const PeriodSelectionRow> fxx) {
    const NamedLine& line = fxx.empty() ? chosen : fxx.front().line;
    const QString subtitle = "Форма " + line.formDigit() + " строка " + line.kstr.text() + ' ' + line.nstr.trimmed();
    excel::Sheet& sheet = selectHeaded(workbook, "Выборка2", subtitle, current);
    writeTitles(sheet, columnTitles(line.kform), lastOfEightColumns);

    ListSheet list(sheet, firstRow, lastOfEightColumns);
    for (const auto run : runsOf(fxx, keyOf)) {
        list.addHeading(run.front().organization.title());
        for (const PeriodSelectionRow& row : run) {
            list.addRow().text(1, QString::number(row.period.god)).text(2, row.nkv);
            list.amounts(firstAmountColumn, row.sums).text(lastOfEightColumns + 1, row.line.nstr);
        }
    }
    list.drawBorders();
}

void writeLinesSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, const CrossTable& fxx) {
    excel::Sheet& sheet = selectHeaded(workbook, "Выборка2", periodText(current) + "(за отчетный период)", current);
    sheet.write({titlesRow, 1}, "Усл.№");
    sheet.write({titlesRow, 2}, "Наименование организации");
    writeTitles(sheet, fxx.titles, lastOfEightColumns);

    ListSheet list(sheet, firstRow, lastOfEightColumns);
    for (const auto& [organization, line, sums] : fxx.rows) {
        list.addRow().text(1, organization.noysl).text(2, organization.npr).amounts(firstAmountColumn, sums);
    }
    list.drawBorders();
}

void writePeriodsSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, const CrossTable& fxx) {
    excel::Sheet& sheet = workbook.select("Выборка3");
    sheet.write({2, 1}, current.r_edi);
    writeTitles(sheet, fxx.titles, lastOfTenColumns);

    ListSheet list(sheet, firstRow, lastOfTenColumns);
    for (const auto run : runsOf(fxx.rows, keyOf)) {
        list.addRow().text(1, run.front().organization.title()).bold(1, 1);
        for (const auto& [organization, line, sums] : run) {
            list.addRow().text(1, line.nstr).text(2, line.label()).amounts(firstAmountColumn, sums);
        }
    }
    list.drawBorders();
}

}  // namespace korvint
