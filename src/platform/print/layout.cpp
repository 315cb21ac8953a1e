/*
 * Reads a report layout from a text file, one directive to a line. readLayout hands the lines that
 * are neither blank nor remarks to apply, which finds the directive by its keyword and lets it
 * change the Layout. A directive stores its cells first and judges them after, so false leaves a
 * bad Layout behind, which readLayout drops by throwing. The order of lines counts: the first
 * column parts the paragraphs above the table from those below it, and a row is checked against
 * the columns read so far.
 */
#include "platform/print/layout.h"

#include <QStringDecoder>

#include <functional>
#include <map>

#include "platform/base/failure.h"
#include "platform/files/paths.h"

namespace korvint::print {
namespace {

/// Takes the cells after a line's keyword; false when they make no sense.
using Directive = std::function<bool(Layout&, const QStringList& cells)>;

bool setPage(Layout& layout, const QStringList& cells) {
    layout.orientation = cells[0] == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    return cells[0] == "landscape" || cells[0] == "portrait";
}

// A text that is no number becomes 0, which the range refuses.
bool setFont(Layout& layout, const QStringList& cells) {
    layout.points = cells[0].toInt();
    return layout.points >= 5 && layout.points <= 20;
}

// More than one cell means a bar in the text, which a paragraph cannot hold.
Directive paragraph(Layout::Style style) {
    return [style](Layout& layout, const QStringList& cells) {
        (layout.columns.empty() ? layout.above : layout.below).push_back({style, cells[0]});
        return cells.size() == 1;
    };
}

Directive column(Layout::Kind kind) {
    return [kind](Layout& layout, const QStringList& cells) {
        const int width = cells[0].toInt();
        layout.columns.push_back({kind, width, cells.value(1), cells.value(2)});
        return width > 0 && width <= 1000 && cells.size() <= 3;
    };
}

bool addGroup(Layout& layout, const QStringList& cells) {
    layout.groups.push_back({cells[0], cells.value(1), cells.value(2)});
    return !cells[0].isEmpty() && cells.size() <= 3;
}

// A row shorter than the table passes. A row before the first column does not, since it has at
// least one cell.
bool addRow(Layout& layout, const QStringList& cells) {
    layout.closingRows.push_back(cells);
    return cells.size() <= std::ssize(layout.columns);
}

bool setTotal(Layout& layout, const QStringList& cells) {
    layout.total = cells[0];
    return cells.size() == 1;
}

bool apply(Layout& layout, const QString& line) {
    static const std::map<QString, Directive> directives{
        {"page", setPage},
        {"font", setFont},
        {"title", paragraph(Layout::Style::Title)},
        {"subtitle", paragraph(Layout::Style::Subtitle)},
        {"text", paragraph(Layout::Style::Text)},
        {"left", column(Layout::Kind::Left)},
        {"center", column(Layout::Kind::Center)},
        {"right", column(Layout::Kind::Right)},
        {"amount", column(Layout::Kind::Amount)},
        {"group", addGroup},
        {"row", addRow},
        {"total", setTotal},
    };
    // Splitting gives at least one cell, if an empty one, so a directive may read cells[0]
    // unasked. "left 30 | Name | {name}" gives the cells "30", "Name" and "{name}".
    QStringList cells = line.section(' ', 1).split('|');
    for (QString& cell : cells) cell = cell.trimmed();
    const auto directive = directives.find(line.section(' ', 0, 0));
    return directive != directives.end() && directive->second(layout, cells);
}

}  // namespace

void Layout::fail(const QString& fault) const {
    throw Failure("Макет " + shownPath(path) + " непригоден: " + fault + ". Исправьте или восстановите этот файл.");
}

Layout readLayout(const QString& path) {
    Layout layout{.path = path};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(readFile(path));
    if (decoder.hasError() || text.contains(QChar::Null)) layout.fail("это не текст в кодировке UTF-8");

    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also drops the carriage return of a Windows line end.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (!apply(layout, line)) layout.fail("ошибка в строке " + QString::number(i + 1));
    }
    // Ruler divides by the sum of the widths; one column, with its width above 0, keeps that sum
    // from being zero.
    if (layout.columns.empty()) layout.fail("в нем нет ни одной графы");
    return layout;
}

}  // namespace korvint::print
