/*
 * Turns a report into numbered pages with every position settled, so that painting only has to
 * scale and draw. paginate takes the bands from top to bottom, Ruler gives each its boxes, wrapped
 * lines and height, and fillSheets sets the tops and decides where pages end. The page numbers
 * come last because they name the total. Positions are whole numbers measured from the corner of
 * the paper, not of the margins.
 */
#include "platform/print/pages.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <span>

namespace korvint::print {
namespace {

using Role = Band::Role;

constexpr int point = 10;
constexpr QMargins pageMargins(42 * point, 36 * point, 30 * point, 44 * point);
constexpr int gapAroundTable = 6 * point;

// The pixel size is in the unit of the layout: 9 points make 90, and a title 120. Without hinting
// the widths of letters do not depend on the device's pixels, so lines measured here still fit
// when they are scaled.
QFont fontOf(Role role, int points) {
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize((role == Role::Title ? points + 3 : points) * point);
    font.setBold(role != Role::Text && role != Role::Detail && role != Role::InnerGroup);
    font.setItalic(role == Role::InnerGroup);
    return font;
}

QStringList wrap(const QString& text, const QFont& font, int width) {
    // Takes a character to be no wider than the font's pixel size, which spares short texts the
    // costly layout: at size 90 and width 950, up to 10 characters pass. An empty text stays one
    // empty line.
    if (text.size() * font.pixelSize() <= width) return {text};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout paragraph(text, font);
    paragraph.setTextOption(option);
    paragraph.beginLayout();
    QStringList lines;
    for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
        // The width decides how much text the line takes, so it is set before the start and length
        // are read.
        line.setLineWidth(width);
        // The space at which a line was broken would otherwise push a centred line off its middle.
        lines << trimmedRight(text.sliced(line.textStart(), line.textLength()));
    }
    return lines;
}

bool isInTable(Role role) {
    return role != Role::Title && role != Role::Text;
}

bool staysWithNext(Role role) {
    return role == Role::Headings || role == Role::OuterGroup || role == Role::InnerGroup;
}

/// Gives bands their widths, lines and heights.
class Ruler {
public:
    Ruler(const Layout& layout, QRect body) : points_(layout.points), edges_{0} {
        // The edges are first running sums of the shares and are then scaled as a whole, so
        // rounding never adds up and the last edge meets the right side of the body. Shares 1, 1,
        // 1 over a width of 5230 from 420 give the edges 420, 2163, 3906 and 5650, so the last
        // column is one unit wider.
        for (const Layout::Column& column : layout.columns) edges_.push_back(edges_.back() + column.width);
        const std::int64_t whole = edges_.back();
        for (int& edge : edges_) edge = body.left() + static_cast<int>(std::int64_t{edge} * body.width() / whole);
    }

    // The tallest cell sets the height for all. Two lines at a spacing of 103.2 give 206.4,
    // rounded up to 207, and the padding of 15 above and below makes 237. The spans of a band must
    // not add up to more than the number of columns, or boxOf reads past the edges.
    Strip measure(const Band& band) {
        Strip strip{band.role, fontFor(band.role)};
        qsizetype lineCount = 1;
        int column = 0;
        for (const Cell& cell : band.cells) {
            strip.boxes.push_back(boxOf(cell, column, strip.font));
            lineCount = std::max(lineCount, strip.boxes.back().lines.size());
            column += cell.span;
        }
        const double textHeight = static_cast<double>(lineCount) * QFontMetricsF(strip.font).lineSpacing();
        strip.height = static_cast<int>(std::ceil(textHeight)) + cellPadding.top() + cellPadding.bottom();
        return strip;
    }

private:
    const QFont& fontFor(Role role) {
        if (!fonts_.contains(role)) fonts_.emplace(role, fontOf(role, points_));
        return fonts_.at(role);
    }

    /// A number is never broken: the painter narrows one that is too wide.
    Box boxOf(const Cell& cell, int column, const QFont& font) const {
        const int width = edges_[column + cell.span] - edges_[column];
        const bool isNumber = cell.kind == Layout::Kind::Right || cell.kind == Layout::Kind::Amount;
        const int room = width - cellPadding.left() - cellPadding.right();
        return {edges_[column], width, cell.kind, isNumber ? QStringList{cell.text} : wrap(cell.text, font, room)};
    }

    int points_;
    std::vector<int> edges_;
    std::map<Role, QFont> fonts_;
};

/// The height of the strip and of those that may not be parted from it.
int heightOfBlock(std::span<const Strip> strips) {
    int height = 0;
    for (const Strip& strip : strips) {
        height += strip.height;
        // The check follows the sum, so the first strip that may be parted counts too: a group
        // heading is kept with the detail row under it.
        if (!staysWithNext(strip.role)) break;
    }
    return height;
}

std::vector<std::vector<Strip>> fillSheets(std::vector<Strip> strips, QRect body) {
    // Needs a strip of headings among the bands. It is copied before the loop moves the strips
    // away, and place takes its strip by value, so the copy serves every page.
    const Strip headings = *std::ranges::find(strips, Role::Headings, &Strip::role);
    std::vector<std::vector<Strip>> sheets(1);
    int top = body.top();
    const auto place = [&](Strip strip) {
        strip.top = top;
        top += strip.height;
        sheets.back().push_back(std::move(strip));
    };
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const Role role = strips[i].role;
        // The strip before has been moved from, but its role is a plain enum and still holds.
        if (i > 0 && isInTable(role) != isInTable(strips[i - 1].role)) top += gapAroundTable;
        const bool mayBreak = i > 0 && !staysWithNext(strips[i - 1].role);
        // On a portrait page the body ends at 7979. A detail row of 200 at 7800 would reach 8000,
        // so it opens a new sheet at 360, under the repeated headings.
        if (mayBreak && top + heightOfBlock(std::span(strips).subspan(i)) > body.bottom()) {
            sheets.emplace_back();
            top = body.top();
            // Headings that open a sheet themselves are not doubled, and text below the table gets
            // none.
            if (isInTable(role) && role != Role::Headings) place(headings);
        }
        place(std::move(strips[i]));
    }
    return sheets;
}

void numberSheets(Pages& pages, QRect body) {
    int number = 0;
    for (std::vector<Strip>& sheet : pages.sheets) {
        const QString text = QString("Стр. %1 из %2").arg(++number).arg(pages.sheets.size());
        const Box box{body.left(), body.width(), Layout::Kind::Right, {text}};
        // Stands in the bottom margin, below the body, so it takes no room from the strips.
        sheet.push_back({Role::Text, fontOf(Role::Text, 8), body.bottom() + gapAroundTable, 12 * point, {box}});
    }
}

}  // namespace

// Expects at least one band, and takes the title only from a Title band that comes first.
Pages paginate(const Layout& layout, const Report& report) {
    const std::vector bands = bandsOf(layout, report);
    const QSize a4 = QPageSize::sizePoints(QPageSize::A4) * point;
    Pages pages{.orientation = layout.orientation,
                .size = layout.orientation == QPageLayout::Portrait ? a4 : a4.transposed()};
    if (bands.front().role == Role::Title) pages.title = bands.front().cells.front().text;

    const QRect body = QRect({}, pages.size).marginsRemoved(pageMargins);
    Ruler ruler(layout, body);
    std::vector<Strip> strips;
    strips.reserve(bands.size());
    for (const Band& band : bands) strips.push_back(ruler.measure(band));
    pages.sheets = fillSheets(std::move(strips), body);
    numberSheets(pages, body);
    return pages;
}

}  // namespace korvint::print
