/*
 * Turns Word documents back into plain text that a test can compare, finds unfilled placeholders
 * with one shared pattern, and hands files to LibreOffice for conversion.
 */
#include "support/documents.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/rtf_reader.h"
#include "support/testing.h"

namespace korvint {

constexpr auto placeholder = "<[a-z0-9]+>";

QStringList documentLines(const QByteArray& rtf, const QString& allowed) {
    // The star goes in before parsing, since plain text no longer tells what was bold. The
    // lookbehind passes over an escaped backslash that happens to stand before "b ".
    const QString marked = QString::fromLatin1(rtf).replace(QRegularExpression(R"((?<!\\)\\b )"), "\\b *");
    const std::optional body = word::readRtf(marked.toLatin1());
    if (!body) {
        ADD_FAILURE() << "The document is no RTF";
        return {};
    }
    QString text = body->text;
    const QString unfilled = QRegularExpression(placeholder).match(QString(text).remove(allowed)).captured();
    EXPECT_EQ(unfilled, "");
    // The tab before a line end goes first, so a row "a\tb\t\n" becomes "a|b" without an empty
    // last cell.
    return text.replace("\t\n", "\n").replace('\t', '|').replace('\f', "---").chopped(1).split('\n');
}

QStringList placeholdersIn(const QByteArray& rtf) {
    const QString text = word::readRtf(rtf).value().text;
    QStringList names;
    for (const auto& match : QRegularExpression(placeholder).globalMatch(text)) names << match.captured();
    return names;
}

void convertWithOffice(const QStringList& paths, const QString& format, const QString& folder) {
    const QTemporaryDir profile;
    runTool("soffice", QStringList{"-env:UserInstallation=file://" + profile.path(), "--headless", "--convert-to",
                                   format, "--outdir", folder} +
                           paths);
}

}  // namespace korvint
