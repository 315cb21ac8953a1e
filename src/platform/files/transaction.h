#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <optional>

#include "platform/files/folder_lock.h"
#include "platform/files/journal.h"

namespace korvint {

/// A view of the files under one root that no commit changes while it lives. It keeps writers waiting, so it must
/// be gone before a dialog opens or a `Transaction` on the same root starts. Names match in any letter case.
class Snapshot {
public:
    Snapshot(const QString& root, FileSystem& files, FolderLock::Folder kind = FolderLock::Folder::Lasting);
    virtual ~Snapshot() = default;

    bool exists(const QString& path) const;
    QByteArray read(const QString& path) const;
    /// The names of the files directly in the folder.
    QStringList list(const QString& folder) const;

    /// Whether no commit can have changed what this view has read. One that holds the lock knows it. One that reads
    /// without the lock, where no lock file can be made, notes the commit records and each file that it reads, looks
    /// for or lists; it stood still when no lock file stands now, and each of them is still the same file, of the same
    /// size and time of change, or, where it was missing, is missing in any letter case; a file that the system could
    /// not reach is still out of reach for the same reason. It cannot see a file rewritten in place to the same size
    /// within the grain of the disk's times, nor, on a disk that keeps times in whole seconds, a file replaced within
    /// the second of its last change by one of the same size to which the system gave the same file number again, as
    /// two commits of one file within a second may do.
    bool stoodStill() const;

protected:
    Snapshot(const QString& root, FileSystem& files, FolderLock::Mode mode, FolderLock::Folder kind);

    void stage(FileChange change);
    void commitStaged();

private:
    const FileChange* staged(const QString& path) const;
    /// Notes, unless the view holds the lock, what stands under the path when it is first read or looked for.
    void see(const QString& path) const;

    QString root_;
    Journal journal_;
    std::optional<FolderLock> lock_;
    std::map<QString, FileChange> staged_;  // by path in small letters
    struct Seen {
        std::map<QString, std::optional<system_calls::FileStamp>> files;  // by path as found on the disk
        std::map<QString, QStringList> listings;                          // by folder
    };
    mutable Seen seen_;
};

/// The one writer of a root, from its first read to its commit. It reads its own changes; without `commit` nothing
/// reaches the disk.
class Transaction : public Snapshot {
public:
    Transaction(const QString& root, FileSystem& files, FolderLock::Folder kind = FolderLock::Folder::Lasting)
        : Snapshot(root, files, FolderLock::Mode::Exclusive, kind) {}

    /// An existing file keeps the letter case of its name; missing folders are made.
    void put(const QString& path, QByteArray bytes);
    /// A missing file is no failure.
    void remove(const QString& path);
    void commit() { commitStaged(); }
};

/// Reads files under the root as one set through `read`. A reader without the lock reads again until the set stood
/// still while it read, and after the lock's patience fails as for a held lock; a failure of a read that did not
/// stand still is taken for a sign of a commit too. A failure of one that stood still, such as that of a table that
/// the system cannot reach, is the read's own, and comes at once.
void readAsOne(const QString& root, FileSystem& files, FolderLock::Folder kind,
               const std::function<void(const Snapshot&)>& read);

/// Replaces one file, whole or not at all, in a folder that exists.
void saveFile(const QString& path, QByteArray bytes, FileSystem& files);

}  // namespace korvint
