/*
 * Builds the closing lines of the documents: who signs, with room for the signature, and the date.
 * The public functions list their lines as data, and blocksOf turns them into paragraphs with the
 * indent and tab stop of the chosen layout. All paragraphs, the empty ones included, are kept with
 * the next, so that the closing lines are not torn apart by a page break.
 */
#include "output/documents/signatures.h"

namespace korvint {
namespace {

struct Layout {
    int indent;  ///< in blanks
    /// The tab stop just behind the filled lines, in twips: blanks alone would not put one name under the other.
    int namesAt;
};

constexpr Layout formLayout = {7, 4'400};
constexpr Layout innovationFundLayout = {7, 5'700};
constexpr Layout balanceChangeLayout = {17, 6'200};

struct SignatureLine {
    int emptyLinesAbove;
    QString text;
    bool bold = false;
    /// Blanks fill the line up to this length, which leaves room to sign before the name.
    int length = 0;
    QString name;
};

word::Blocks blocksOf(Layout layout, std::initializer_list<SignatureLine> lines) {
    word::Blocks blocks;
    for (const SignatureLine& line : lines) {
        blocks.insert(blocks.end(), line.emptyLinesAbove, word::Paragraph{.keepWithNext = true});
        // The length includes the indent: "Руководитель" has 12 letters, so with an indent of 7
        // and a length of 71 it is followed by 52 blanks. A text that is already longer is not
        // cut, and the default of 0 adds nothing.
        const QString text = (blanks(layout.indent) + line.text).leftJustified(line.length);
        // Lines without a name get the tab stop as well, with an empty text behind it.
        blocks.emplace_back(word::Paragraph{
            .text = text, .bold = line.bold, .keepWithNext = true, .tabbed = {layout.namesAt, line.name}});
    }
    return blocks;
}

}  // namespace

word::Blocks formSignatures(const DocumentContext& context, int aboveHead, int aboveDate) {
    return blocksOf(formLayout, {{aboveHead, "Руководитель", true, 71, context.header.r_fio1},
                                 {1, "Главный бухгалтер", true, 67, context.header.r_fio},
                                 {aboveDate, context.current.ndatot}});
}

word::Blocks innovationFundSignatures(const DocumentContext& context, int aboveHead) {
    return blocksOf(innovationFundLayout, {{aboveHead, "Руководитель", true, 96, context.header.r_fio1},
                                           {1, "Должностное лицо, ответственное", true, 78, context.header.r_fio},
                                           {0, "за составление отчета", true},
                                           {2, context.current.ndatot}});
}

word::Blocks balanceChangeSignatures(const DocumentContext& context) {
    return blocksOf(balanceChangeLayout, {{2, "Руководитель", true, 106, context.header.r_fio1},
                                          {2, "Должностное лицо, ответственное", true, 88, context.header.r_fio},
                                          {0, "за составление отчета", true},
                                          {1, context.current.ndatot},
                                          {0, context.time.toString("HH:mm")}});
}

word::Blocks summaryDate(const DocumentContext& context) {
    // The date alone, in bold: the group summaries are not signed.
    return blocksOf(formLayout, {{2, context.current.ndatot, true}});
}

}  // namespace korvint
