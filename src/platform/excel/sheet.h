#pragma once

#include <functional>
#include <set>
#include <variant>
#include <vector>

#include "platform/excel/style.h"

namespace korvint::excel {

/// A text is never taken for a number or a formula.
using Value = std::variant<std::monostate, std::int64_t, QString>;

/// Rows and columns count from 1.
struct Position {
    int row, column;
};

/// The rectangle between two cells, whichever corners they are.
struct Range {
    int top, left, bottom, right;

    Range(Position cell) : Range(cell, cell) {}
    Range(Position one, Position other);
    static Range inRow(int row, int from, int to) { return {Position{row, from}, Position{row, to}}; }

    bool overlaps(const Range& other) const;
    friend bool operator==(const Range&, const Range&) = default;
};

struct Cell {
    Value value;
    int style = 0;  ///< its place in the sheet's `styles()`
    bool isMerged = false;
};

struct Row {
    std::vector<Cell> cells;  ///< from the first column to the last one that was touched
    double height = 0;        ///< points; 0 leaves it to the spreadsheet program
};

struct Column {
    double width = 48;  ///< points
    int style = 0;      ///< what the column's new cells get
};

/// How a sheet is shown, and how it is printed on A4.
struct PageSetup {
    bool isLandscape = false;
    bool fitsWidth = false;                                       ///< scaled down to one page across
    double left = 0.75, top = 0.75, right = 0.75, bottom = 0.75;  ///< margins in inches
    QString footer;                                               ///< in Excel's notation: "&P" is the page number
    int firstTitleRow = 0, lastTitleRow = 0;                      ///< repeated on every page; 0 for none
    int frozenRows = 0;                                           ///< stay in view while the rest scrolls
    bool showsGrid = true;
};

/// One sheet. A cell comes into being, with its column's style, when it is first written or formatted.
class Sheet {
public:
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 256;

    explicit Sheet(QString name, Style normal = {});

    /// An empty text empties the cell.
    void write(Position at, const QString& text);
    void write(Position at, std::int64_t number);

    /// Hands `change` the style of the range's cells; what it leaves alone stays as each cell had it.
    void restyle(Range range, const std::function<void(Style&)>& change);
    void setBold(Range range);
    void setFontSize(Range range, double points);
    void align(Range range, Horizontal horizontal);
    void fillGrey(Range range);
    /// Thin lines round the range and between its columns.
    void ruleColumns(Range range);
    /// Thin lines between the range's rows.
    void ruleRows(Range range);

    /// Makes one cell that shows the top-left value. Earlier merges that the range touches are undone.
    void merge(Range range);
    void setRowHeight(int row, double points) { rowAt(row).height = points; }
    void setColumn(int column, double width, const Style& style);
    void breakPageAbove(int row) { pageBreaks_.insert(row); }
    /// The rows below move up with their heights, merges and page breaks.
    void deleteRows(int first, int last);

    const QString& name() const { return name_; }
    const Value& value(Position at) const;
    const Style& style(Position at) const;
    const std::vector<Row>& rows() const { return rows_; }
    /// Only as many as were set; `column` answers for the rest too.
    const std::vector<Column>& columns() const { return columns_; }
    Column column(int number) const;
    const std::vector<Style>& styles() const { return styles_; }
    const std::vector<Range>& merges() const { return merges_; }
    /// The rows that start a page.
    const std::set<int>& pageBreaks() const { return pageBreaks_; }

    PageSetup page;

private:
    Row& rowAt(int row);
    Cell& cellAt(Position at);
    const Cell* findCell(Position at) const;
    void forEachCell(Range range, auto&& action);
    void unmerge(Range range);
    int placeOf(const Style& style);

    QString name_;
    std::vector<Style> styles_;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    std::vector<Range> merges_;
    std::set<int> pageBreaks_;
};

}  // namespace korvint::excel
