#pragma once

#include <zip.h>

#include <QFile>

namespace korvint::zip {

/// Data moves in blocks of this size; no file is ever held whole.
constexpr int blockSize = 65536;

/// Lets minizip work on an open file, since its own calls cannot name every path on Windows. It leaves the file open.
zlib_filefunc64_def accessTo(QFile& file);

}  // namespace korvint::zip
