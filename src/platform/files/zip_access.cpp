/*
 * Lets minizip work on an open QFile through a table of callbacks. The address of the file goes in
 * as the opaque pointer, comes back from the open callback as the stream, and is cast back to the
 * file by the others, so the file must outlive the archive handle.
 */
#include "platform/files/zip_access.h"

#include <algorithm>

namespace korvint::zip {
namespace {

QFile& fileOf(voidpf stream) {
    return *static_cast<QFile*>(stream);
}

uLong readFrom(voidpf, voidpf stream, void* buffer, uLong size) {
    // QFile answers -1 on failure, which the unsigned result would turn into a huge count; 0 reads
    // as a short transfer instead.
    return std::max<qint64>(0, fileOf(stream).read(static_cast<char*>(buffer), size));
}

uLong writeTo(voidpf, voidpf stream, const void* buffer, uLong size) {
    return std::max<qint64>(0, fileOf(stream).write(static_cast<const char*>(buffer), size));
}

long seekIn(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    QFile& file = fileOf(stream);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += file.pos();
    if (origin == ZLIB_FILEFUNC_SEEK_END) offset += file.size();
    return file.seek(static_cast<qint64>(offset)) ? 0 : -1;
}

}  // namespace

zlib_filefunc64_def accessTo(QFile& file) {
    // Opening ignores the name and the mode and hands out no stream when the file is closed.
    return {
        .zopen64_file = [](voidpf opaque, const void*, int) { return fileOf(opaque).isOpen() ? opaque : nullptr; },
        .zread_file = readFrom,
        .zwrite_file = writeTo,
        .ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return fileOf(stream).pos(); },
        .zseek64_file = seekIn,
        .zclose_file = [](voidpf, voidpf) { return 0; },
        .zerror_file = [](voidpf, voidpf stream) -> int { return fileOf(stream).error(); },
        .opaque = &file,
    };
}

}  // namespace korvint::zip
