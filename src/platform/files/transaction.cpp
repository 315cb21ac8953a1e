#include "platform/files/transaction.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "platform/base/failure.h"
#include "platform/files/lock_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

QString keyOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

QString onDisk(const QString& path) {
    return findPath(QFileInfo(path).absoluteFilePath());
}

std::optional<system_calls::FileStamp> stampOf(const QString& path) {
    return system_calls::stampOf(QFileInfo(path).filesystemFilePath());
}

/// The stamp of the file that the folder's look-up finds now under the path, in any letter case.
std::optional<system_calls::FileStamp> stampFound(const QString& path) {
    const std::optional<system_calls::FileStamp> stamp = stampOf(path);
    if (stamp != system_calls::FileStamp{}) return stamp;
    try {
        const QString found = onDisk(path);
        return found == path ? stamp : stampOf(found);
    } catch (const Failure&) {
        return std::nullopt;  // its folder may no longer be looked into
    }
}

/// A reader finishes or discards a record when it may take the folder alone and may write where the record changes
/// names. One that may not (a read-only medium, a lock file that it may only read, another holder, a folder that it
/// may not write) reads the staged files instead, and is stopped only by a record that is refused or a staged file
/// that it cannot read. Once it has begun, a step that fails stops it as it stops a writer: the folder must not be
/// read as if the record were done.
void tryToRecover(Journal& journal, const QString& root, FolderLock::Folder kind) {
    std::optional<FolderLock> writing;
    try {
        writing.emplace(root, FolderLock::Mode::Exclusive, kind);
    } catch (const Failure&) {
        return;
    }
    if (journal.mayRecover()) journal.recover();
}

}  // namespace

Snapshot::Snapshot(const QString& root, FileSystem& files, FolderLock::Folder kind)
    : Snapshot(root, files, FolderLock::Mode::Shared, kind) {}

Snapshot::Snapshot(const QString& root, FileSystem& files, FolderLock::Mode mode, FolderLock::Folder kind)
    : root_(onDisk(root)), journal_(root_, files) {
    // Before the lock, since a reader may be left without it after a recovery too.
    for (const QString& record : journal_.records()) seen_.files[record] = stampOf(record);
    lock_.emplace(root_, mode, kind);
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
    if (change) return change->bytes.has_value();
    see(path);
    return fileExists(path);
}

QByteArray Snapshot::read(const QString& path) const {
    const FileChange* change = staged(path);
    if (!change) {
        see(path);
        return readFile(path);
    }
    if (!change->bytes) throw Failure("Не найден файл " + shownPath(path) + ".");
    return *change->bytes;
}

QStringList Snapshot::list(const QString& folder) const {
    QStringList names = filesIn(folder);
    if (!lock_->holds()) seen_.listings.try_emplace(folder, names);
    for (const auto& [key, change] : staged_) {
        if (folderOf(key) != keyOf(folder)) continue;
        const QString name = QFileInfo(change.path).fileName();
        names.removeAll(name);
        if (change.bytes) names << name;
    }
    return names;
}

void Snapshot::see(const QString& path) const {
    if (lock_->holds()) return;
    const QString found = onDisk(path);
    if (!seen_.files.contains(found)) seen_.files[found] = stampOf(found);
}

bool Snapshot::stoodStill() const {
    if (lock_->holds()) return true;
    // A writer comes with the lock file, and the last holder removes it only after the commit's last step.
    if (stampOf(joinPath(root_, system_calls::lockFile)) != system_calls::FileStamp{}) return false;
    for (const auto& [path, stamp] : seen_.files) {
        if (!stamp || stampFound(path) != stamp) return false;
    }
    for (const auto& [folder, names] : seen_.listings) {
        if (filesIn(folder) != names) return false;
    }
    return true;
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

void readAsOne(const QString& root, FileSystem& files, FolderLock::Folder kind,
               const std::function<void(const Snapshot&)>& read) {
    const QDeadlineTimer deadline(FolderLock::patience);
    for (;; QThread::msleep(2)) {
        const Snapshot snapshot(root, files, kind);
        std::exception_ptr failure;
        try {
            read(snapshot);
        } catch (const Failure&) {
            failure = std::current_exception();
        }
        if (snapshot.stoodStill()) {
            if (failure) std::rethrow_exception(failure);
            return;
        }
        if (deadline.hasExpired()) FolderLock::failAsHeld(root);
    }
}

void saveFile(const QString& path, QByteArray bytes, FileSystem& files) {
    Transaction transaction(folderOf(path), files);
    transaction.put(path, std::move(bytes));
    transaction.commit();
}

}  // namespace korvint
