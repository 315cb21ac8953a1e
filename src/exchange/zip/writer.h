#pragma once

#include "exchange/zip/partial_file.h"

namespace korvint::zip {

/// A new archive. A file of the same name is replaced by `finish`, and not before. After a failure, drop the writer.
class Writer {
public:
    Writer(const QString& path, FileSystem& files);
    ~Writer();

    /// False when the archive could not be created.
    bool isOpen() const { return handle_ != nullptr; }

    /// Deflates what is left of an open source into the next entry, whose name is stored in code page 866.
    void add(const QString& name, QIODevice& source);
    void finish();

private:
    void check(int result) const;

    PartialFile file_;
    void* handle_;
};

}  // namespace korvint::zip
