/*
 * Turns a description into RTF: it opens the template, types over the placeholders, appends the
 * sections in their order and then the ending, so that the signatures follow the last table.
 */
#include "output/documents/frame.h"

#include "platform/files/paths.h"
#include "platform/word/document.h"

namespace korvint {

word::Paragraph sectionTitle(const QString& r_zag, word::Align align, int size) {
    return {.text = r_zag, .bold = true, .align = align, .size = size, .keepWithNext = true, .margin = 100};
}

QByteArray f__word(const DocumentDescription& description, const DocumentContext& context) {
    word::Document document(joinPath(context.uw, description.templateName));
    // The list's order matters, because a name may occur twice, as "<god>" does in the group
    // summary.
    for (const Placeholder& placeholder : description.placeholders) {
        document.typeOver(placeholder.name, textOf(placeholder, context));
    }
    for (const Section& section : description.sections) {
        for (const word::Block& block : section.above) document.add(block);
        word::Table table = r_table(section.shape, description.amounts, section.lines);
        // The addresses can be compared because the loop refers to the vector's own elements; a
        // copied section would never equal the last one.
        table.keepWithNext = &section == &description.sections.back();  // nobody signs a page without figures
        document.add(word::Block(std::move(table)));
    }
    for (const word::Block& block : description.ending) document.add(block);
    return document.rtf();
}

}  // namespace korvint
