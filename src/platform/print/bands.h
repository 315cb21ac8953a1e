#pragma once

#include "platform/print/layout.h"
#include "platform/print/report.h"

namespace korvint::print {

struct Cell {
    QString text;
    Layout::Kind kind = Layout::Kind::Left;
    int span = 1;  ///< in columns
};

/// A strip across the page: a paragraph or a row of the table.
struct Band {
    enum class Role { Title, Text, Headings, OuterGroup, InnerGroup, Detail, Total };

    Role role;
    std::vector<Cell> cells;
};

/// The whole report from top to bottom, not yet cut into pages.
std::vector<Band> bandsOf(const Layout& layout, const Report& report);

}  // namespace korvint::print
