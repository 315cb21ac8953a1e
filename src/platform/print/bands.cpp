/*
 * Turns a layout and a report's rows into the list of bands to print, from top to bottom:
 * paragraphs, headings, groups with their details and totals, closing rows, the grand total and
 * the last paragraphs. Groups nest by recursion, each level handing a shorter run of rows to the
 * next. Every text is filled from the rows in its scope: one row for a detail, the run for a
 * group, the whole report elsewhere. Rows must arrive ordered by the group keys, as nothing is
 * sorted here.
 */
#include "platform/print/bands.h"

#include <algorithm>

#include "platform/print/placeholders.h"

namespace korvint::print {
namespace {

using Kind = Layout::Kind;
using Role = Band::Role;
using Rows = Placeholders::Rows;

class Composer {
public:
    Composer(const Layout& layout, const Report& report) : layout_(layout), report_(report), texts_(layout, report) {}

    // Callable only on a temporary, because it moves the bands out and leaves the composer spent.
    std::vector<Band> compose() && {
        for (const Layout::Paragraph& paragraph : layout_.above) addParagraph(paragraph);
        addHeadings();
        addGroups(0, report_.rows);
        for (const QStringList& cells : layout_.closingRows) addClosingRow(cells);
        addTotal(layout_.total, report_.rows);
        for (const Layout::Paragraph& paragraph : layout_.below) addParagraph(paragraph);
        return std::move(bands_);
    }

private:
    int columnCount() const { return static_cast<int>(layout_.columns.size()); }

    // The reference holds only until the next `add`, which may move the bands in memory; fill one
    // band before adding another.
    std::vector<Cell>& add(Role role) { return bands_.emplace_back(Band{role}).cells; }

    void addParagraph(const Layout::Paragraph& paragraph) {
        const Kind kind = paragraph.style == Layout::Style::Text ? Kind::Left : Kind::Center;
        add(paragraph.style == Layout::Style::Title ? Role::Title : Role::Text) = {
            {texts_.fill(paragraph.text, report_.rows), kind, columnCount()}};
    }

    void addHeadings() {
        std::vector<Cell>& cells = add(Role::Headings);
        for (const auto& column : layout_.columns)
            cells.push_back({texts_.fill(column.heading, report_.rows), Kind::Center});
    }

    // Rows with keys A, A, B give two runs, of 2 rows and of 1. Each prints its heading, then the
    // deeper levels, then its total. Past the last level, or at once without groups, come the
    // details.
    void addGroups(std::size_t level, Rows rows) {
        if (level == layout_.groups.size()) return addDetails(rows);
        const Layout::Group& group = layout_.groups[level];
        while (!rows.empty()) {
            const Rows run = firstRun(group.key, rows);
            if (!group.heading.isEmpty()) {
                add(level == 0 ? Role::OuterGroup
                               : Role::InnerGroup) = {{texts_.fill(group.heading, run), Kind::Left, columnCount()}};
            }
            addGroups(level + 1, run);
            addTotal(group.total, run);
            // A run has at least one row, so the rest shrinks and the loop ends.
            rows = rows.subspan(run.size());
        }
    }

    // Compares the filled key of neighbouring rows only, so A, A, B, A makes three groups. `rows`
    // must not be empty.
    Rows firstRun(const QString& key, Rows rows) const {
        const QString first = texts_.fill(key, rows.first(1));
        std::size_t count = 1;
        while (count < rows.size() && texts_.fill(key, rows.subspan(count, 1)) == first) ++count;
        return rows.first(count);
    }

    void addDetails(Rows rows) {
        // A layout without any cell text prints no details instead of a blank line for each row.
        const bool hasCells = !std::ranges::all_of(layout_.columns, &QString::isEmpty, &Layout::Column::cell);
        if (report_.form == Report::Form::Summary || !hasCells) return;
        for (const Row& row : rows) {
            std::vector<Cell>& cells = add(Role::Detail);
            for (const Layout::Column& column : layout_.columns) {
                const QString text = texts_.fill(column.cell, {&row, 1});
                // Only an amount whose text is exactly "0" is left blank; "0.00" would be printed.
                cells.push_back({column.kind == Kind::Amount && text == u"0" ? QString() : text, column.kind});
            }
        }
    }

    void addClosingRow(const QStringList& row) {
        std::vector<Cell>& cells = add(Role::Detail);
        for (int i = 0; i < columnCount(); ++i) {
            // `value` gives an empty text where the row has fewer cells than there are columns;
            // surplus cells are ignored.
            cells.push_back({texts_.fill(row.value(i), report_.rows), layout_.columns[i].kind});
        }
    }

    /// The caption takes the columns before the first amount.
    void addTotal(const QString& caption, Rows rows) {
        // A group or layout without a caption has no total line at all.
        if (caption.isEmpty()) return;
        const auto& columns = layout_.columns;
        // Starts at the second column, so the caption has at least one to itself, even if the
        // first is an amount. For Left, Left, Amount, Amount it spans 2 and two sums follow;
        // without amounts it spans the whole row. The layout needs at least one column.
        const auto firstAmount =
            std::ranges::find(columns.begin() + 1, columns.end(), Kind::Amount, &Layout::Column::kind);
        std::vector<Cell>& cells = add(Role::Total);
        cells.push_back({texts_.fill(caption, rows), Kind::Left, static_cast<int>(firstAmount - columns.begin())});
        for (const Layout::Column& column : std::span(firstAmount, columns.end())) {
            // Columns after the first amount that are not amounts still get an empty cell, or the
            // later sums would slip to the left.
            cells.push_back(
                {column.kind == Kind::Amount ? texts_.fillWithSums(column.cell, rows) : QString(), column.kind});
        }
    }

    // Only references: the caller's layout and report must outlive the composer, which `bandsOf`
    // ensures by using it within one expression.
    const Layout& layout_;
    const Report& report_;
    Placeholders texts_;
    std::vector<Band> bands_;
};

}  // namespace

std::vector<Band> bandsOf(const Layout& layout, const Report& report) {
    return Composer(layout, report).compose();
}

}  // namespace korvint::print
