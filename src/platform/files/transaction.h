#pragma once

#include <QStringList>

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

protected:
    Snapshot(const QString& root, FileSystem& files, FolderLock::Mode mode, FolderLock::Folder kind);

    void stage(FileChange change);
    void commitStaged();

private:
    const FileChange* staged(const QString& path) const;

    Journal journal_;
    std::optional<FolderLock> lock_;
    std::map<QString, FileChange> staged_;  // by path in small letters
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

/// Replaces one file, whole or not at all, in a folder that exists.
void saveFile(const QString& path, QByteArray bytes, FileSystem& files);

}  // namespace korvint
