/*
 * Turns paths whose letters may differ in case from the names on disk into the names that stand
 * there, and lists and reads files through them. fileExists, folderExists, filesIn and readFile
 * each pass their path through findPath, which climbs to a folder that exists and matches names on
 * the way back down. No state is kept, so each call looks at the disk anew. What goes wrong is
 * thrown as a Failure whose text shows the path.
 */
#include "platform/files/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/failure.h"
#include "platform/files/lock_file.h"
#include "platform/files/system_calls.h"

namespace korvint {
namespace {

/// A folder that we may not look into must not pass for an empty one.
QStringList entriesOf(const QString& folder, QDir::Filters kinds) {
    const QFileInfo info(folder);
    // A missing folder counts as empty, which lets findPath resolve paths that do not exist yet.
    if (!info.isDir()) return {};
    if (!info.isReadable()) throw Failure("Нет доступа к папке " + shownPath(folder) + ". Проверьте права доступа.");
    return QDir(folder).entryList(kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// A file built into the program.
QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure("Не найден файл " + shownPath(path) + ". Проверьте путь или восстановите файл из копии.");
    }
    return file.readAll();
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
    return QDir::cleanPath(folder + '/' + name);
}

QString folderOf(const QString& path) {
    return QFileInfo(path).path();
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString withClosingSeparator(const QString& folder) {
    // Stripping first leaves exactly one separator at the end: the root "/" becomes empty here and
    // "/" again below.
    QString path = shownPath(folder);
    while (path.endsWith(QDir::separator())) path.chop(1);
    return path + QDir::separator();
}

// With /data/maps/a.txt on disk, /data/Maps/A.TXT climbs to /data, matches "maps" there, then
// "a.txt" in it.
QString findPath(const QString& path) {
    const QFileInfo wanted(QDir::cleanPath(path));
    // Ends the recursion: a root has no file name, and "." is its own folder.
    if (wanted.fileName().isEmpty() || wanted.path() == wanted.filePath()) return wanted.filePath();
    if (wanted.exists()) {
        const QString stored =
            QString::fromStdU16String(system_calls::storedName(wanted.filesystemFilePath()).u16string());
        return stored == wanted.fileName() ? wanted.filePath() : joinPath(wanted.path(), stored);
    }

    const QString folder = findPath(wanted.path());
    for (const QString& name : entriesOf(folder, QDir::AllEntries)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0) return joinPath(folder, name);
    }
    // Nothing matches, so the name stays as asked, under the folder as found.
    return joinPath(folder, wanted.fileName());
}

bool fileExists(const QString& path) {
    // Throws instead of answering false when a folder that must be searched may not be read.
    return QFileInfo(findPath(path)).isFile();
}

bool folderExists(const QString& path) {
    return QFileInfo(findPath(path)).isDir();
}

QStringList filesIn(const QString& folder) {
    QStringList names = entriesOf(findPath(folder), QDir::Files);
    // The file of a folder's lock is no part of what the folder holds.
    names.removeIf([](const QString& name) { return name.compare(system_calls::lockFile, Qt::CaseInsensitive) == 0; });
    return names;
}

// Comes before the reading because opening a pipe can wait for a writer without end.
void expectPlainFile(const QString& path) {
    switch (system_calls::kindOf(QFileInfo(findPath(path)).filesystemFilePath(), true)) {
        case system_calls::FileKind::Missing:
            throw Failure("Не найден файл " + shownPath(path) + ". Проверьте путь или восстановите файл из копии.");
        case system_calls::FileKind::Pipe:
            throw Failure("Вместо файла " + shownPath(path) +
                          " стоит именованный канал. Удалите его и восстановите файл из копии.");
        case system_calls::FileKind::Device:
            throw Failure("Вместо файла " + shownPath(path) +
                          " стоит устройство. Удалите его и восстановите файл из копии.");
        default: return;
    }
}

QByteArray readFile(const QString& path) {
    // Resource paths exist only inside Qt, so the system calls below could not open them.
    if (path.startsWith(":/")) return readResource(path);
    expectPlainFile(path);
    std::string bytes;
    if (const std::error_code error = system_calls::readPlain(QFileInfo(findPath(path)).filesystemFilePath(), bytes)) {
        throw Failure("Не удалось прочитать файл " + shownPath(path) + " (" +
                      QString::fromLocal8Bit(error.message().c_str()) + "). Проверьте диск и права доступа.");
    }
    return QByteArray::fromStdString(bytes);
}

}  // namespace korvint
