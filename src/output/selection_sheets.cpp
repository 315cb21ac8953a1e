/*
 * Fills the sheets of the selections from rows that are already chosen and ordered. Each writer
 * selects its sheet, writes the heading cells above row 5, passes the rows to a ListSheet and
 * draws the borders last, because they cover only the rows added so far. The grouped lists start a
 * group wherever the organization's key changes between neighbours, so the rows of one
 * organization must arrive together. Titles and amounts both start at column 3 and are matched by
 * position alone.
 */
#include "output/selection_sheets.h"

#include "model/unit_of_measure.h"
#include "output/list_sheet.h"

namespace korvint {
namespace {

constexpr int titlesRow = 3;
constexpr int firstRow = 5;
constexpr int firstAmountColumn = 3;
// Eight amount columns starting at column 3 end at 3 + 8 - 1 = 10; ten of them end at 12.
constexpr int lastOfEightColumns = 10;
constexpr int lastOfTenColumns = 12;

OrgKey keyOf(const SelectionRow& row) {
    return row.organization.key;
}

/// The unit of measure of a sheet that lists several periods.
class SheetUnit {
public:
    // Takes rows of whatever type has a `period`. Without rows the current period counts as the
    // newest. `current` is kept by reference and must outlive this object.
    SheetUnit(const CurrentPeriod& current, const auto& rows) : current_(current), newest_(current.period) {
        if (!rows.empty()) newest_ = std::ranges::max(rows, {}, [](const auto& row) { return row.period; }).period;
    }

    // `r_edi` belongs to the current period, so it fits only when that period lies on the same
    // side of the redenomination as the newest one listed. Otherwise the unit is derived from the
    // newest period itself.
    QString name() const { return isKeptIn(current_.period) ? current_.r_edi : unitName(newest_); }
    /// What follows the name of a period.
    QString remarkOn(Period period) const { return isKeptIn(period) ? QString() : ", в " + unitName(period); }

private:
    // The yardstick is the newest listed period, not the current one: a list made up wholly of old
    // periods gets no remarks, and its heading names the old unit.
    bool isKeptIn(Period period) const { return period.isRedenominated() == newest_.isRedenominated(); }

    const CurrentPeriod& current_;
    Period newest_;
};

// Suits only the sheets that have a subtitle on the left of row 2 and the unit in column 10.
excel::Sheet& selectHeaded(excel::Workbook& workbook, const QString& name, const QString& subtitle,
                           const QString& r_edi) {
    excel::Sheet& sheet = workbook.select(name);
    sheet.write({2, 1}, subtitle);
    sheet.write({2, lastOfEightColumns}, r_edi);
    return sheet;
}

/// The columns beyond the titles are emptied.
void writeTitles(excel::Sheet& sheet, const QStringList& titles, int lastColumn) {
    // `value` yields an empty string past the end of the list. With two titles, column 5 asks for
    // item 2 and is cleared, and so on up to `lastColumn`, so no title from the template stays
    // above an unused column.
    for (int column = firstAmountColumn; column <= lastColumn; ++column) {
        sheet.write({titlesRow, column}, titles.value(column - firstAmountColumn).trimmed());
    }
}

// The eight titles of form 3 fill columns 3 to 10 exactly; the other forms use columns 3 and 4.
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

/// The titles of form 3 are the kinds of capital, which the older form has as its lines.
QString remarkOnColumns(const PeriodSelectionRow& row) {
    const bool isOlderEquity = row.line.kform == Form::Equity && row.period.edition() != Edition::From2012;
    return isOlderEquity ? " (графы 3-6 формы до 2012 г.)" : "";
}

}  // namespace

void writeSelection(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const SelectionRow> fxx) {
    ListSheet list(selectHeaded(workbook, "Выборка", periodText(current), current.r_edi), firstRow, lastOfEightColumns);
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
    // The rows are taken to share one line: the subtitle and the column titles come from the first
    // row only.
    const NamedLine& line = fxx.empty() ? chosen : fxx.front().line;
    const QString subtitle = "Форма " + line.formDigit() + " строка " + line.kstr.text() + ' ' + line.nstr.trimmed();
    const SheetUnit unit(current, fxx);
    excel::Sheet& sheet = selectHeaded(workbook, "Выборка2", subtitle, unit.name());
    writeTitles(sheet, columnTitles(line.kform), lastOfEightColumns);

    ListSheet list(sheet, firstRow, lastOfEightColumns);
    for (const auto run : runsOf(fxx, keyOf)) {
        list.addHeading(run.front().organization.title());
        // The fields are named here because a PeriodSelectionRow has members both of its own and
        // in its base, which a structured binding cannot unpack.
        for (const PeriodSelectionRow& row : run) {
            list.addRow().text(1, QString::number(row.period.god));
            list.text(2, row.nkv.trimmed() + unit.remarkOn(row.period) + remarkOnColumns(row));
            // The row's own line name goes to column 11, one to the right of the list's last
            // column.
            list.amounts(firstAmountColumn, row.sums).text(lastOfEightColumns + 1, row.line.nstr);
        }
    }
    list.drawBorders();
}

void writeLinesSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const NamedLine> fx4,
                          std::span<const SelectionRow> fxx) {
    excel::Sheet& sheet =
        selectHeaded(workbook, "Выборка2", periodText(current) + "(за отчетный период)", current.r_edi);
    sheet.write({titlesRow, 1}, "Усл.№");
    sheet.write({titlesRow, 2}, "Наименование организации");
    QStringList nf;
    for (const NamedLine& line : fx4) nf << line.label() + ' ' + line.nstr;
    // The title of `fx4[i]` and the amount `sums[i]` both land in column 3 + i, so the lines must
    // come in the order of the sums. Titles after the eighth are dropped.
    writeTitles(sheet, nf, lastOfEightColumns);

    ListSheet list(sheet, firstRow, lastOfEightColumns);
    for (const auto& [organization, line, sums] : fxx) {
        list.addRow().text(1, organization.noysl).text(2, organization.npr).amounts(firstAmountColumn, sums);
    }
    list.drawBorders();
}

void writePeriodsSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const PeriodRow> f55,
                            std::span<const SelectionRow> fxx) {
    // The unit is worked out from the column periods, since the rows of `fxx` carry none.
    const SheetUnit unit(current, f55);
    excel::Sheet& sheet = workbook.select("Выборка3");
    sheet.write({2, 1}, unit.name());
    QStringList r_nsum;
    for (const PeriodRow& row : f55) {
        // As with the lines side by side, the order of `f55` must be that of the sums.
        r_nsum << row.nkv.trimmed() + ' ' + QString::number(row.period.god) + unit.remarkOn(row.period);
    }
    writeTitles(sheet, r_nsum, lastOfTenColumns);

    ListSheet list(sheet, firstRow, lastOfTenColumns);
    for (const auto run : runsOf(fxx, keyOf)) {
        // The organization gets a plain row with only its first cell bold, not the merged heading
        // of the other grouped lists.
        list.addRow().text(1, run.front().organization.title()).bold(1, 1);
        for (const auto& [organization, line, sums] : run) {
            list.addRow().text(1, line.nstr).text(2, line.label()).amounts(firstAmountColumn, sums);
        }
    }
    list.drawBorders();
}

}  // namespace korvint
