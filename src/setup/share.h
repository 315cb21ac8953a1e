#pragma once

#include <QStringList>

#include <vector>

// The files of share/, which are built into the setup program.
namespace korvint {

QByteArray sharedFile(const QString& name);
QStringList sharedFilesIn(const QString& folder);

/// The rows of a text table, whose cells are separated by "|". A file that is not there has none.
std::vector<QStringList> sharedRows(const QString& name);

}  // namespace korvint
