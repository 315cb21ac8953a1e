/*
 * Builds a binary workbook: the globals, which hold what the sheets share, and after them one
 * substream for each sheet. The sheets are written first, because that fills the shared styles and
 * strings which the globals then list. The globals also name the offset of each substream, so
 * their own size has to be known before the final list of sheets is made. The finished stream is
 * wrapped in a compound file. Merges, page breaks and title rows count from 1 in a sheet and from
 * 0 in the records, hence the many subtractions of 1.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/base/failure.h"
#include "platform/excel/measures.h"
#include "platform/excel/workbook.h"
#include "platform/excel/xls/compound_file.h"
#include "platform/excel/xls/records.h"
#include "platform/excel/xls/shared_tables.h"

namespace korvint::excel {
namespace {

constexpr int mostRows = 65'536;
constexpr int lastColumn = Sheet::maxColumns - 1;

/// Writes the substream of one sheet, in which rows and columns count from 0.
class SheetRecords {
public:
    SheetRecords(const Sheet& sheet, SharedStyles& styles, SharedStrings& strings) : sheet_(sheet), strings_(strings) {
        // Records keep a row's number in 16 bits, so the row after the last one allowed would wrap
        // round to 0.
        if (std::ssize(sheet.rows()) > mostRows) {
            throw Failure("Лист «" + sheet.name() + "» не помещается в файл Excel 97-2003. Уменьшите число строк.");
        }
        // A cell's style is a place in its own sheet's list; this table turns it into the number
        // valid for the whole workbook.
        for (const Style& style : sheet.styles()) styleNumbers_.push_back(styles.numberOf(style));
    }

    // Runs only on a temporary: the records pile up in `out_`, and a second run would append them
    // again after the end mark.
    Bytes write(bool isActive) && {
        // Bit 8 turns on fitting to pages; without it Excel ignores the page counts in the Setup
        // record and goes by the scale.
        out_.record(biff::WsBool, Bytes().u16(0x04C1 | sheet_.page.fitsWidth << 8));
        writePageBreaks();
        writePageSetup();
        writeColumns();
        writeRows();
        writeView(isActive);
        writeMerges();
        return out_.record(biff::Eof);
    }

private:
    void writePageBreaks() {
        if (sheet_.pageBreaks().empty()) return;
        Bytes body = Bytes().u16(std::ssize(sheet_.pageBreaks()));
        // A break at row 11 goes out as 10, the index of the row that opens the new page, and
        // spans all columns.
        for (const int row : sheet_.pageBreaks()) body.u16(row - 1).u16(0).u16(lastColumn);
        out_.record(biff::HorizontalPageBreaks, body);
    }

    void writePageSetup() {
        const PageSetup& page = sheet_.page;
        if (!page.footer.isEmpty()) out_.record(biff::Footer, Bytes().text(page.footer.left(255)));
        out_.record(biff::LeftMargin, Bytes().f64(page.left)).record(biff::RightMargin, Bytes().f64(page.right));
        out_.record(biff::TopMargin, Bytes().f64(page.top)).record(biff::BottomMargin, Bytes().f64(page.bottom));
        Bytes body = Bytes().u16(paperA4).u16(100).u16(1).u16(1).u16(0);  // one page across, any number down
        // Bit 1 stands for portrait, so landscape is its absence.
        body.u16(page.isLandscape ? 0 : 2).u16(600).u16(600).f64(footerMargin).f64(footerMargin).u16(1);
        out_.record(biff::Setup, body);
    }

    void writeColumns() {
        out_.record(biff::DefColWidth, Bytes().u16(8));
        for (int place = 0; const Column& column : sheet_.columns()) {
            // Widths go in 1/256 of a digit: 10.5 becomes 2,688. The cap of 255 digits gives
            // 65,280, which still fits into 16 bits.
            const long width = std::lround(std::min(widthInDigits(column), 255.0) * 256);
            out_.record(biff::ColInfo,
                        Bytes().u16(place).u16(place).u16(width).u16(styleNumbers_[column.style]).u32(0));
            ++place;
        }
    }

    void writeRows() {
        constexpr int ownHeight = 0x40;
        const std::vector heights = rowHeights(sheet_);
        std::ptrdiff_t widest = 0;
        for (const Row& row : sheet_.rows()) widest = std::max(widest, std::ssize(row.cells));
        // The ends are exclusive: three rows, the widest of five cells, give 0 and 3, then 0 and
        // 5.
        out_.record(biff::Dimensions, Bytes().u32(0).u32(std::ssize(heights)).u16(0).u16(widest).u16(0));

        for (int row = 0; row < std::ssize(heights); ++row) {
            const std::vector<Cell>& cells = sheet_.rows()[row].cells;
            const bool hasHeight = heights[row] > 0;
            Bytes body = Bytes().u16(row).u16(0).u16(std::ssize(cells));
            // Heights go in twentieths of a point: 15 becomes 300. A row without a height of its
            // own gets 255, which is 12.75 points, and lacks the bit that marks a height as set by
            // hand.
            body.u16(hasHeight ? std::lround(heights[row] * 20) : 255).u32(0);
            out_.record(biff::Row, body.u16(0x100 | (hasHeight ? ownHeight : 0)).u16(SharedStyles::normal));
            // A cell's place in the row is its column, so a skipped column needs an empty cell to
            // hold its place.
            for (int column = 0; const Cell& cell : cells) writeCell(row, column++, cell);
        }
    }

    void writeCell(int row, int column, const Cell& cell) {
        Bytes body = Bytes().u16(row).u16(column).u16(styleNumbers_[cell.style]);
        if (const auto* text = std::get_if<QString>(&cell.value)) {
            out_.record(biff::LabelSst, body.u32(strings_.numberOf(*text)));
        } else if (const auto* number = std::get_if<std::int64_t>(&cell.value)) {
            // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
            out_.record(biff::Number, body.f64(static_cast<double>(*number)));
        } else {
            // An empty cell is still written, as it carries a style such as borders or a fill.
            out_.record(biff::Blank, body);
        }
    }

    void writeView(bool isActive) {
        constexpr int usual = 0x00B4, grid = 0x0002, frozen = 0x0108, inFront = 0x0600, lowerPane = 2;
        const int frozenRows = sheet_.page.frozenRows;
        const int options =
            usual | (sheet_.page.showsGrid ? grid : 0) | (frozenRows > 0 ? frozen : 0) | (isActive ? inFront : 0);
        out_.record(biff::Window2, Bytes().u16(options).u32(0).u16(0x40).zeros(10));
        // With 2 frozen rows, the first 2 is the height of the upper pane and the second the index
        // of the row that opens the lower one. The record depends on the frozen bits set in
        // Window2.
        if (frozenRows > 0)
            out_.record(biff::Pane, Bytes().u16(0).u16(frozenRows).u16(frozenRows).u16(0).u16(lowerPane));
    }

    void writeMerges() {
        // With the count, 1,026 ranges of eight bytes take 8,210 bytes, within the limit of a
        // record. 2,000 merges make two records, of 1,026 and 974.
        constexpr std::ptrdiff_t mostInRecord = 1026;
        for (std::span rest = sheet_.merges(); !rest.empty();) {
            const std::ptrdiff_t count = std::min(std::ssize(rest), mostInRecord);
            Bytes body = Bytes().u16(count);
            for (const auto [top, left, bottom, right] : rest.first(count)) {
                // The record wants both rows before both columns, unlike the order in the sheet's
                // range.
                body.u16(top - 1).u16(bottom - 1).u16(left - 1).u16(right - 1);
            }
            out_.record(biff::MergeCells, body);
            rest = rest.subspan(count);
        }
    }

    const Sheet& sheet_;
    SharedStrings& strings_;
    std::vector<int> styleNumbers_;
    Bytes out_ = biff::beginning(biff::Substream::Worksheet);
};

/// Each sheet's name and its place in the stream, where the substreams follow one another from `offset`.
Bytes sheetList(const Workbook& workbook, const std::vector<Bytes>& substreams, qsizetype offset) {
    Bytes out;
    for (std::size_t place = 0; place < substreams.size(); ++place) {
        out.record(biff::BoundSheet, Bytes().u32(offset).u16(0).shortText(workbook.sheets()[place].name()));
        offset += substreams[place].size();
    }
    return out;
}

/// The rows repeated on every page are a built-in name, whose formula reaches its sheet through a list of references.
Bytes printTitles(const std::vector<Sheet>& sheets) {
    constexpr int builtIn = 0x20, printTitlesName = 7, areaInSheet = 0x3B, ownWorkbook = 0x0401;
    Bytes references = Bytes().u16(std::ssize(sheets)), names;
    for (int place = 0; place < std::ssize(sheets); ++place) {
        // Each sheet gets an entry, with title rows or without, so that its place also serves as
        // the number of its reference in the formula.
        references.u16(0).u16(place).u16(place);
        const PageSetup& page = sheets[place].page;
        if (page.firstTitleRow == 0) continue;
        Bytes formula = Bytes().u8(areaInSheet).u16(place);
        formula.u16(page.firstTitleRow - 1).u16(page.lastTitleRow - 1).u16(0).u16(lastColumn);
        // The last number ties the name to its sheet and counts from 1, since 0 would make the
        // name one of the whole workbook.
        Bytes name = Bytes().u16(builtIn).u8(0).u8(1).u16(formula.size()).u16(0).u16(place + 1);
        names.record(biff::Lbl, name.zeros(5).u8(printTitlesName) + formula);
    }
    if (names.isEmpty()) return {};
    Bytes out = Bytes().record(biff::SupBook, Bytes().u16(std::ssize(sheets)).u16(ownWorkbook));
    out.record(biff::ExternSheet, references).append(names);
    return out;
}

Bytes opening(const Workbook& workbook) {
    constexpr int utf16 = 1200, scrollBarsAndTabs = 0x38;
    Bytes window = Bytes().u32(0).u16(20'000).u16(11'000).u16(scrollBarsAndTabs);
    window.u16(workbook.activePlace()).u16(0).u16(1).u16(600);
    Bytes out = biff::beginning(biff::Substream::Globals);
    return out.record(biff::CodePage, Bytes().u16(utf16)).record(biff::Window1, window);
}

}  // namespace

QByteArray toXls(const Workbook& workbook) {
    SharedStyles styles;
    SharedStrings strings;
    std::vector<Bytes> substreams;
    for (const Sheet& sheet : workbook.sheets()) {
        const bool isActive = std::ssize(substreams) == workbook.activePlace();
        substreams.push_back(SheetRecords(sheet, styles, strings).write(isActive));
    }

    const QByteArray before = opening(workbook) + styles.records();
    const QByteArray after = printTitles(workbook.sheets()) + strings.records().record(biff::Eof);
    // The list made with offsets from 0 serves only to measure: an offset takes four bytes
    // whatever its value, so the real list is as long. The first substream then starts at
    // `globalsSize`, right behind the globals.
    const qsizetype globalsSize = before.size() + sheetList(workbook, substreams, 0).size() + after.size();
    QByteArray stream = before + sheetList(workbook, substreams, globalsSize) + after;
    for (const Bytes& substream : substreams) stream += substream;
    return compoundFile("Workbook", stream);
}

}  // namespace korvint::excel
