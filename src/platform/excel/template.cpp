/*
 * Builds a `Workbook` from an XML template: cells, merges, sizes, styles and page settings.
 * `readTemplate` parses the file and `readSheets` reads the styles before any sheet, because
 * columns, rows and cells name them by id. In each table the columns precede the rows, since a new
 * cell takes its column's style. A `Failure` raised while the sheets are read is replaced by one
 * that names the template.
 */
#include <QRegularExpression>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/excel/template_styles.h"
#include "platform/excel/workbook.h"
#include "platform/files/paths.h"

namespace korvint::excel {
namespace {

/// A template is a heading, not a data set: what lies beyond this row is damage, and so are more cells on a sheet.
constexpr int lastTemplateRow = 10'000;
constexpr std::int64_t mostTemplateCells = 200'000;

/// Hands `visit` every child of that name with its number, once for each number that its "Span" covers. A number past
/// `limit` is damage.
void forEachNumbered(const XmlElement& table, const char* name, int limit, auto&& visit) {
    int next = 1;
    for (const XmlElement* element : table.all(name)) {
        // Without an "Index" the element follows the one before it. Index 4 with Span 2 visits 4,
        // 5 and 6, and the next element defaults to 7.
        next = element->count("Index", next);
        // Added in 64 bits, so a huge span can't overflow before it is compared with the limit.
        const std::int64_t last = std::int64_t{next} + element->count("Span", 0);
        if (last > limit) throw Failure(QString("Номер %1 больше %2.").arg(last).arg(limit));
        for (; next <= last; ++next) visit(*element, next);
    }
}

void readValue(const XmlElement& data, Position at, Sheet& sheet) {
    bool isWhole = false;
    const std::int64_t number = data.text.toLongLong(&isWhole);
    // Only whole numbers are stored as numbers. "12.5" stays a text, and so does "007" in a cell
    // that is not typed as a number, zeros included.
    if (isWhole && data.attribute("Type") == "Number") {
        sheet.write(at, number);
    } else {
        sheet.write(at, data.text);
    }
}

/// `room` is how many cells the sheet may still describe, the merged ones included.
void readRow(const XmlElement& element, int row, const TemplateStyles& styles, Sheet& sheet, std::int64_t& room) {
    if (element.number("Height", 0) > 0) sheet.setRowHeight(row, element.number("Height", 0));
    int column = 1;
    for (const XmlElement* cell : element.all("Cell")) {
        column = cell->count("Index", column);
        const int lastRow = std::min(row + cell->count("MergeDown", 0), lastTemplateRow);
        const Range range({row, column}, {lastRow, column + cell->count("MergeAcross", 0)});
        // Charged before any cell is made, because `restyle` and `merge` create every cell of the
        // range. MergeAcross 2 with MergeDown 1 costs 2 * 3 = 6.
        room -= std::int64_t{range.bottom - range.top + 1} * (range.right - range.left + 1);
        if (room < 0) throw Failure("На листе «" + sheet.name() + "» слишком много ячеек.");
        readValue(cell->child("Data"), {row, column}, sheet);
        // The cell's own style wins over the row's. With neither, the cell keeps the column's
        // style that it got on being written.
        if (const auto own = styles.of(*cell) ? styles.of(*cell) : styles.of(element)) {
            sheet.restyle(range, [&](Style& style) { style = *own; });
        }
        // Comes after the value and the style: merging keeps the top-left value and each cell's
        // style. For a range of one cell it adds no merge.
        sheet.merge(range);
        column = range.right + 1;
    }
}

void readTable(const XmlElement& table, const TemplateStyles& styles, Sheet& sheet) {
    forEachNumbered(table, "Column", Sheet::maxColumns, [&](const XmlElement& element, int column) {
        // A column without a style of its own takes the normal one, and one without a width the
        // default of `Column`.
        sheet.setColumn(column, element.number("Width", Column{}.width), styles.of(element).value_or(styles.normal()));
    });
    // Every sheet starts with the full allowance, which all its rows draw on.
    std::int64_t room = mostTemplateCells;
    forEachNumbered(table, "Row", lastTemplateRow,
                    [&](const XmlElement& element, int row) { readRow(element, row, styles, sheet, room); });
}

/// Pictures are not taken from a template, and libxlsxwriter frees memory twice over a footer that names a missing one.
QString withoutPictures(QString footer) {
    // Repeats because a removal can join the pieces of another code: "&[Pic&Gture]" first becomes
    // "&[Picture]" and only then nothing.
    static const QRegularExpression picture(R"(&+(G|\[Picture\]))");
    while (footer.contains(picture)) footer.remove(picture);
    return footer;
}

PageSetup readOptions(const XmlElement& options) {
    const XmlElement& setup = options.child("PageSetup");
    const XmlElement& margins = setup.child("PageMargins");
    PageSetup page;
    page.isLandscape = setup.child("Layout").attribute("Orientation") == "Landscape";
    page.fitsWidth = options.has("FitToPage");
    // Each margin that the template leaves out keeps the default of `PageSetup`.
    page.left = margins.number("Left", page.left);
    page.top = margins.number("Top", page.top);
    page.right = margins.number("Right", page.right);
    page.bottom = margins.number("Bottom", page.bottom);
    page.footer = withoutPictures(setup.child("Footer").attribute("Data"));
    // A missing, negative or unreadable count converts to 0, which freezes nothing.
    if (options.has("FreezePanes")) page.frozenRows = options.child("SplitHorizontal").text.toUShort();
    page.showsGrid = !options.has("DoNotDisplayGridlines");
    return page;
}

void readTitleRows(const XmlElement& names, PageSetup& page) {
    // Anchored at the end, so rows are also found after a column part, as in "=A!C1:C2,A!R1:R3".
    // For a lone "!R2" the second group is empty and reads as 0, and the maximum below makes row 2
    // both first and last.
    static const QRegularExpression rows(R"(!R(\d{1,4})(?::R(\d{1,4}))?$)");
    for (const XmlElement* name : names.all("NamedRange")) {
        const auto match = rows.match(name->attribute("RefersTo"));
        if (name->attribute("Name") != "Print_Titles" || !match.hasMatch()) continue;
        page.firstTitleRow = match.captured(1).toInt();
        page.lastTitleRow = std::max(page.firstTitleRow, match.captured(2).toInt());
    }
}

Sheet readSheet(const XmlElement& element, const TemplateStyles& styles) {
    Sheet sheet(element.attribute("Name"), styles.normal());
    readTable(element.child("Table"), styles, sheet);
    sheet.page = readOptions(element.child("WorksheetOptions"));
    readTitleRows(element.child("Names"), sheet.page);
    return sheet;
}

bool haveUsableNames(const std::vector<Sheet>& sheets) {
    // A name has 1 to 31 characters, none of them []:*?/\, and no apostrophe at either end. Names
    // that differ only in case count as duplicates.
    static const QRegularExpression usable(R"(^(?!')[^\[\]:*?/\\]{1,31}(?<!')$)");
    std::set<QString> taken;
    return std::ranges::all_of(sheets, [&](const Sheet& sheet) {
        return usable.match(sheet.name()).hasMatch() && taken.insert(sheet.name().toLower()).second;
    });
}

[[noreturn]] void refuse(const QString& path) {
    throw Failure("Шаблон " + shownPath(path) +
                  " поврежден или записан не в формате «Таблица XML 2003». Восстановите его из копии.");
}

std::vector<Sheet> readSheets(const XmlElement& workbook, const QString& path) try {
    const TemplateStyles styles(workbook.child("Styles"));
    std::vector<Sheet> sheets;
    for (const XmlElement* element : workbook.all("Worksheet")) sheets.push_back(readSheet(*element, styles));
    return sheets;
} catch (const Failure&) {
    refuse(path);  // a cell outside any sheet, or too many cells
}

}  // namespace

Workbook readTemplate(const QString& path) {
    // Reading the file stays outside the handler of `readSheets`, so a failure to read it keeps
    // its own message.
    const std::optional root = XmlElement::parse(readFile(path));
    if (!root) refuse(path);
    std::vector sheets = readSheets(*root, path);
    if (sheets.empty() || !haveUsableNames(sheets)) refuse(path);
    const int active = root->child("ExcelWorkbook").child("ActiveSheet").text.toUShort();
    // Worked out before the sheets are moved away in the return. An index past the last sheet,
    // like an unreadable one, selects the first.
    const bool isThere = active < std::ssize(sheets);
    return {path, std::move(sheets), isThere ? active : 0};
}

}  // namespace korvint::excel
