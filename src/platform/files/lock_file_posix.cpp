#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/lock_file.h"
#include "platform/files/system_calls_posix.h"

namespace korvint::system_calls {

using posix::kindOfMode;
using posix::takeRightsOfFolder;

namespace {

LockOpening refused(LockRefusal refusal) {
    return {noHandle, refusal, lastError()};
}

/// O_NONBLOCK: a FIFO under the name must not stop the opening.
int openExisting(const std::filesystem::path& path, int access) {
    return ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

/// Why the lock file that stands under the name did not open. What is no plain file is named by its kind, whatever
/// the opening said of it: a link gives ELOOP, a folder EISDIR and a socket ENXIO.
LockOpening whyNotOpened(const std::filesystem::path& path) {
    const std::error_code error = lastError();
    if (error.value() == EROFS) return {noHandle, LockRefusal::Folder, error};
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
        return {noHandle, errno == ENOENT ? LockRefusal::Vanishing : LockRefusal::File, error};
    }
    if (!S_ISREG(found.st_mode)) return {noHandle, LockRefusal::NotAFile, error, kindOfMode(found.st_mode)};
    return {noHandle, LockRefusal::File, error};
}

LockOpening openExistingLock(const std::filesystem::path& path, bool exclusive) {
    int file = openExisting(path, O_RDWR);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && !exclusive) {
        file = openExisting(path, O_RDONLY);
    }
    if (file < 0) return whyNotOpened(path);
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(file);
        return {noHandle, LockRefusal::NotAFile, {}, kindOfMode(opened.st_mode)};
    }
    return {file};
}

/// The file made under its final name, which shows it for a moment with fewer rights than its folder's: for a file
/// system without hard links, whose rights are those of its mount anyway.
int makeLockInPlace(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0) takeRightsOfFolder(file, path);
    return file;
}

/// Gives the lock file's name to the open file that `from` names; closes it and leaves `errno` when it cannot.
int nameLock(int file, const std::filesystem::path& from, int flags, const std::filesystem::path& path) {
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), flags) == 0) return file;
    const int error = errno;
    ::close(file);
    errno = error;
    return -1;
}

/// Where a file cannot be made without a name: one under a name of its own first, which is left if the process is
/// killed before it removes it.
int makeLockByName(const std::filesystem::path& path) {
    const std::filesystem::path own =
        path.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(::gettid());
    int file = ::open(own.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return -1;
    takeRightsOfFolder(file, path);
    file = nameLock(file, own, 0, path);
    const int error = errno;
    ::unlink(own.c_str());
    errno = error;
    return file < 0 && error != EEXIST ? makeLockInPlace(path) : file;
}

/// Makes the lock file so that it stands under its name only with its final rights: a reader who may not write would
/// be refused one that it opened before. It is made without a name, given its rights, and linked into place. -1 with
/// `errno` EEXIST when the name is taken, also in a folder that may not be written.
int makeLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / lockFile;
    int file = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file >= 0) {
        takeRightsOfFolder(file, path);
        // Without /proc, the only other way to name it needs a capability.
        file = nameLock(file, "/proc/self/fd/" + std::to_string(file), AT_SYMLINK_FOLLOW, path);
        if (file < 0 && errno == ENOENT) file = makeLockByName(path);
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        file = makeLockByName(path);
    }
    const int error = errno;
    struct stat existing {};
    if (file < 0) errno = error != EEXIST && ::lstat(path.c_str(), &existing) == 0 ? EEXIST : error;
    return file;
}

}  // namespace

LockOpening openLock(const std::filesystem::path& folder, bool exclusive, bool /*removable*/) {
    const std::filesystem::path path = folder / lockFile;
    int file = makeLock(folder);
    if (file >= 0) return {file};
    if (errno != EEXIST) return refused(LockRefusal::Folder);
    return openExistingLock(path, exclusive);
}

namespace {

/// A lock of the open file, not of the process: closing another descriptor of the file does not drop it, and two
/// holders in one process exclude each other. It meets the classic locks that Wine takes for Windows programs.
bool lockFirstByte(Handle handle, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
    return ::fcntl(static_cast<int>(handle), F_OFD_SETLK, &range) == 0;
}

}  // namespace

LockTaking tryLock(Handle handle, bool exclusive, std::error_code& error) {
    if (lockFirstByte(handle, exclusive ? F_WRLCK : F_RDLCK)) return LockTaking::Taken;
    if (errno == EAGAIN || errno == EACCES) return LockTaking::Held;
    error = lastError();
    return LockTaking::Refused;
}

void unlock(Handle handle) {
    lockFirstByte(handle, F_UNLCK);
}

bool isNamedLock(Handle handle, const std::filesystem::path& folder) {
    struct stat held {};
    struct stat named {};
    return ::fstat(static_cast<int>(handle), &held) == 0 && ::lstat((folder / lockFile).c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void removeLock(Handle /*handle*/, const std::filesystem::path& folder) {
    ::unlink((folder / lockFile).c_str());  // one that stays is taken up again by the next holder
}

void closeLock(Handle handle) {
    unlock(handle);  // a child that is just starting shares the descriptor until it runs its program
    ::close(static_cast<int>(handle));
}

}  // namespace korvint::system_calls
