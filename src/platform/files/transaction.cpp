#include "platform/files/transaction.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/failure.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

QString keyOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

QString onDisk(const QString& path) {
    return findPath(QFileInfo(path).absoluteFilePath());
}

/// A reader finishes or discards a record when it may take the folder alone. One that may not (a read-only medium, a
/// lock file that it may only read, another holder) reads the staged files instead. Once it holds the folder, a
/// record that cannot be carried out stops it as it stops a writer: the folder must not be read as if it were done.
void tryToRecover(Journal& journal, const QString& root, FolderLock::Folder kind) {
    std::optional<FolderLock> writing;
    try {
        writing.emplace(root, FolderLock::Mode::Exclusive, kind);
    } catch (const Failure&) {
        return;
    }
    journal.recover();
}

}  // namespace

Snapshot::Snapshot(const QString& root, FileSystem& files, FolderLock::Folder kind)
    : Snapshot(root, files, FolderLock::Mode::Shared, kind) {}

Snapshot::Snapshot(const QString& root, FileSystem& files, FolderLock::Mode mode, FolderLock::Folder kind)
    : journal_(onDisk(root), files) {
    lock_.emplace(onDisk(root), mode, kind);
    if (!journal_.isInterrupted()) return;
    if (mode == FolderLock::Mode::Exclusive) {
        journal_.recover();
        return;
    }
    lock_.reset();
    tryToRecover(journal_, onDisk(root), kind);
    lock_.emplace(onDisk(root), mode, kind);
    for (FileChange& change : journal_.unfinishedChanges()) stage(std::move(change));
}

const FileChange* Snapshot::staged(const QString& path) const {
    const auto found = staged_.find(keyOf(path));
    return found == staged_.end() ? nullptr : &found->second;
}

bool Snapshot::exists(const QString& path) const {
    const FileChange* change = staged(path);
    return change ? change->bytes.has_value() : fileExists(path);
}

QByteArray Snapshot::read(const QString& path) const {
    const FileChange* change = staged(path);
    if (!change) return readFile(path);
    if (!change->bytes) throw Failure("Не найден файл " + shownPath(path) + ".");
    return *change->bytes;
}

QStringList Snapshot::list(const QString& folder) const {
    QStringList names = filesIn(folder);
    for (const auto& [key, change] : staged_) {
        if (folderOf(key) != keyOf(folder)) continue;
        const QString name = QFileInfo(change.path).fileName();
        names.removeAll(name);
        if (change.bytes) names << name;
    }
    return names;
}

void Snapshot::stage(FileChange change) {
    const QString key = keyOf(change.path);
    staged_[key] = std::move(change);
}

void Snapshot::commitStaged() {
    std::vector<FileChange> changes;
    for (auto& [key, change] : std::exchange(staged_, {})) changes.push_back(std::move(change));
    journal_.commit(changes);
}

void Transaction::put(const QString& path, QByteArray bytes) {
    stage({onDisk(path), std::move(bytes)});
}

void Transaction::remove(const QString& path) {
    stage({onDisk(path), std::nullopt});
}

void saveFile(const QString& path, QByteArray bytes, FileSystem& files) {
    Transaction transaction(folderOf(path), files);
    transaction.put(path, std::move(bytes));
    transaction.commit();
}

}  // namespace korvint
