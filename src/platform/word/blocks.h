#pragma once

#include <QString>

#include <variant>
#include <vector>

// What can be added to a document. Lengths are in twips (1/20 point), type sizes in points.
namespace korvint::word {

enum class Align { Left, Centre, Right };

/// A text that starts at a fixed distance from the left margin.
struct TabbedText {
    int at = 0;
    QString text;
};

struct Paragraph {
    QString text;
    bool bold = false;
    Align align = Align::Left;
    int size = 10;
    /// No page ends between this paragraph and what follows it.
    bool keepWithNext = false;
    /// The room left above and below it.
    int margin = 0;
    /// Follows the text, unless it is empty.
    TabbedText tabbed;
};

struct PageBreak {};

struct Cell {
    QString text;
    bool bold = false;
    Align align = Align::Centre;
    // A merged cell shows the text of its top left part; the other parts keep their places in the rows.
    bool joinsLeft = false;
    bool joinsAbove = false;
};

using Row = std::vector<Cell>;

/// Ruled with single lines throughout, and as wide as the page's text.
struct Table {
    /// As a width: the column takes the room that the others leave.
    static constexpr int stretch = 0;

    /// One for each cell of a row. Where the page is too narrow for them, all shrink alike.
    std::vector<int> widths;
    std::vector<Row> rows;
    /// The first rows, which are repeated on every page.
    int headingRows = 0;
    int size = 9;
    /// No page ends between the last row and what follows it.
    bool keepWithNext = false;
};

using Block = std::variant<Paragraph, PageBreak, Table>;
using Blocks = std::vector<Block>;

}  // namespace korvint::word
