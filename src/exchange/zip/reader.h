#pragma once

#include <QFile>

#include <memory>
#include <vector>

#include "platform/files/file_system.h"

namespace korvint::zip {

/// A received archive, of which nothing is taken on trust.
class Reader {
public:
    struct Entry {
        QString name;  ///< a plain file name
        std::uint64_t size;
        std::uint64_t directoryOffset, number;  ///< where the archive lists it
    };

    /// Many times what the largest group sends; an archive that claims more is refused.
    static constexpr std::uint64_t mostBytes = 512 << 20;
    static constexpr std::uint64_t mostEntries = 1000;

    explicit Reader(const QString& path);

    /// False when the file is no ZIP archive.
    bool isOpen() const { return handle_ || isEmpty_; }

    /// In archive order, without those that have no usable name.
    std::vector<Entry> entries();
    /// Creates or replaces the file. After a failure, a wrong checksum included, the folder is as it was.
    void extract(const Entry& entry, const QString& path, FileSystem& files);

private:
    Entry currentEntry();
    void check(bool isSound) const;
    [[noreturn]] void refuse(const QString& fault) const;

    QFile file_;
    std::unique_ptr<void, int (*)(void*)> handle_;
    bool isEmpty_ = false;
};

}  // namespace korvint::zip
