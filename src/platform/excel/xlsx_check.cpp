/*
 * Reads each part of a zip archive to its end and looks there for the closing tag of the element
 * that opened it. The walk stops at the first part that fails, so only reaching the end of the
 * list counts as success.
 */
#include "platform/excel/xlsx_check.h"

#include <unzip.h>

#include <QXmlStreamReader>

#include <memory>

#include "platform/files/zip_access.h"

namespace korvint::excel {
namespace {

bool isWholePart(unzFile archive) {
    constexpr int longestEnding = 64;
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    QByteArray block(zip::blockSize, '\0'), beginning, ending;
    for (int size; (size = unzReadCurrentFile(archive, block.data(), zip::blockSize)) > 0;) {
        if (beginning.isEmpty()) beginning = block.first(size);
        // The tail is carried across blocks, so a closing tag split between two reads is still
        // seen whole.
        ending = (ending + block.first(size)).right(longestEnding);
    }
    QXmlStreamReader root(beginning);
    // Closing also reports a wrong checksum once the part was read through.
    return unzCloseCurrentFile(archive) == UNZ_OK && root.readNextStartElement() &&
           ending.trimmed().endsWith("</" + root.qualifiedName().toUtf8() + '>');
}

}  // namespace

bool hasWholeParts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    zlib_filefunc64_def access = zip::accessTo(file);
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen2_64("", &access), unzClose);
    int step = unzGoToFirstFile(archive.get());
    while (step == UNZ_OK && isWholePart(archive.get())) step = unzGoToNextFile(archive.get());
    return step == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace korvint::excel
