#include "platform/files/folder_lock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include "platform/base/failure.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

using system_calls::LockRefusal;
using system_calls::LockTaking;

std::filesystem::path native(const QString& folder) {
    return QFileInfo(folder).filesystemFilePath();
}

QString lockPath(const QString& folder) {
    return shownPath(joinPath(folder, system_calls::lockFile));
}

QString reasonOf(std::error_code error) {
    return QString::fromLocal8Bit(error.message().c_str());
}

[[noreturn]] void failAsUnreachable(const QString& folder) {
    if (QFileInfo(folder).isDir() && QFileInfo(folder).isReadable()) {
        throw Failure("Папка " + shownPath(folder) + " недоступна для записи. Проверьте права доступа.");
    }
    throw Failure("Папка " + shownPath(folder) + " недоступна. Проверьте путь и права доступа.");
}

QString nameOf(system_calls::FileKind kind) {
    switch (kind) {
        case system_calls::FileKind::Link: return "ссылка";
        case system_calls::FileKind::Folder: return "папка";
        case system_calls::FileKind::Pipe: return "канал или сокет";
        case system_calls::FileKind::Device: return "устройство";
        default: return "ссылка или особый файл";
    }
}

/// Whose the folder's lock file is, to stand after its name.
QString ownedBy(const QString& folder) {
    const std::string owner = system_calls::ownerOf(native(joinPath(folder, system_calls::lockFile)));
    return owner.empty() ? QString() : " (владелец — " + QString::fromStdString(owner) + ")";
}

/// Fails for a lock file that cannot be used; returns when there is none and none can be made, where a reader reads
/// without a lock.
void refuse(const QString& folder, FolderLock::Mode mode, const system_calls::LockOpening& opening) {
    switch (opening.refusal) {
        case LockRefusal::NotAFile:
            throw Failure("Файл блокировки " + lockPath(folder) + " не является обычным файлом: это " +
                          nameOf(opening.kind) + ". Ничего не изменено. Удалите " + lockPath(folder) +
                          " и повторите действие.");
        case LockRefusal::File:
            // What the folder allows does not matter to a reader, who needs only to read the lock file.
            if (mode == FolderLock::Mode::Shared) {
                throw Failure("Нет права чтения файла блокировки " + lockPath(folder) + ownedBy(folder) +
                              ". Разрешите чтение и запись в него всем пользователям папки.");
            }
            if (!QFileInfo(folder).isWritable()) failAsUnreachable(folder);
            throw Failure("Нет права записи в файл блокировки " + lockPath(folder) + ownedBy(folder) +
                          ". Разрешите запись в него всем пользователям папки.");
        case LockRefusal::Folder:
            if (system_calls::isDiskFull(opening.error)) {
                failToChange("создать файл", lockPath(folder), reasonOf(opening.error), true);
            }
            // A read-only medium that nobody has ever locked has no writers to wait for.
            if (mode == FolderLock::Mode::Shared && QFileInfo(folder).isDir() && QFileInfo(folder).isReadable()) return;
            failAsUnreachable(folder);
        case LockRefusal::None:
        case LockRefusal::Vanishing: break;
    }
}

}  // namespace

void FolderLock::failAsHeld(const QString& folder) {
    throw Failure("Данные в папке " + shownPath(folder) + " заняты другим рабочим местом. Повторите действие позже.");
}

FolderLock::FolderLock(const QString& folder, Mode mode, Folder kind) : folder_(folder), mode_(mode), kind_(kind) {
    const QDeadlineTimer deadline(patience);
    for (;; QThread::msleep(2)) {
        const system_calls::LockOpening opening =
            system_calls::openLock(native(folder), mode == Mode::Exclusive, kind == Folder::OneExchange);
        if (opening.handle != system_calls::noHandle) {
            if (take(opening.handle, deadline)) {
                handle_ = opening.handle;
                if (mode == Mode::Exclusive) system_calls::removeLeftovers(native(folder));
                return;
            }
            system_calls::closeLock(opening.handle);
        } else if (!isPassing(opening, deadline)) {
            refuse(folder, mode, opening);
            return;
        } else if (deadline.hasExpired()) {
            // A lock file that stayed out of reach all the while is named for what it is.
            if (opening.refusal != LockRefusal::Vanishing) refuse(folder, mode, opening);
            failAsHeld(folder);
        }
    }
}

bool FolderLock::isPassing(const system_calls::LockOpening& opening, const QDeadlineTimer& deadline) const {
    // The last holder of an exchange folder's lock file removes it: one that this user may not use, as another's in
    // a folder where nobody may change another's files, is waited for as long as the lock's patience.
    return opening.refusal == LockRefusal::Vanishing ||
           (opening.refusal == LockRefusal::File && kind_ == Folder::OneExchange && !deadline.hasExpired());
}

bool FolderLock::take(system_calls::Handle handle, const QDeadlineTimer& deadline) const {
    for (std::error_code error;; QThread::msleep(2)) {
        switch (system_calls::tryLock(handle, mode_ == Mode::Exclusive, error)) {
            case LockTaking::Taken:
                // Its last holder may have removed it between our opening and our lock. Any folder may be named
                // for an exchange, whose holders remove the lock file, so a lasting folder's holder checks it too.
                return system_calls::isNamedLock(handle, native(folder_));
            case LockTaking::Refused:
                system_calls::closeLock(handle);
                throw Failure("Система не дает заблокировать файл " + lockPath(folder_) + " (" + reasonOf(error) +
                              "). Проверьте, что диск с папкой " + shownPath(folder_) +
                              " поддерживает блокировку файлов, и повторите действие.");
            case LockTaking::Held:
                if (!deadline.hasExpired()) break;
                system_calls::closeLock(handle);
                failAsHeld(folder_);
        }
    }
}

void FolderLock::letGo() {
    const std::filesystem::path folder = native(folder_);
    std::error_code error;
    // A reader is the last when it can take the lock alone once it has let go of its own.
    if (mode_ == Mode::Shared) system_calls::unlock(handle_);
    const bool isAlone = mode_ == Mode::Exclusive || system_calls::tryLock(handle_, true, error) == LockTaking::Taken;
    if (isAlone && system_calls::isNamedLock(handle_, folder)) system_calls::removeLock(handle_, folder);
}

FolderLock::~FolderLock() {
    if (handle_ == system_calls::noHandle) return;
    if (kind_ == Folder::OneExchange) letGo();
    system_calls::closeLock(handle_);
}

}  // namespace korvint
