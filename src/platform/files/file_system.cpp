/*
 * Carries out changes to the disk through the system calls and turns their error codes into a
 * `Failure` with a message for the user. The operations pass their result through `check`, which
 * returns on success and otherwise throws by way of `failToChange`. That function words a full
 * disk differently from other causes.
 */
#include "platform/files/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <filesystem>

#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint {
namespace {

std::filesystem::path native(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

/// The disk that holds the file, or would hold it.
QStorageInfo diskOf(const QString& path) {
    QString existing = path;
    while (!QFileInfo::exists(existing) && folderOf(existing) != existing) existing = folderOf(existing);
    return QStorageInfo(existing);
}

void check(std::error_code error, const QString& verb, const QString& path) {
    if (error)
        failToChange(verb, path, QString::fromLocal8Bit(error.message().c_str()), system_calls::isDiskFull(error));
}

}  // namespace

void FileSystem::write(const QString& path, const QByteArray& bytes) {
    system_calls::remove(native(path));  // so that a link left under this name is not followed
    check(system_calls::writeNew(native(path), {bytes.constData(), static_cast<std::size_t>(bytes.size())}),
          "записать файл", path);
}

void FileSystem::sync(const QString& path) {
    check(system_calls::sync(native(path)), "записать на диск", path);
}

void FileSystem::replace(const QString& from, const QString& to) {
    // Done before the renaming, so that the new file already has these permissions when it appears
    // under the name `to`.
    if (QFile::exists(to)) QFile::setPermissions(from, QFile::permissions(to));
    check(system_calls::rename(native(from), native(to)), "заменить файл", to);
}

void FileSystem::remove(const QString& path) {
    check(system_calls::remove(native(path)), "удалить", path);
}

void FileSystem::makeFolder(const QString& path) {
    check(system_calls::makeFolder(native(path)), "создать папку", path);
}

bool foundDiskFull() {
    // Reads the error state left by the last system call, so nothing may run between that call and
    // this one.
    return system_calls::isDiskFull(system_calls::lastError());
}

bool writeWhole(const char* data, qint64 size, const std::function<qint64(const char*, qint64)>& write) {
    for (qint64 written = 0, more = 0; written < size; written += more) {
        // Zero counts as failure too, or the loop would never advance. With 100 bytes of which the
        // first call takes 60, the second is offered 40 from offset 60. A `size` of 0 succeeds
        // without a call.
        if ((more = write(data + written, size - written)) <= 0) return false;
    }
    return true;
}

void failToChange(const QString& verb, const QString& path, const QString& reason, bool isDiskFull) {
    if (isDiskFull) {
        // On Windows the folder on which a disk is mounted comes with a closing separator.
        const QString disk = QDir::cleanPath(diskOf(path).rootPath());
        throw Failure("Не удалось " + verb + " " + shownPath(path) + ": на диске " + shownPath(disk) +
                      " нет свободного места. Освободите место на диске и повторите действие.");
    }
    // `reason` appears only here; the message for a full disk leaves it out.
    throw Failure("Не удалось " + verb + " " + shownPath(path) + " (" + reason +
                  "). Проверьте свободное место на диске и права доступа.");
}

}  // namespace korvint
