/*
 * Writes paragraphs, page breaks and tables as RTF fragments for a page whose width the caller
 * gives. rtfOf picks the BlockWriter overload for the block; a table first fixes its column edges
 * and then goes out row by row, and the texts of cells and paragraphs pass through run() and
 * escaped(). Each paragraph and row resets the formatting at its start, so it does not lean on
 * what stands before it.
 */
#include "platform/word/rtf_writer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace korvint::word {
namespace {

void appendCharacter(QByteArray& rtf, QChar character) {
    if (character.unicode() < 128) {
        rtf += character.toLatin1();
    } else {
        rtf.append("\\u").append(QByteArray::number(static_cast<std::int16_t>(character.unicode()))).append('?');
    }
}

QByteArray run(const QString& text, bool bold, Align align, int size) {
    constexpr std::array alignments = {"\\ql", "\\qc", "\\qr"};
    // RTF counts font sizes in half points, so 12 becomes \fs24. The space ends the last control
    // word; without it a text of 5 would turn \fs24 into \fs245. The alignments must stand in the
    // order of the Align values.
    return alignments[static_cast<int>(align)] + ("\\lang1049\\fs" + QByteArray::number(size * 2)) +
           (bold ? "\\b " : " ") + escaped(text);
}

/// The right edge of each column.
std::vector<int> edgesOf(std::vector<int> widths, int pageWidth) {
    constexpr int narrowestStretch = 2'000;
    const int spare = pageWidth - std::reduce(widths.begin(), widths.end());
    std::ranges::replace(widths, Table::stretch, std::max(spare, narrowestStretch));
    std::partial_sum(widths.begin(), widths.end(), widths.begin());
    // Scales the running sums so that the last edge is the page width: 3000, 5000, 10000 on a page
    // of 9000 become 2700, 4500, 9000. The 64-bit product keeps large widths from overflowing, and
    // the divisor holds its value because the last edge is changed last.
    for (int& edge : widths) edge = int(std::int64_t{edge} * pageWidth / widths.back());
    return widths;
}

const char* verticalMerge(const Table& table, std::size_t row, std::size_t column) {
    if (table.rows[row][column].joinsAbove) return "\\clvmrg";
    return row + 1 < table.rows.size() && table.rows[row + 1].at(column).joinsAbove ? "\\clvmgf" : "";
}

QByteArray rowOf(const Table& table, std::size_t row, const std::vector<int>& edges) {
    constexpr auto borders =
        R"(\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10)";
    const bool isHeading = int(row) < table.headingRows;
    const bool keepsWithNext = table.keepWithNext && row + 1 == table.rows.size();
    const Row& cells = table.rows[row];
    QByteArray definition = R"(\trowd\trgaph57\trpaddl57\trpaddfl3\trpaddr57\trpaddfr3\trleft0\trrh250\trkeep)";
    if (isHeading) definition += "\\trhdr";
    QByteArray contents;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const Cell& cell = cells[column];
        // Cells joined to the left share one \cellx, at the edge of the last of them, and one
        // \cell with the first one's text. The two counts must agree within a row.
        const std::size_t first = column;
        while (column + 1 < cells.size() && cells[column + 1].joinsLeft) ++column;
        definition.append(verticalMerge(table, row, first)).append("\\clvertalc").append(borders);
        definition.append("\\cellx").append(QByteArray::number(edges.at(column)));
        contents.append(R"(\pard\plain\intbl)").append(keepsWithNext ? "\\keepn" : "");
        contents.append(run(cell.text, cell.bold, cell.align, table.size)).append("\\cell");
    }
    return definition + '\n' + contents + "\\row\n";
}

struct BlockWriter {
    int width;

    QByteArray operator()(const Paragraph& paragraph) const {
        const QByteArray margin = QByteArray::number(paragraph.margin);
        QByteArray format = R"(\pard\plain\sb)" + margin + "\\sa" + margin + (paragraph.keepWithNext ? "\\keepn" : "");
        QByteArray contents = run(paragraph.text, paragraph.bold, paragraph.align, paragraph.size);
        if (const auto& [at, text] = paragraph.tabbed; !text.isEmpty()) {
            format += "\\tx" + QByteArray::number(at);
            contents += "\\tab " + escaped(text);
        }
        return format + contents + "\\par\n";
    }

    /// A tiny paragraph that starts a page: unlike a break character, it leaves no empty page after a full one.
    QByteArray operator()(PageBreak) const { return "\\pard\\plain\\pagebb\\fs2\\par\n"; }

    QByteArray operator()(const Table& table) const {
        const std::vector edges = edgesOf(table.widths, width);
        QByteArray rtf;
        for (std::size_t row = 0; row < table.rows.size(); ++row) rtf += rowOf(table, row, edges);
        return rtf;
    }
};

}  // namespace

QByteArray escaped(const QString& text) {
    QByteArray rtf;
    for (const QChar character : text) {
        if (character == '\\' || character == '{' || character == '}') rtf += '\\';
        appendCharacter(rtf, character < ' ' ? QChar(' ') : character);
    }
    return rtf;
}

// Braces and backslashes pass unescaped here, since the source is already RTF and they are its
// markup.
QByteArray rtfFromUtf8(const QByteArray& source) {
    QByteArray rtf;
    for (const QChar character : QString::fromUtf8(source)) appendCharacter(rtf, character);
    return rtf;
}

QByteArray rtfOf(const Block& block, int width) {
    return std::visit(BlockWriter{width}, block);
}

}  // namespace korvint::word
