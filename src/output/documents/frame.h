#pragma once

#include "output/documents/file_names.h"
#include "output/documents/line_table.h"
#include "output/documents/placeholders.h"
#include "output/documents/signatures.h"

// The one frame of all Word documents. A renderer (`p_pw...`) only describes its document; `f__word` builds it.
namespace korvint {

struct Section {
    /// Page breaks, empty lines and a title.
    word::Blocks above;
    TableShape shape;
    std::vector<PrintedLine> lines;
};

struct DocumentDescription {
    QString fileName;
    QString templateName;
    Placeholders placeholders;
    AmountStyle amounts;
    std::vector<Section> sections;
    word::Blocks ending;
};

/// A bold line that stays on one page with the table below it.
word::Paragraph sectionTitle(const QString& r_zag, word::Align align, int size = 10);

/// The document as RTF. Fails when its template is missing or damaged.
QByteArray f__word(const DocumentDescription& description, const DocumentContext& context);

}  // namespace korvint
