#include "platform/files/folder_lock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include "platform/base/failure.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

constexpr std::chrono::seconds patience(5);

}  // namespace

FolderLock::FolderLock(const QString& folder, Mode mode)
    : handle_(system_calls::openLock(QFileInfo(folder).filesystemFilePath(), mode == Mode::Exclusive)) {
    if (handle_ == system_calls::noHandle) {
        const bool readable = QFileInfo(folder).isDir() && QFileInfo(folder).isReadable();
        // A read-only medium that nobody has ever locked has no writers to wait for.
        if (mode == Mode::Shared && readable) return;
        if (readable) throw Failure("Папка " + shownPath(folder) + " недоступна для записи. Проверьте права доступа.");
        throw Failure("Папка " + shownPath(folder) + " недоступна. Проверьте путь и права доступа.");
    }
    const QDeadlineTimer deadline(patience);
    while (!system_calls::tryLock(handle_, mode == Mode::Exclusive)) {
        if (deadline.hasExpired()) {
            system_calls::closeLock(handle_);
            throw Failure("Данные в папке " + shownPath(folder) +
                          " заняты другим рабочим местом. Повторите действие позже.");
        }
        QThread::msleep(2);
    }
}

FolderLock::~FolderLock() {
    if (handle_ != system_calls::noHandle) system_calls::closeLock(handle_);
}

}  // namespace korvint
