/*
 * Writes a workbook with libxlsxwriter to a temporary folder and returns the bytes of the file.
 * For each sheet the styles are registered as formats of the library, and then columns, merges,
 * cells and page settings are handed over. The library assembles the file only on closing, so a
 * full disk may show up as late as that. The outcome is therefore judged by the result of closing,
 * by errno and by a look at the finished parts.
 */
#include <xlsxwriter.h>

#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <memory>

#include "platform/base/failure.h"
#include "platform/excel/measures.h"
#include "platform/excel/workbook.h"
#include "platform/excel/xlsx_check.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint::excel {
namespace {

[[noreturn]] void failToWrite(const Workbook& workbook, bool isDiskFull = false) {
    const QString what = "записать книгу по шаблону " + shownPath(workbook.origin()) + " во временную папку";
    if (isDiskFull) failToChange(what, QDir::tempPath(), {}, true);
    throw Failure("Не удалось записать книгу по шаблону " + shownPath(workbook.origin()) + " во временную папку " +
                  shownPath(QDir::tempPath()) + ". Проверьте шаблон, свободное место на диске и права доступа.");
}

void setFont(lxw_format* format, const Font& font) {
    format_set_font_name(format, qUtf8Printable(font.name));
    format_set_font_size(format, font.size);
    if (font.bold) format_set_bold(format);
    if (font.italic) format_set_italic(format);
}

void setAlignment(lxw_format* format, const Style& style) {
    // The style's values index these tables, so the order here has to follow the enums.
    // `LXW_ALIGN_NONE` changes nothing in a format, which leaves Excel's default: the bottom, for
    // the third vertical value.
    constexpr std::uint8_t horizontals[]{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    constexpr std::uint8_t verticals[]{LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_NONE};
    format_set_align(format, horizontals[static_cast<int>(style.horizontal)]);
    format_set_align(format, verticals[static_cast<int>(style.vertical)]);
    if (style.wraps) format_set_text_wrap(format);
    if (style.shrinks) format_set_shrink(format);
}

void setBorders(lxw_format* format, Borders borders) {
    if (borders.left) format_set_left(format, LXW_BORDER_THIN);
    if (borders.top) format_set_top(format, LXW_BORDER_THIN);
    if (borders.right) format_set_right(format, LXW_BORDER_THIN);
    if (borders.bottom) format_set_bottom(format, LXW_BORDER_THIN);
}

lxw_format* addFormat(lxw_workbook* file, const Style& style) {
    lxw_format* format = workbook_add_format(file);
    if (!format) throw std::bad_alloc();
    setFont(format, style.font);
    setAlignment(format, style);
    setBorders(format, style.borders);
    // The library takes colour 0 for "not set" and has a value of its own for black. A background
    // without a pattern comes out as a solid fill.
    if (style.fill) format_set_bg_color(format, *style.fill == 0 ? Color{LXW_COLOR_BLACK} : *style.fill);
    if (!style.numberFormat.isEmpty()) format_set_num_format(format, qUtf8Printable(style.numberFormat));
    return format;
}

/// Hands one sheet to the library, which counts rows and columns from 0.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* file, const Workbook& workbook, const Sheet& sheet)
        : workbook_(workbook), sheet_(sheet), out_(workbook_add_worksheet(file, qUtf8Printable(sheet.name()))) {
        // The library returns null for a name it refuses, such as a duplicate or one of more than
        // 31 characters.
        if (!out_) failToWrite(workbook);
        // One format for each style in the same order, so `cell.style` and `column.style` index
        // `formats_` directly.
        for (const Style& style : sheet.styles()) formats_.push_back(addFormat(file, style));
    }

    void write() const {
        writeColumns();
        writeMerges();  // before the cells, which the library would blank
        writeRows();
        writePageSetup();
        writePageBreaks();
        writeView();
    }

private:
    void check(lxw_error result) const {
        if (result != LXW_NO_ERROR) failToWrite(workbook_);
    }

    void writeColumns() const {
        constexpr double padding = 5.0 / 7;  // the library adds it
        lxw_col_t place = 0;
        for (const Column& column : sheet_.columns()) {
            // A column of 10 5/7 digits is passed as 10 and gets the 5/7 back in the library. One
            // narrower than the padding is passed as 0 rather than as a negative width.
            const double width = std::max(widthInDigits(column) - padding, 0.0);
            check(worksheet_set_column(out_, place, place, width, formats_[column.style]));
            ++place;
        }
    }

    void writeMerges() const {
        for (const auto [top, left, bottom, right] : sheet_.merges()) {
            // The empty text and the missing format are placeholders: the cells written later
            // bring the value and the borders. The library refuses a range of a single cell, which
            // ends the whole write.
            check(worksheet_merge_range(out_, top - 1, left - 1, bottom - 1, right - 1, "", nullptr));
        }
    }

    void writeRows() const {
        const std::vector heights = rowHeights(sheet_);
        for (lxw_row_t row = 0; row < heights.size(); ++row) {
            // The library takes a height that equals its default for an automatic one.
            const double height = heights[row] == LXW_DEF_ROW_HEIGHT ? LXW_DEF_ROW_HEIGHT + 0.01 : heights[row];
            // A height of 0 means that the row has none of its own, and it stays automatic.
            if (height > 0) check(worksheet_set_row(out_, row, height, nullptr));
            lxw_col_t column = 0;
            for (const Cell& cell : sheet_.rows()[row].cells) check(writeCell(row, column++, cell));
        }
    }

    lxw_error writeCell(lxw_row_t row, lxw_col_t column, const Cell& cell) const {
        lxw_format* format = formats_[cell.style];
        if (const auto* text = std::get_if<QString>(&cell.value)) {
            // The library returns an error for a text of more than 32,767 characters, so the write
            // fails here, while the binary format gets the text cut to that length.
            return worksheet_write_string(out_, row, column, qUtf8Printable(*text), format);
        }
        if (const auto* number = std::get_if<std::int64_t>(&cell.value)) {
            return worksheet_write_number(out_, row, column, static_cast<double>(*number), format);
        }
        // The library keeps a blank cell only for its format, which is what draws borders and
        // fills around missing values.
        return worksheet_write_blank(out_, row, column, format);
    }

    void writePageSetup() const {
        const PageSetup& page = sheet_.page;
        worksheet_set_paper(out_, paperA4);
        worksheet_set_margins(out_, page.left, page.right, page.top, page.bottom);
        if (page.isLandscape) worksheet_set_landscape(out_);
        // One page across and, by the 0, as many down as the rows need.
        if (page.fitsWidth) worksheet_fit_to_pages(out_, 1, 0);
        if (!page.footer.isEmpty()) check(worksheet_set_footer(out_, qUtf8Printable(page.footer)));
        // A first row of 0 means no repeated rows; rows 1 to 2 go out as 0 to 1.
        if (page.firstTitleRow > 0) check(worksheet_repeat_rows(out_, page.firstTitleRow - 1, page.lastTitleRow - 1));
    }

    void writePageBreaks() const {
        std::vector<lxw_row_t> breaks;
        for (const int row : sheet_.pageBreaks()) {
            // The library's list ends at the first 0, so a break at row 1 would hide those after
            // it. Breaks at 1, 21 and 41 become 20, 40 and the closing 0.
            if (row > 1) breaks.push_back(row - 1);
        }
        if (breaks.empty()) return;
        breaks.push_back(0);
        check(worksheet_set_h_pagebreaks(out_, breaks.data()));
    }

    void writeView() const {
        if (sheet_.page.frozenRows > 0) worksheet_freeze_panes(out_, sheet_.page.frozenRows, 0);
        if (!sheet_.page.showsGrid) worksheet_gridlines(out_, LXW_HIDE_ALL_GRIDLINES);
        // Compares addresses, which needs `sheet_` to refer to the element in the workbook's own
        // list and not to a copy.
        if (&sheet_ == &workbook_.sheets()[workbook_.activePlace()]) worksheet_activate(out_);
    }

    const Workbook& workbook_;
    const Sheet& sheet_;
    // The library's workbook owns the worksheet and the formats, so this writer must not outlive
    // it and frees nothing.
    lxw_worksheet* out_;
    std::vector<lxw_format*> formats_;
};

}  // namespace

