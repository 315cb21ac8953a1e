#include "platform/excel/measures.h"

#include <QStringList>

#include <algorithm>

namespace korvint::excel {
namespace {

constexpr double digitWidth = 5.25;  // points: seven pixels
constexpr double tallestRow = 409;   // points

int linesOf(const QString& paragraph, qsizetype lettersInLine) {
    int lines = 1;
    qsizetype used = -1;
    for (const QString& word : paragraph.split(' ')) {
        used += 1 + word.size();
        if (used <= lettersInLine) continue;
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
    for (const QString& paragraph : text->split('\n')) lines += linesOf(paragraph, qsizetype(width / letterWidth));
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
    std::vector<double> heights;
    for (const Row& row : sheet.rows()) heights.push_back(row.height);
    for (const Range& merged : sheet.merges()) {
        if (merged.top != merged.bottom || sheet.rows()[merged.top - 1].height > 0) continue;
        if (const double needed = wrappedHeight(sheet, merged); needed > 0) {
            heights[merged.top - 1] = std::max({heights[merged.top - 1], needed, unmergedHeight(sheet, merged.top)});
        }
    }
    for (double& height : heights) height = std::min(height, tallestRow);
    return heights;
}

}  // namespace korvint::excel
