#include "platform/files/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint {
namespace {

std::filesystem::path native(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

[[noreturn]] void fail(const QString& verb, const QString& path, const QString& reason) {
    throw Failure("Не удалось " + verb + " " + shownPath(path) + " (" + reason +
                  "). Проверьте свободное место на диске и права доступа.");
}

void check(std::error_code error, const QString& verb, const QString& path) {
    if (error) fail(verb, path, QString::fromLocal8Bit(error.message().c_str()));
}

}  // namespace

void FileSystem::write(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);  // so that a link left under this name is not followed
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (file.error() == QFile::NoError) return;
    }
    fail("записать файл", path, file.errorString());
}

void FileSystem::sync(const QString& path) {
    check(system_calls::sync(native(path)), "записать на диск", path);
}

void FileSystem::replace(const QString& from, const QString& to) {
    if (QFile::exists(to)) QFile::setPermissions(from, QFile::permissions(to));
    check(system_calls::rename(native(from), native(to)), "заменить файл", to);
}

void FileSystem::remove(const QString& path) {
    std::error_code error;
    std::filesystem::remove(native(path), error);
    check(error, "удалить", path);
}

void FileSystem::makeFolder(const QString& path) {
    std::error_code error;
    std::filesystem::create_directory(native(path), error);
    check(error, "создать папку", path);
}

}  // namespace korvint
