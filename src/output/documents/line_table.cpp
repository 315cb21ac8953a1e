/*
 * Turns the lines of a form into a Word table in two steps. printedLines selects the cursor's
 * lines and puts their amounts into printed order and sign; r_table then adds headings, column
 * numbers and one row per line. The shape decides which columns exist and which cells are crossed,
 * the style how an amount or a zero is written. The columns and the amounts of a line are matched
 * by position alone.
 */
#include "output/documents/line_table.h"

#include <algorithm>

namespace korvint {
namespace {

constexpr int firstAmountColumn = 3;

struct AmountMeasure {
    int width;
    int typeSize;
};

/// Every amount column has room for "( 999 999 999 999)" in bold, so that no amount is broken over two lines; one of
/// two has room for the heading "За январь-сентябрь 2024 г." too.
AmountMeasure measureOf(std::size_t columns) {
    if (columns <= 2) return {2'260, 9};
    return columns <= 4 ? AmountMeasure{1'530, 9} : AmountMeasure{1'400, 8};
}

word::Table emptyTable(const TableShape& shape) {
    constexpr int codeWidth = 760;
    const AmountMeasure amounts = measureOf(shape.columns.size());
    word::Table table{.widths = {word::Table::stretch}, .size = amounts.typeSize};
    if (!shape.continuesTemplate) table.widths.push_back(codeWidth);
    table.widths.insert(table.widths.end(), shape.columns.size(), amounts.width);
    return table;
}

/// One row; two where columns are grouped, with every other heading as high as both.
std::vector<word::Row> headings(const TableShape& shape) {
    // For groups A, A, B, B the upper row holds A and B, each joined with the cell to its right,
    // and the lower row the four headings. The name and code cells reach down over both rows.
    word::Row upper = {shape.nameHeading, {shape.codeHeading}};
    word::Row lower(upper.size(), {.joinsAbove = true});
    QString previousGroup;
    for (const auto& [heading, group] : shape.columns) {
        upper.push_back(group.isEmpty() ? word::Cell{heading}
                                        : word::Cell{.text = group, .joinsLeft = group == previousGroup});
        lower.push_back(group.isEmpty() ? word::Cell{.joinsAbove = true} : word::Cell{heading});
        // This is also set for a column without a group, so equal groups on either side of such a
        // column are not joined.
        previousGroup = group;
    }
    // Without any group the lower row would only continue the upper one, so it is dropped.
    if (std::ranges::all_of(lower, &word::Cell::joinsAbove)) return {upper};
    return {upper, lower};
}

word::Row columnNumbers(std::size_t count) {
    word::Row row;
    while (row.size() < count) row.push_back({QString::number(row.size() + 1)});
    return row;
}

QString zeroText(const TableShape& shape, const AmountStyle& style, const PrintedLine& line, int column) {
    // A crossed cell's mark comes before both the blank of an empty line and the zero text of the
    // style. An amount other than zero never gets here and is printed even in a crossed cell.
    const std::optional mark = shape.crossed ? shape.crossed(line, column) : std::nullopt;
    return mark.value_or(line.isEmpty() ? QString() : style.zero);
}

word::Row rowOf(const TableShape& shape, const AmountStyle& style, const PrintedLine& line) {
    word::Row row = {{line.nstr, line.pri, word::Align::Left}};
    if (!shape.continuesTemplate) row.push_back({line.kstr, line.pri});
    for (int place = 0; place < std::ssize(shape.columns); ++place) {
        const Amount amount = line.amounts.at(place);
        // Place 0 is column 3 and place 1 column 4, even where the table continues the template
        // and has no code cell.
        const QString text = amount != 0 ? style.text(amount) : zeroText(shape, style, line, firstAmountColumn + place);
        // Only real amounts turn bold; a dash or mark on a bold line stays regular.
        row.push_back({text, line.pri && amount != 0, style.align});
    }
    return row;
}

}  // namespace

bool PrintedLine::isEmpty() const {
    // The code keeps its leading blanks, so the codes made of points are compared with them. A
    // line that lacks either its name or its code counts as empty.
    return nstr.isEmpty() || kstr.isEmpty() || kstr == "  ." || kstr == " .." || kstr == "...";
}

std::vector<PrintedLine> printedLines(const FormCursor& cursor, Edition edition,
                                      const std::function<bool(const Line&)>& belongs, int nameLength) {
    std::vector<PrintedLine> lines;
    for (const FormLine& line : cursor.lines) {
        if (!belongs(line)) continue;
        Amounts amounts = inPrintedOrder(line.amounts, layoutOf(cursor.form, edition));
        // With a factor of -1 an amount of 500 is printed as -500. Zeros stay zero and still get
        // the style's zero text.
        for (Amount& amount : amounts) amount *= line.vych;
        lines.push_back({line.nstr.left(nameLength), line.kstr.text(), line.pri == 1, amounts});
    }
    return lines;
}

word::Table r_table(const TableShape& shape, const AmountStyle& style, std::span<const PrintedLine> tmptable) {
    word::Table table = emptyTable(shape);
    if (!shape.continuesTemplate) {
        table.rows = headings(shape);
        table.rows.push_back(columnNumbers(table.widths.size()));
        // The row of numbers counts as a heading too, which makes two heading rows, or three with
        // grouped columns.
        table.headingRows = int(table.rows.size());
    }
    for (const PrintedLine& line : tmptable) table.rows.push_back(rowOf(shape, style, line));
    return table;
}

}  // namespace korvint
