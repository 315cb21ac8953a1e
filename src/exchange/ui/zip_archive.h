#pragma once

#include <memory>

#include "exchange/zip/writer.h"

namespace korvint {

/// Packs and unpacks ZIP archives, asking before it replaces a file. An operation that cannot start says so itself
/// and returns false; one that breaks off throws, and leaves no partial file.
class ulpaks {
public:
    enum class Existing { Ask, Replace };

    explicit ulpaks(FileSystem& files) : files_(files) {}

    /// Starts an archive, having finished one that is still open. A file of that name stays until `zipclose`.
    bool zipopen(const QString& zipfilename, Existing existing = Existing::Ask);
    /// Adds a file under its name without the folders. After a failure no archive is open.
    bool zipfile(const QString& source);
    /// The same for a file that exists only in memory.
    bool zipfile(const QString& name, QByteArray bytes);
    void zipclose();

    /// Packs one file into an archive of its own, by default beside it.
    bool ziponefile(const QString& source, QString zipfilename = {});

    /// Extracts the entries, without their folders, into one folder, which is made when it is missing; by default
    /// into the archive's own. "Отмена" at the question about a file ends the extraction early.
    bool unzip(const QString& archive, QString folder = {});

private:
    bool add(const QString& name, QIODevice& source);

    FileSystem& files_;
    std::unique_ptr<zip::Writer> writer_;
};

}  // namespace korvint
