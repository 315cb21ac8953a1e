/*
 * Turns a sheet, either in memory or in a saved file, into the same text lines, so that tests can
 * compare both with one expectation. The sheet in memory is walked here, while a file goes through
 * a Python script; both results lose their empty end in the same helper.
 */
#include "support/workbooks.h"

namespace korvint {
namespace {

// Normal weight is 400, so anything heavier counts as bold. Numbers are printed as whole ones:
// 12.5 becomes "#12".
constexpr auto printRows = R"(
import sys
path, first, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
if path.endswith('.xlsx'):
    import openpyxl
    book = openpyxl.load_workbook(path)
    rows = [[(c.value, c.font.b) for c in row] for row in (book[name] if name else book.active).iter_rows()]
else:
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = next(s for s in book.sheets() if (s.name == name if name else s.sheet_visible))
    bold = lambda c: book.font_list[book.xf_list[c.xf_index].font_index].weight > 400
    rows = [[(c.value, bold(c)) for c in row] for row in sheet.get_rows()]
def shown(value, bold):
    if value in (None, ''): return ''
    return ('*' if bold else '') + (value if isinstance(value, str) else '#%d' % value)
for row in rows[first - 1:]: print('|'.join(shown(*cell) for cell in row).rstrip('|'))
)";

// Gaps inside stay, so positions hold: "a", "", "b", "" becomes "a", "", "b".
QStringList withoutEmptyEnd(QStringList texts) {
    while (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
    return texts;
}

QString shown(const excel::Sheet& sheet, const excel::Cell& cell) {
    const QString mark = sheet.styles()[cell.style].font.bold ? "*" : "";
    if (const auto* text = std::get_if<QString>(&cell.value)) return mark + *text;
    if (const auto* number = std::get_if<std::int64_t>(&cell.value)) return mark + '#' + QString::number(*number);
    // An empty cell gives no "*" even when its style is bold, or it would survive the trimming.
    return {};
}

}  // namespace

QStringList rowsOf(const excel::Sheet& sheet, int firstRow) {
    QStringList rows;
    for (const excel::Row& row : sheet.rows()) {
        QStringList cells;
        for (const excel::Cell& cell : row.cells) cells << shown(sheet, cell);
        rows << withoutEmptyEnd(cells).join('|');
    }
    // Rows count from 1, so a first row of 3 skips two.
    return withoutEmptyEnd(rows.mid(firstRow - 1));
}

QStringList rowsInFile(const QString& path, int firstRow, const QString& sheetName) {
    // Splitting after the output's final line break leaves an empty last entry, which is trimmed
    // along with blank rows.
    return withoutEmptyEnd(runPython(printRows, {path, QString::number(firstRow), sheetName}).split('\n'));
}

}  // namespace korvint
