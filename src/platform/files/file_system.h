#pragma once

#include <QByteArray>
#include <QString>

namespace korvint {

/// Every operation that changes the disk. Each is checked, and fails with the file's name. A test derives from this
/// class to inject faults.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Writes a new file under this name; its bytes are safe only after `sync`.
    virtual void write(const QString& path, const QByteArray& bytes);
    /// Returns when the disk holds the file's bytes, or the folder's list of names.
    virtual void sync(const QString& path);
    /// Gives `from` the name and the permissions of `to` in one step.
    virtual void replace(const QString& from, const QString& to);
    /// Removes a file or an empty folder; a missing one is no failure.
    virtual void remove(const QString& path);
    /// Makes a folder whose parent exists.
    virtual void makeFolder(const QString& path);
};

}  // namespace korvint
