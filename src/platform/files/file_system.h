#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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
    /// Makes a folder whose parent exists. What is made anew takes the read and write rights of its folder.
    virtual void makeFolder(const QString& path);
};

/// Whether the call that has just failed found the disk, or the user's share of it, full, by the error that it left.
/// Ask at once: the next call may change that error, and a cleanup may give the room back.
bool foundDiskFull();
/// Hands `write` what is left of the bytes until it has taken them all, and is false when it fails. A disk that has
/// part of their room left takes part, and says that it is full only when it is asked to take the rest.
bool writeWhole(const char* data, qint64 size, const std::function<qint64(const char*, qint64)>& write);
/// Fails with the file's name and the system's reason, or, when the disk has no room left, with the disk's name.
/// `verb` is what could not be done to the file, as in "записать файл".
[[noreturn]] void failToChange(const QString& verb, const QString& path, const QString& reason,
                               bool isDiskFull = false);

}  // namespace korvint
