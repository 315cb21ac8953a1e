/*
 * Keeps a grid of cells that grows on demand, with each cell's look stored as a number into one
 * shared list of styles. Writing and formatting go through `cellAt`, which creates what is missing
 * and throws beyond the sheet's limits; `value` and `style` go through `findCell` and create
 * nothing. The format setters are built on `restyle`. Styles are only ever appended, so the
 * numbers held by cells and columns stay valid. A merge is recorded both in `merges_` and as a
 * mark on its cells, and the two must change together.
 */
#include "platform/excel/sheet.h"

#include <algorithm>
#include <utility>

#include "platform/base/failure.h"

namespace korvint::excel {
namespace {

void checkWithin(int number, int limit, const QString& sheet) {
    if (number >= 1 && number <= limit) return;
    throw Failure("Данные не помещаются на листе «" + sheet + "». Выберите меньше организаций или строк.");
}

}  // namespace

Range::Range(Position one, Position other)
    : top(std::min(one.row, other.row)),
      left(std::min(one.column, other.column)),
      bottom(std::max(one.row, other.row)),
      right(std::max(one.column, other.column)) {}

bool Range::overlaps(const Range& other) const {
    // The edges are inclusive, so ranges that share a single corner cell overlap.
    return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
}

// The normal style takes place 0, which is what a default `Cell` or `Column` refers to.
Sheet::Sheet(QString name, Style normal) : name_(std::move(name)), styles_{std::move(normal)} {}

Row& Sheet::rowAt(int row) {
    checkWithin(row, maxRows, name_);
    // Growing may move the rows, so a reference to a row or cell from an earlier call must not be
    // used after this one.
    if (row > std::ssize(rows_)) rows_.resize(row);
    return rows_[row - 1];
}

Cell& Sheet::cellAt(Position at) {
    checkWithin(at.column, maxColumns, name_);
    std::vector<Cell>& cells = rowAt(at.row).cells;
    cells.reserve(columns_.size());
    // Writing to column 5 of a row with two cells also creates cells 3 and 4, each with its own
    // column's style.
    for (int next = std::ssize(cells) + 1; next <= at.column; ++next) cells.emplace_back().style = column(next).style;
    return cells[at.column - 1];
}

const Cell* Sheet::findCell(Position at) const {
    if (at.row > std::ssize(rows_)) return nullptr;
    // A row or column below 1 turns into a huge index here, and `at` throws.
    const std::vector<Cell>& cells = rows_.at(at.row - 1).cells;
    return at.column > std::ssize(cells) ? nullptr : &cells.at(at.column - 1);
}

void Sheet::forEachCell(Range range, auto&& action) {
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) action(cellAt({row, column}));
    }
}

int Sheet::placeOf(const Style& style) {
    // When nothing is found, the distance equals the list's size, which is the very place that
    // `push_back` fills.
    const int place = static_cast<int>(std::ranges::find(styles_, style) - styles_.begin());
    if (place == std::ssize(styles_)) styles_.push_back(style);
    return place;
}

const Value& Sheet::value(Position at) const {
    static const Value empty;
    const Cell* cell = findCell(at);
    return cell ? cell->value : empty;
}

const Style& Sheet::style(Position at) const {
    const Cell* cell = findCell(at);
    // The reference points into `styles_` and may dangle once another style is added.
    return styles_[cell ? cell->style : column(at.column).style];
}

Column Sheet::column(int number) const {
    return number <= std::ssize(columns_) ? columns_[number - 1] : Column{};
}

void Sheet::write(Position at, const QString& text) {
    cellAt(at).value = text.isEmpty() ? Value{} : Value{text};
}

void Sheet::write(Position at, std::int64_t number) {
    cellAt(at).value = number;
}

void Sheet::restyle(Range range, const std::function<void(Style&)>& change) {
    // Maps each old style to its changed one, so `change` runs once per distinct style and not
    // once per cell. The size at the start is enough: a range visits a cell only once, so numbers
    // added on the way are never looked up.
    std::vector<std::optional<int>> successors(styles_.size());
    forEachCell(range, [&](Cell& cell) {
        std::optional<int>& successor = successors[cell.style];
        if (!successor) {
            // Has to be a copy, as `placeOf` may move the list while adding to it.
            Style changed = styles_[cell.style];
            change(changed);
            successor = placeOf(changed);
        }
        cell.style = *successor;
    });
}

