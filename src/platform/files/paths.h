#pragma once

#include <QByteArray>
#include <QStringList>

namespace korvint {

QString joinPath(const QString& folder, const QString& name);
QString folderOf(const QString& path);

/// The path as the user knows it, with the system's separators.
QString shownPath(const QString& path);

/// The path with the system's separators and exactly one at its end.
QString withClosingSeparator(const QString& folder);

/// The path as the disk spells it, whatever the letter case of each step. Steps that do not exist stay as given, and
/// so do the folders of a path that exists.
QString findPath(const QString& path);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// The names of the files directly in the folder; none when there is no such folder.
QStringList filesIn(const QString& folder);

/// Fails, naming the file, when it is missing, or when a FIFO or a device stands under its name, which could keep
/// whoever opens it waiting. Found in any letter case.
void expectPlainFile(const QString& path);

/// The whole file, found in any letter case. Fails when it is missing, is no plain file or cannot be read.
QByteArray readFile(const QString& path);

}  // namespace korvint
