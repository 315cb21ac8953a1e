/*
 * Builds a ZIP archive through minizip on top of a `PartialFile`. The constructor starts the
 * archive, each `add` writes one complete entry, and `finish` writes the archive's directory
 * before the file takes its place. `check` turns a failure of minizip or of the file into the
 * exception that `file_` throws.
 */
#include "exchange/zip/writer.h"

#include <QDateTime>

#include <utility>

#include "platform/base/code_page.h"
#include "platform/base/failure.h"
#include "platform/files/zip_access.h"

namespace korvint::zip {
namespace {

// An empty block means the end of the source; a negative count is a failed read and throws.
QByteArray nextBlock(QIODevice& source, const QString& name) {
    QByteArray block(blockSize, Qt::Uninitialized);
    const qint64 size = source.read(block.data(), block.size());
    if (size < 0) {
        throw Failure("Не удалось прочитать файл " + name + " (" + source.errorString() +
                      "). Проверьте путь и права доступа.");
    }
    block.truncate(size);
    return block;
}

/// The local time of writing, which archivers show as the entry's date; without it they show a month 0 of 1980.
zip_fileinfo stampedNow() {
    const QDateTime now = QDateTime::currentDateTime();
    zip_fileinfo info{};
    // minizip counts months from 0, so March is 2, but takes the year in full.
    info.tmz_date = {.tm_sec = static_cast<uInt>(now.time().second()),
                     .tm_min = static_cast<uInt>(now.time().minute()),
                     .tm_hour = static_cast<uInt>(now.time().hour()),
                     .tm_mday = static_cast<uInt>(now.date().day()),
                     .tm_mon = static_cast<uInt>(now.date().month() - 1),
                     .tm_year = static_cast<uInt>(now.date().year())};
    return info;
}

}  // namespace

Writer::Writer(const QString& path, FileSystem& files) : file_(path, files) {
    zlib_filefunc64_def access = accessTo(file_);
    handle_ = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &access);
}

// Reached with a handle when `finish` was not called: closing releases minizip's state while
// `file_`, destroyed afterwards, still exists.
Writer::~Writer() {
    if (handle_) zipClose(handle_, "");
}

void Writer::add(const QString& name, QIODevice& source) {
    // Encoding comes first, so a name that code page 866 lacks throws before an entry is begun.
    const std::optional stored = encode(name, CodePage::Dos866);
    if (!stored) throw Failure("Имя файла " + name + " нельзя записать в ZIP-файл. Переименуйте файл.");
    const zip_fileinfo stamp = stampedNow();
    check(zipOpenNewFileInZip(handle_, stored->c_str(), &stamp, nullptr, 0, nullptr, 0, "", Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION));
    for (QByteArray block; !(block = nextBlock(source, name)).isEmpty();) {
        check(zipWriteInFileInZip(handle_, block.constData(), block.size()));
    }
    check(zipCloseFileInZip(handle_));
}

void Writer::finish() {
    // The handle is cleared before `check` can throw, or the destructor would close it a second
    // time.
    check(zipClose(std::exchange(handle_, nullptr), ""));
    file_.finish();
}

void Writer::check(int result) const {
    if (result != ZIP_OK || file_.error() != QFile::NoError) file_.fail();
}

}  // namespace korvint::zip
