#pragma once

#include <QFont>
#include <QPageLayout>
#include <QSize>

#include "platform/print/bands.h"

namespace korvint::print {

// Lengths are in tenths of a point, whatever the device, so that the paper shows what the preview showed.

/// The room between a cell's frame and its text.
constexpr QMargins cellPadding(25, 15, 25, 15);

/// A cell with its text broken into lines.
struct Box {
    int left;
    int width;
    Layout::Kind kind;
    QStringList lines;
};

/// A band in its place on a page.
struct Strip {
    Band::Role role;
    QFont font;
    int top = 0;
    int height = 0;
    std::vector<Box> boxes;
};

struct Pages {
    QString title;
    QPageLayout::Orientation orientation;
    QSize size;
    std::vector<std::vector<Strip>> sheets;  ///< at least one
};

/// Cuts the report into numbered A4 pages, each with the column headings.
Pages paginate(const Layout& layout, const Report& report);

}  // namespace korvint::print
