#pragma once

#include <QFile>

#include "platform/files/file_system.h"

namespace korvint::zip {

/// A file that is written piece by piece beside its place, and takes that place only when it is whole.
class PartialFile : public QFile {
public:
    /// The file is open unless it could not be created.
    PartialFile(const QString& path, FileSystem& files);
    /// Removes what was not finished.
    ~PartialFile() override;

    void finish();
    /// Throws the failure that names the file and the system's reason.
    [[noreturn]] void fail() const;

protected:
    /// Writes the block whole, or fails and keeps whether the disk was full.
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString path_;
    FileSystem& files_;
    bool isDiskFull_ = false;
};

}  // namespace korvint::zip