QByteArray toXlsx(const Workbook& workbook) {
    std::setlocale(LC_NUMERIC, "C");  // the library would write fractions with the user's decimal comma
    // The folder is deleted with this object, so the bytes have to be read before the function
    // returns.
    const QTemporaryDir folder;       // and it writes only to files
    if (!folder.isValid()) failToWrite(workbook, foundDiskFull());
    const QString path = folder.filePath("workbook.xlsx");

    // Frees the workbook when a sheet throws. `workbook_close` frees it by itself, even on
    // failure, hence the `release()` there.
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> file(workbook_new(qUtf8Printable(path)), lxw_workbook_free);
    if (!file) failToWrite(workbook);
    setFont(STAILQ_FIRST(file->formats), {});  // the standard font, in whose digits the columns are measured
    for (const Sheet& sheet : workbook.sheets()) SheetWriter(file.get(), workbook, sheet).write();
    errno = 0;  // where the library's calls of the C library fail, they leave the reason here
    const lxw_error closing = workbook_close(file.release());
    // A write that the disk cuts short, which on Windows sets no errno, fails the library's zip writer all the same.
    const bool isCutShort = closing == LXW_ERROR_ZIP_FILE_OPERATION && errno == 0;
    // Worked out before the parts are checked, as later calls may change errno. It matters only if
    // closing failed, since errno may be set after a success too.
    const bool isDiskFull = isCutShort || system_calls::isDiskFull({errno, std::generic_category()});
    if (closing != LXW_NO_ERROR) failToWrite(workbook, isDiskFull);
    // The library checks no write of its own temporary files, and packs a part that one of them cut short: the disk
    // of the temporary folder had no room for the rest.
    if (!hasWholeParts(path)) failToWrite(workbook, true);
    return readFile(path);
}

}  // namespace korvint::excel
