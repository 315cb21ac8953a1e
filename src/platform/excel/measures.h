#pragma once

#include "platform/excel/sheet.h"

// The sizes that both file formats store.
namespace korvint::excel {

constexpr int paperA4 = 9;
/// In inches.
constexpr double footerMargin = 0.3;

/// A column's width in digits of the standard font, the cell's padding included.
double widthInDigits(const Column& column);

/// The height of every row in points, 0 where the spreadsheet program finds it. A row whose text wraps gets an
/// estimate: Excel makes no row higher for a merged cell, and LibreOffice none at all until it is edited.
std::vector<double> rowHeights(const Sheet& sheet);

}  // namespace korvint::excel
