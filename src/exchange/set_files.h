#pragma once

#include "model/period_tables.h"
#include "output/documents/file_names.h"

// The files by which a report travels; docs/formats.md describes them.
namespace korvint {

/// "_Форма_1.doc" to "_Форма_5.doc".
QString formDocument(Form form);

/// "f163": how the names of the period's archives begin.
QString archivePrefix(Period period);
/// The name of the group's archive. Fails for a group code that cannot stand in a file name.
QString archiveName(Period period, const QString& shifr);

/// Every table and document that an exchange may leave loose in a folder.
QStringList setFiles();
/// Erases those that are there, and nothing else.
void eraseFiles(const QString& folder, const QStringList& names, FileSystem& files);

}  // namespace korvint
