/*
 * Writes to a side file next to the target and puts it in the target's place in finish(). The
 * destructor removes whatever is left under the side name, so an unfinished write does not touch
 * the target.
 */
#include "exchange/zip/partial_file.h"

#include "platform/base/failure.h"
#include "platform/files/paths.h"

namespace korvint::zip {

PartialFile::PartialFile(const QString& path, FileSystem& files) : path_(findPath(path)), files_(files) {
    setFileName(path_ + ".korvint-part");
    remove();  // so that a link left under this name is not followed
    if (!open(WriteOnly | NewOnly | Unbuffered)) isDiskFull_ = foundDiskFull();
}

PartialFile::~PartialFile() {
    remove();
}

void PartialFile::finish() {
    close();
    if (error() != NoError) fail();
    // The content is synced before the replacement and the folder after it, so the target's name
    // does not come to stand for data that is not yet on disk.
    files_.sync(fileName());
    files_.replace(fileName(), path_);
    files_.sync(folderOf(path_));
}

void PartialFile::fail() const {
    failToChange("записать файл", path_, errorString(), isDiskFull_);
}

qint64 PartialFile::writeData(const char* data, qint64 size) {
    if (writeWhole(data, size, [this](const char* rest, qint64 left) { return QFile::writeData(rest, left); })) {
        return size;
    }
    isDiskFull_ = foundDiskFull();
    return -1;
}

}  // namespace korvint::zip
