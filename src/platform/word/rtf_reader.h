#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace korvint::word {

/// The bytes of a file from `begin` up to `end`.
struct Span {
    qsizetype begin;
    qsizetype end;
};

/// The body of an RTF file as its reader sees it, however the formatting splits it into runs.
struct RtfText {
    /// A paragraph or table row ends with "\n", a cell with "\t"; a page break is "\f".
    QString text;
    /// Where each character of `text` stands in the file.
    std::vector<Span> spans;
    /// The place of the brace that closes the document.
    qsizetype end = 0;
    /// Between the margins of the last page, in twips.
    int width = 0;
};

/// Nothing when the bytes are not one whole RTF document.
std::optional<RtfText> readRtf(const QByteArray& file);

}  // namespace korvint::word
