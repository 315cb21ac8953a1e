/*
 * Fills in an RTF template and appends blocks to it. The template's bytes are never changed:
 * typeOver copies them piece by piece into filled_ with the new texts in between, add gathers
 * blocks in added_, and rtf joins the two around the rest of the template. copiedTo_ and
 * searchFrom_ only move forward, so placeholders have to be typed over in the order in which they
 * stand.
 */
#include "platform/word/document.h"

#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/word/rtf_writer.h"

namespace korvint::word {
namespace {

RtfText bodyOf(const QByteArray& file, const QString& path) {
    std::optional body = readRtf(file);
    if (!body || body->width <= 0) {
        throw Failure("Шаблон " + shownPath(path) +
                      " поврежден или записан не в формате RTF. Восстановите его или сохраните как RTF.");
    }
    return std::move(*body);
}

}  // namespace

Document::Document(const QString& templatePath)
    : template_(readFile(templatePath)), body_(bodyOf(template_, templatePath)) {}

void Document::typeOver(const QString& placeholder, const QString& text) {
    const qsizetype first = body_.text.indexOf(placeholder, searchFrom_);
    // A placeholder that does not occur from here on is passed over without a failure.
    if (first < 0) return;
    searchFrom_ = first + placeholder.size();
    // The whole text replaces the first character and so takes its formatting; the other
    // characters are then removed one by one.
    replace(body_.spans[first], "{\\uc1 " + escaped(text) + '}');
    for (qsizetype at = first + 1; at < searchFrom_; ++at) {
        // The formatting between two runs stays, and an empty group keeps its last word apart from the text after it.
        const Span span = body_.spans[at];
        replace(span, span.begin == copiedTo_ ? "" : "{}");
    }
}

void Document::add(const Block& block) {
    if (added_.isEmpty()) {
        // The first block must not run on from the template's last line, so a paragraph still open
        // is closed.
        const bool paragraphIsOpen = !body_.text.isEmpty() && !body_.text.endsWith('\n');
        added_ = paragraphIsOpen ? "\\par\\uc1\n" : "\\uc1\n";
    }
    added_ += rtfOf(block, body_.width);
}

QByteArray Document::rtf() const {
    // Changes nothing, so it can be called between additions; the last brace closes the document's
    // group.
    return filled_ + template_.sliced(copiedTo_, body_.end - copiedTo_) + added_ + "}\n";
}

void Document::replace(Span span, const QByteArray& rtf) {
    filled_ += template_.sliced(copiedTo_, span.begin - copiedTo_) + rtf;
    copiedTo_ = span.end;
}

}  // namespace korvint::word
