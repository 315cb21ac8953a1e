#pragma once

#include <functional>
#include <ranges>
#include <span>

#include "model/current_period.h"
#include "platform/excel/workbook.h"

namespace korvint {

/// "за январь-июнь 2024 г."
QString periodText(const CurrentPeriod& current);
/// "на 30 ИЮНЯ 2024 г."
QString dayText(const QString& dayAndMonth, const QString& year);
/// The same for the day after the period: "на 1 ИЮЛЯ 2024 г."
QString dayAfterText(const CurrentPeriod& current);
/// "Форма 1"
QString formSheetName(Form form);
/// A member's name, indented under its head's, after its running number.
QString numberedMember(int number, const QString& name);

/// The border block: thin lines round a table and between its columns, and from three rows on between its rows.
void drawBorderBlock(excel::Sheet& sheet, excel::Range table);

/// Writes the body of a list, one row under another, in the template's formats:
///
///     ListSheet list(workbook.select("Форма 1"), 5, 4);
///     for (const auto run : runsOf(fxx, &Row::kstr)) {
///         list.addHeading(run.front().nstr);
///         for (const Row& row : run) list.addRow().text(2, row.npr).amounts(3, row.amounts);
///     }
///     list.drawBorders();
class ListSheet {
public:
    ListSheet(excel::Sheet& sheet, int firstRow, int lastColumn)
        : sheet_(sheet), firstRow_(firstRow), lastColumn_(lastColumn), row_(firstRow - 1) {}

    /// Starts the next row; the calls below act on it.
    ListSheet& addRow();
    /// A row that is merged across the list and bold, with the text as it is.
    ListSheet& addHeading(const QString& text);

    /// Without its leading and trailing blanks.
    ListSheet& text(int column, const QString& text) { return verbatim(column, text.trimmed()); }
    ListSheet& verbatim(int column, const QString& text);
    /// A zero too.
    ListSheet& number(int column, std::int64_t number);
    /// A zero leaves its cell empty.
    ListSheet& amount(int column, Amount amount);
    /// From `firstColumn` on, as many as the list has columns for.
    ListSheet& amounts(int firstColumn, std::span<const Amount> amounts);

    ListSheet& bold() { return bold(1, lastColumn_); }
    ListSheet& bold(int from, int to);
    ListSheet& merge(int from, int to);
    ListSheet& grey();
    ListSheet& fontSize(double points);
    ListSheet& height(double points);

    /// The border block over all the rows so far; a list without rows gets none.
    void drawBorders();

    /// The row that was added last; for a list without rows, the one above its first.
    int row() const { return row_; }

private:
    excel::Range wholeRow() const { return excel::Range::inRow(row_, 1, lastColumn_); }

    excel::Sheet& sheet_;
    int firstRow_, lastColumn_, row_;
};

/// The groups of a list: runs of neighbouring rows with an equal key. A key that comes back starts a new run.
template <std::ranges::contiguous_range Rows>
auto runsOf(const Rows& rows, auto key) {
    using Run = std::span<const std::ranges::range_value_t<Rows>>;
    std::vector<Run> runs;
    for (Run rest(rows); !rest.empty(); rest = rest.subspan(runs.back().size())) {
        std::size_t length = 1;
        while (length < rest.size() && std::invoke(key, rest[length]) == std::invoke(key, rest.front())) ++length;
        runs.push_back(rest.first(length));
    }
    return runs;
}

}  // namespace korvint