void Sheet::setBold(Range range) {
    restyle(range, [](Style& style) { style.font.bold = true; });
}

void Sheet::setFontSize(Range range, double points) {
    restyle(range, [=](Style& style) { style.font.size = points; });
}

void Sheet::align(Range range, Horizontal horizontal) {
    restyle(range, [=](Style& style) { style.horizontal = horizontal; });
}

void Sheet::fillGrey(Range range) {
    restyle(range, [](Style& style) { style.fill = lightGrey; });
}

void Sheet::ruleColumns(Range range) {
    restyle(range, [](Style& style) { style.borders.left = style.borders.right = true; });
    restyle(Range::inRow(range.top, range.left, range.right), [](Style& style) { style.borders.top = true; });
    restyle(Range::inRow(range.bottom, range.left, range.right), [](Style& style) { style.borders.bottom = true; });
}

void Sheet::ruleRows(Range range) {
    if (range.top == range.bottom) return;
    Range upper = range, lower = range;
    --upper.bottom;
    ++lower.top;
    // For rows 3 to 5 this marks the bottom of 3 and 4, and the next call the top of 4 and 5, so
    // both neighbours of an inner line carry it.
    restyle(upper, [](Style& style) { style.borders.bottom = true; });
    restyle(lower, [](Style& style) { style.borders.top = true; });
}

void Sheet::merge(Range range) {
    bool touchesMerge = false;
    forEachCell(range, [&](const Cell& cell) { touchesMerge |= cell.isMerged; });
    if (touchesMerge) unmerge(range);

    const Position corner{range.top, range.left};
    // Checked only after the earlier merges are undone, so merging a single cell just dissolves
    // the merge it lies in.
    if (range == Range(corner)) return;
    // Saved first, because the next step empties the corner along with the other cells. Their
    // styles survive.
    Value shown = value(corner);
    forEachCell(range, [](Cell& cell) { cell = {{}, cell.style, true}; });
    cellAt(corner).value = std::move(shown);
    merges_.push_back(range);
}

void Sheet::unmerge(Range range) {
    for (const Range& merged : merges_) {
        // The whole merge is unmarked even if `range` touches only part of it. Values that merging
        // cleared don't come back.
        if (merged.overlaps(range)) forEachCell(merged, [](Cell& cell) { cell.isMerged = false; });
    }
    std::erase_if(merges_, [&](const Range& merged) { return merged.overlaps(range); });
}

void Sheet::setColumn(int column, double width, const Style& style) {
    checkWithin(column, maxColumns, name_);
    if (column > std::ssize(columns_)) columns_.resize(column);
    // Cells that exist already keep their style, so columns have to be set before their cells are
    // created.
    columns_[column - 1] = {width, placeOf(style)};
}

void Sheet::deleteRows(int first, int last) {
    // Counts the deleted rows up to and including `row`. With 3 to 5 deleted, row 2 gives 0, row 4
    // gives 2 and row 9 gives 3.
    const auto deletedUpTo = [=](int row) { return std::clamp(row - first + 1, 0, last - first + 1); };
    const std::vector<Range> merges = merges_;
    unmerge({{1, 1}, {maxRows, maxColumns}});
    // Stops at the end of `rows_`, which may hold fewer rows than the caller names.
    const auto after = [&](int row) { return rows_.begin() + std::min<std::ptrdiff_t>(row, std::ssize(rows_)); };
    rows_.erase(after(first - 1), after(last));

    for (Range merged : merges) {
        // With 3 to 5 deleted, a merge of rows 4 to 7 becomes 3 to 4. One of rows 3 to 4 gets top
        // 3 and bottom 2, and is dropped.
        merged.top -= deletedUpTo(merged.top - 1);
        merged.bottom -= deletedUpTo(merged.bottom);
        if (merged.top <= merged.bottom) merge(merged);
    }
    // The set is emptied before the breaks return at their new rows; a break above a deleted row
    // disappears.
    for (const int row : std::exchange(pageBreaks_, {})) {
        if (row < first || row > last) breakPageAbove(row - deletedUpTo(row));
    }
}

}  // namespace korvint::excel
