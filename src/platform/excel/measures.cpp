/*
 * Estimates how high rows must be for text that wraps, and converts column widths from points to
 * digits. `rowHeights` first takes the merges that lie within one row and then the row's unmerged
 * cells, both measured by `wrappedHeight`. A height set on the sheet takes precedence over the
 * estimate.
 */
#include "platform/excel/measures.h"

#include <QStringTokenizer>

#include <algorithm>

namespace korvint::excel {
namespace {

constexpr double digitWidth = 5.25;  // points: seven pixels
constexpr double tallestRow = 409;   // points

int linesOf(QStringView paragraph, qsizetype lettersInLine) {
    if (paragraph.size() <= lettersInLine) return 1;
    int lines = 1;
    // Starting at -1 makes the first word's space free. With room for 4 letters, "ab cd" counts 2,
    // then 5, and so takes a second line. A word too long for any line still counts as one.
    qsizetype used = -1;
    for (const QStringView word : paragraph.tokenize(u' ')) {
        const bool startsLine = used < 0;
        used += 1 + word.size();
        if (used <= lettersInLine || startsLine) continue;
        ++lines;
        used = word.size();
    }
    return lines;
}

/// 0 for what takes one line.
double wrappedHeight(const Sheet& sheet, Range cell) {
    const auto* text = std::get_if<QString>(&sheet.value({cell.top, cell.left}));
    const Style& style = sheet.style({cell.top, cell.left});
    if (!text || !style.wraps) return 0;

    double width = 0;
    for (int column = cell.left; column <= cell.right; ++column) width += sheet.column(column).width;
    const double letterWidth = style.font.size * (style.font.bold ? 0.6 : 0.55);
    int lines = 0;
    for (const QStringView paragraph : text->tokenize(u'\n'))
        lines += linesOf(paragraph, qsizetype(width / letterWidth));
    // Two lines at 10 points give 2 * 10 * 1.25 + 2 = 27.
    return lines > 1 ? lines * style.font.size * 1.25 + 2 : 0;
}

double unmergedHeight(const Sheet& sheet, int row) {
    double height = 0;
    int column = 1;
    for (const Cell& cell : sheet.rows()[row - 1].cells) {
        if (!cell.isMerged) height = std::max(height, wrappedHeight(sheet, Position{row, column}));
        ++column;
    }
    return height;
}

}  // namespace

double widthInDigits(const Column& column) {
    return column.width / digitWidth;
}

std::vector<double> rowHeights(const Sheet& sheet) {
    std::vector<double> heights(sheet.rows().size());
    for (const Range& merged : sheet.merges()) {
        double& height = heights[merged.top - 1];
        // A merge over several rows adds nothing to any of them, and `unmergedHeight` skips its
        // cells too.
        if (merged.top == merged.bottom) height = std::max(height, wrappedHeight(sheet, merged));
    }
    for (int row = 1; double& height : heights) {
        const double given = sheet.rows()[row - 1].height;
        height = std::min(given > 0 ? given : std::max(height, unmergedHeight(sheet, row)), tallestRow);
        ++row;
    }
    return heights;
}

}  // namespace korvint::excel
