#pragma once

#include <QString>

namespace korvint::zip {

/// Whether every system takes the name for that of an ordinary file in the folder where it is used.
bool isPlainFileName(const QString& name);

/// The name under which an entry is extracted: without drive and folders. Empty when what is left is no plain file
/// name, or is one of those by which the program steers its own writing.
QString extractedName(const QString& stored);

}  // namespace korvint::zip
