/*
 * Supplies the texts that sheets share for dates and names, and the row cursor with which lists
 * are written. Adding a row moves the cursor, and the calls chained after it write to or format
 * that row. Borders are drawn from the first row to the cursor, once the rows are in place.
 */
#include "output/list_sheet.h"

namespace korvint {

using excel::Range;

QString periodText(const CurrentPeriod& current) {
    return "за " + current.r_nkv + ' ' + current.r_god + " г.";
}

QString dayText(const QString& dayAndMonth, const QString& year) {
    return "на " + dayAndMonth + ' ' + year + " г.";
}

QString dayAfterText(const CurrentPeriod& current) {
    return dayText(current.r_nmesrr, current.r_godr);
}

QString formSheetName(Form form) {
    return "Форма " + QString::number(formNumber(form));
}

QString numberedMember(int number, const QString& name) {
    // The number is aligned in two places, so the names after 7 and 12 start at the same point.
    return blanks(3) + rightAligned(number, 2) + ". " + name.trimmed();
}

void drawBorderBlock(excel::Sheet& sheet, Range table) {
    sheet.ruleColumns(table);
    // Lines between rows are drawn from three rows on: rows 5 to 7 get them, rows 5 and 6 do not.
    if (table.bottom - table.top >= 2) sheet.ruleRows(table);
}

ListSheet& ListSheet::addRow() {
    // Nothing is written here, so a row added without further calls stays as the template has it.
    ++row_;
    return *this;
}

ListSheet& ListSheet::addHeading(const QString& text) {
    addRow().verbatim(1, text).merge(1, lastColumn_).bold();
    sheet_.restyle(wholeRow(), [](excel::Style& style) { style.wraps = true; });
    return *this;
}

ListSheet& ListSheet::verbatim(int column, const QString& text) {
    sheet_.write({row_, column}, text);
    return *this;
}

ListSheet& ListSheet::number(int column, std::int64_t number) {
    sheet_.write({row_, column}, number);
    return *this;
}

ListSheet& ListSheet::amount(int column, Amount amount) {
    // A zero leaves the cell untouched, whereas `number` writes it.
    return amount == 0 ? *this : number(column, amount);
}

ListSheet& ListSheet::amounts(int firstColumn, std::span<const Amount> amounts) {
    // Amounts beyond the last column are dropped: from column 3 with last column 4, the first two
    // are written.
    for (int place = 0; place < std::ssize(amounts) && firstColumn + place <= lastColumn_; ++place) {
        amount(firstColumn + place, amounts[place]);
    }
    return *this;
}

ListSheet& ListSheet::bold(int from, int to) {
    sheet_.setBold(Range::inRow(row_, from, to));
    return *this;
}

ListSheet& ListSheet::merge(int from, int to) {
    sheet_.merge(Range::inRow(row_, from, to));
    return *this;
}

ListSheet& ListSheet::grey() {
    sheet_.fillGrey(wholeRow());
    return *this;
}

ListSheet& ListSheet::fontSize(double points) {
    sheet_.setFontSize(wholeRow(), points);
    return *this;
}

ListSheet& ListSheet::height(double points) {
    sheet_.setRowHeight(row_, points);
    return *this;
}

void ListSheet::drawBorders() {
    // A list without rows has its cursor above the first row and gets no borders.
    if (row_ >= firstRow_) drawBorderBlock(sheet_, {{firstRow_, 1}, {row_, lastColumn_}});
}

}  // namespace korvint
