#pragma once

#include "platform/word/blocks.h"
#include "platform/word/rtf_reader.h"

namespace korvint::word {

/// A new document: its template with texts typed over the placeholders, then what was added at the end.
class Document {
public:
    /// Fails when the file is missing or holds no RTF.
    explicit Document(const QString& templatePath);

    /// Searches the template forward from the placeholder found last. One that is not there is passed over.
    void typeOver(const QString& placeholder, const QString& text);
    void add(const Block& block);

    QByteArray rtf() const;

private:
    void replace(Span span, const QByteArray& rtf);

    QByteArray template_;
    RtfText body_;
    qsizetype searchFrom_ = 0;  // in the body's text
    qsizetype copiedTo_ = 0;    // in the template
    QByteArray filled_;         // the template up to there
    QByteArray added_;
};

}  // namespace korvint::word
