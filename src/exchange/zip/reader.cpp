/*
 * Lists and extracts the entries of a ZIP archive through minizip, and throws a `Failure` naming
 * the archive when it is damaged or beyond the limits. The constructor opens the archive and
 * leaves `isOpen` false for another format. `entries` walks the directory and records where each
 * entry stands; `extract` goes back to that place. Both move the one cursor inside `handle_`, so a
 * reader serves one call at a time.
 */
#include "exchange/zip/reader.h"

#include <unzip.h>

#include "exchange/zip/entry_names.h"
#include "exchange/zip/partial_file.h"
#include "platform/base/code_page.h"
#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/files/zip_access.h"

namespace korvint::zip {
namespace {

/// An archive without entries begins with its closing record; minizip does not open one.
constexpr auto closingRecord = "PK\5\6";

/// Names are in code page 866 unless they are flagged as UTF-8, which archivers on Unix use even without the flag.
QString decodeName(const std::string& name, const unz_file_info64& info) {
    constexpr uLong utf8Flag = 1 << 11;
    constexpr uLong unixHost = 3;
    const bool mayBeUtf8 = info.flag & utf8Flag || info.version >> 8 == unixHost;
    // Cyrillic text in code page 866 is seldom valid UTF-8, so a misleading flag or host is caught
    // here. Plain ASCII decodes the same either way.
    const bool isUtf8 = mayBeUtf8 && QByteArrayView(name).isValidUtf8();
    return isUtf8 ? QString::fromStdString(name) : decode(name, CodePage::Dos866);
}

}  // namespace

Reader::Reader(const QString& path) : file_(findPath(path)), handle_(nullptr, unzClose) {
    expectPlainFile(path);
    if (!file_.open(QIODevice::ReadOnly)) {
        throw Failure("Не удалось прочитать файл " + shownPath(path) + " (" + file_.errorString() +
                      "). Проверьте диск и права доступа.");
    }
    // `peek` leaves the position at the start of the file. A file shorter than four bytes gives a
    // shorter block, which compares unequal.
    isEmpty_ = file_.peek(4) == closingRecord;
    zlib_filefunc64_def access = accessTo(file_);
    if (!isEmpty_) handle_.reset(unzOpen2_64("", &access));
}

std::vector<Reader::Entry> Reader::entries() {
    std::vector<Entry> usable;
    if (isEmpty_) return usable;
    std::uint64_t room = mostBytes;
    for (int step = unzGoToFirstFile(handle_.get()); step != UNZ_END_OF_LIST_OF_FILE;
         step = unzGoToNextFile(handle_.get())) {
        check(step == UNZ_OK);
        const Entry entry = currentEntry();
        // Counting down avoids a sum that could overflow: after 500 MiB, 12 MiB of room remain and
        // an entry of 13 MiB is refused. Numbers start at 0, so 999 is the last one accepted.
        // Entries without a usable name count too.
        if (entry.size > room || entry.number >= mostEntries) refuse("слишком велик для отчетности");
        room -= entry.size;
        if (!entry.name.isEmpty()) usable.push_back(entry);
    }
    return usable;
}

Reader::Entry Reader::currentEntry() {
    unz_file_info64 info;
    unz64_file_pos place;
    std::string name(1024, '\0');
    check(unzGetCurrentFileInfo64(handle_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK);
    check(unzGetFilePos64(handle_.get(), &place) == UNZ_OK);
    // `substr` stops at the 1024 bytes of the buffer even when the archive states a longer name.
    const QString stored = decodeName(name.substr(0, info.size_filename), info);
    return {extractedName(stored), info.uncompressed_size, place.pos_in_zip_directory, place.num_of_file};
}

void Reader::extract(const Entry& entry, const QString& path, FileSystem& files) {
    const unz64_file_pos place{entry.directoryOffset, entry.number};
    int method = 0;
    check(unzGoToFilePos64(handle_.get(), &place) == UNZ_OK);
    check(unzOpenCurrentFile2(handle_.get(), &method, nullptr, 0) == UNZ_OK);
    if (method == Z_BZIP2ED) refuse("сжат неизвестным способом");  // minizip would hand it over packed and unchecked
    PartialFile target(path, files);
    if (!target.isOpen()) target.fail();

    // minizip gives no more than the stated size, and tests the checksum only when it has given all of it.
    QByteArray block(blockSize, Qt::Uninitialized);
    while (!unzeof(handle_.get())) {
        const int size = unzReadCurrentFile(handle_.get(), block.data(), blockSize);
        // Reading 0 bytes before the end counts as damage too; if accepted, it would repeat the
        // loop forever. An entry of size 0 skips the loop.
        check(size > 0);
        if (target.write(block.constData(), size) != size) target.fail();
    }
    // minizip reports a wrong checksum on closing, so `finish` has to wait for this result.
    check(unzCloseCurrentFile(handle_.get()) == UNZ_OK);
    target.finish();
}

void Reader::check(bool isSound) const {
    if (!isSound) refuse("поврежден");
}

void Reader::refuse(const QString& fault) const {
    throw Failure("ZIP-файл " + shownPath(file_.fileName()) + ' ' + fault + ". Попросите прислать его заново.");
}

}  // namespace korvint::zip
