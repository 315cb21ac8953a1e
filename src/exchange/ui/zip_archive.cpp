/*
 * Wraps the ZIP writer and reader with messages and overwrite questions. Packing goes through
 * zipopen, then zipfile for the entries, then zipclose; writer_ is set only while an archive is
 * open, and adding without one is refused. Unpacking uses none of that state.
 */
#include "exchange/ui/zip_archive.h"

#include <QBuffer>
#include <QFileInfo>

#include "exchange/zip/reader.h"
#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

using forms::Answer;

constexpr auto alertheader = "Ulpaks";
constexpr auto noSource = "Не указан файл для сжатия!";
constexpr auto noArchive = "Не открыт Zip-файл!";

// Returns false in every case, so a caller can report and return in one statement.
bool refuse(const QString& reason) {
    forms::showError(reason, alertheader);
    return false;
}

/// Yes without a question when there is no such file.
Answer mayWrite(const QString& path, const QString& question) {
    if (!fileExists(path)) return Answer::Yes;
    return forms::warnOrCancel("Файл " + shownPath(path) + question, alertheader, Answer::Yes);
}

}  // namespace

bool ulpaks::zipopen(const QString& zipfilename, Existing existing) {
    if (zipfilename.isEmpty()) return refuse("Не указан путь для распаковки!");
    if (existing == Existing::Ask &&
        mayWrite(zipfilename, " уже существует!\nПерезаписать существующий файл?") != Answer::Yes) {
        return false;
    }
    // An archive still open is finished here, after the checks above, so a declined question
    // leaves it open.
    zipclose();
    auto writer = std::make_unique<zip::Writer>(zipfilename, files_);
    if (!writer->isOpen()) return refuse("Ошибка создания ZIP-файла!");
    // Taken over only once it has opened; after a refusal above, writer_ stays empty and zipfile
    // refuses to add.
    writer_ = std::move(writer);
    return true;
}

bool ulpaks::zipfile(const QString& source) {
    if (source.isEmpty()) return refuse(noSource);
    QFile file(findPath(source));
    file.open(QIODevice::ReadOnly);  // the writer reports a source that it cannot read
    return add(QFileInfo(source).fileName(), file);
}

bool ulpaks::zipfile(const QString& name, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return add(name, buffer);
}

bool ulpaks::add(const QString& name, QIODevice& source) {
    if (!writer_) return refuse(noArchive);
    std::unique_ptr writer = std::move(writer_);  // a failure takes the unfinished archive with it
    writer->add(name, source);
    writer_ = std::move(writer);
    return true;
}

void ulpaks::zipclose() {
    // Moving out empties writer_ first, so a second call does nothing and a finish that throws
    // leaves no archive open.
    if (const std::unique_ptr writer = std::move(writer_)) writer->finish();
}

bool ulpaks::ziponefile(const QString& source, QString zipfilename) {
    if (source.isEmpty()) return refuse(noSource);
    // Drops only the last extension: data.tar.gz gives data.tar.zip in the same folder.
    if (zipfilename.isEmpty()) zipfilename = joinPath(folderOf(source), QFileInfo(source).completeBaseName() + ".zip");
    if (!zipopen(zipfilename)) return refuse(noArchive);
    zipfile(source);
    zipclose();
    return true;
}

bool ulpaks::unzip(const QString& archive, QString folder) {
    if (archive.isEmpty()) return refuse("Не указано имя файла для распаковки!");
    if (!fileExists(archive)) return refuse("Файл " + shownPath(archive) + "\nне существует!");
    // A folder that is empty or only spaces means the archive's own.
    folder = findPath(folder.trimmed().isEmpty() ? folderOf(archive) : folder.trimmed());
    if (!folderExists(folder)) files_.makeFolder(folder);

    zip::Reader reader(archive);
    if (!reader.isOpen()) return refuse("Файл " + shownPath(archive) + "\nне является ZIP-файлом, или поврежден.");
    for (const zip::Reader::Entry& entry : reader.entries()) {
        const QString path = joinPath(folder, entry.name);
        const Answer answer =
            mayWrite(path, " уже существует\nЗаменить его файлом из архива " + shownPath(archive) + "?");
        // Cancel ends the loop and keeps what was extracted before; any other answer but Yes skips
        // this entry alone.
        if (answer == Answer::Cancel) break;
        if (answer == Answer::Yes) reader.extract(entry, path, files_);
    }
    return true;
}

}  // namespace korvint
