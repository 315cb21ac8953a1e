#pragma once

#include <QStringList>

// Reading Word documents back.
namespace korvint {

/// A line for each paragraph and table row. Cells are joined by "|" (a tab too), what the program set in bold begins
/// with "*", and a page break is the line "---". The test fails when a placeholder is left, unless it is `allowed`.
QStringList documentLines(const QByteArray& rtf, const QString& allowed = {});

/// The names in angle brackets that a template holds, in their order.
QStringList placeholdersIn(const QByteArray& rtf);

/// Has LibreOffice convert the files, such as to "html" or "pdf", into the folder.
void convertWithOffice(const QStringList& paths, const QString& format, const QString& folder);

}  // namespace korvint
