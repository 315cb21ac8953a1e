#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/lock_file.h"
#include "platform/files/system_calls_posix.h"

namespace korvint::system_calls {

using posix::kindOfMode;
using posix::takeRightsOfFolder;

namespace {

/// A lock file opened or made, or the error of the call that failed.
struct Opened {
    int file = -1;
    std::error_code error;
};

Opened failed() {
    return {-1, lastError()};
}

/// O_NONBLOCK: a FIFO under the name must not stop the opening. A reader who may not write opens it to read.
Opened openExisting(const std::filesystem::path& path, bool exclusive) {
    const auto open = [&](int access) { return ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); };
    int file = open(O_RDWR);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && !exclusive) file = open(O_RDONLY);
    return file < 0 ? failed() : Opened{file};
}

/// Why the lock file did not open, from the opening's error: the one place that decides it. A file that has gone
/// since is a removal in progress, whatever stands under the name by now. What is no plain file is named by its kind,
/// whatever the opening said of it: a link gives ELOOP, a folder EISDIR and a socket ENXIO.
LockOpening whyNotOpened(const std::filesystem::path& path, std::error_code error) {
    if (error == std::errc::no_such_file_or_directory) return {noHandle, LockRefusal::Vanishing, error};
    if (error.value() == EROFS) return {noHandle, LockRefusal::Folder, error};
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
        return {noHandle, errno == ENOENT ? LockRefusal::Vanishing : LockRefusal::Folder, error};
    }
    if (!S_ISREG(found.st_mode)) return {noHandle, LockRefusal::NotAFile, error, kindOfMode(found.st_mode)};
    return {noHandle, LockRefusal::File, error};
}

/// The opened lock file, unless what opened is no plain file.
LockOpening checked(int file) {
    struct stat opened {};
    if (::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode)) return {file};
    const std::error_code error = lastError();
    ::close(file);
    return {noHandle, LockRefusal::NotAFile, error, kindOfMode(opened.st_mode)};
}

/// The file made under its final name, which shows it for a moment with fewer rights than its folder's: for a file
/// system without hard links, whose rights are those of its mount anyway.
Opened makeLockInPlace(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return failed();
    takeRightsOfFolder(file, path);
    return {file};
}

/// Gives the lock file's name to the open file that `from` names; closes it when it cannot.
Opened nameLock(int file, const std::filesystem::path& from, int flags, const std::filesystem::path& path) {
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), flags) == 0) return {file};
    const Opened failure = failed();
    ::close(file);
    return failure;
}

constexpr std::string_view leftoverPrefix = "korvint.lock.";

/// The name of its own under which this thread makes a lock file where none can be made without a name: the lock
/// file's, its process and its thread. No other living thread can have it, so one that stands is a leftover.
std::filesystem::path ownName(const std::filesystem::path& folder) {
    return folder / (std::string(leftoverPrefix) + std::to_string(::getpid()) + "-" + std::to_string(::gettid()));
}

/// The process that made a lock file under this name of its own, for one that `ownName` gave.
std::optional<pid_t> makerOf(std::string_view name) {
    if (!name.starts_with(leftoverPrefix)) return std::nullopt;
    name.remove_prefix(leftoverPrefix.size());
    const auto number = [](std::string_view digits) {
        pid_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() && value > 0 ? std::optional(value)
                                                                                         : std::nullopt;
    };
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !number(name.substr(dash + 1))) return std::nullopt;
    return number(name.substr(0, dash));
}

/// Where a file cannot be made without a name: one under a name of its own first, which is left if the process is
/// killed before it removes it. A name of its own that another holder took for a leftover and removed is no failure
/// of the folder: the lock file is made and removed by others meanwhile, and the caller tries again.
Opened makeLockByName(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / lockFile;
    const std::filesystem::path own = ownName(folder);
    ::unlink(own.c_str());
    const int file = ::open(own.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return failed();
    takeRightsOfFolder(file, path);
    Opened named = nameLock(file, own, 0, path);
    ::unlink(own.c_str());
    if (named.error == std::errc::no_such_file_or_directory) named.error = std::make_error_code(std::errc::file_exists);
    const bool hasNoHardLinks = named.file < 0 && named.error != std::errc::file_exists;
    return hasNoHardLinks ? makeLockInPlace(path) : named;
}

/// Makes the lock file where none stands, so that it stands under its name only with its final rights: a reader who
/// may not write would be refused one that it opened before. It is made without a name, given its rights, and linked
/// into place. EEXIST when a lock file stands by now, also in a folder that may not be written.
Opened makeLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / lockFile;
    Opened made;
    if (const int file = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); file >= 0) {
        takeRightsOfFolder(file, path);
        // Without /proc, the only other way to name it needs a capability.
        made = nameLock(file, "/proc/self/fd/" + std::to_string(file), AT_SYMLINK_FOLLOW, path);
        if (made.error == std::errc::no_such_file_or_directory) made = makeLockByName(folder);
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        made = makeLockByName(folder);
    } else {
        made = failed();
    }
    struct stat existing {};
    if (made.file < 0 && ::lstat(path.c_str(), &existing) == 0)
        made.error = std::make_error_code(std::errc::file_exists);
    return made;
}

}  // namespace

LockOpening openLock(const std::filesystem::path& folder, bool exclusive, bool /*removable*/) {
    const std::filesystem::path path = folder / lockFile;
    // The lock file that stands is opened, and one is made only where none stands. Where other holders make and
    // remove it all the while, the next try finds it one way or the other.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Opened existing = openExisting(path, exclusive);
        if (existing.file >= 0) return checked(existing.file);
        if (existing.error != std::errc::no_such_file_or_directory) return whyNotOpened(path, existing.error);
        const Opened made = makeLock(folder);
        if (made.file >= 0) return {made.file};
        if (made.error != std::errc::file_exists) return {noHandle, LockRefusal::Folder, made.error};
    }
    return {noHandle, LockRefusal::Vanishing, std::make_error_code(std::errc::no_such_file_or_directory)};
}

void removeLeftovers(const std::filesystem::path& folder) {
    DIR* const listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> maker = makerOf(entry->d_name);
        struct stat found {};
        // Only a plain file, and only one whose maker is gone from this machine.
        if (!maker || ::kill(*maker, 0) == 0 || errno != ESRCH ||
            ::fstatat(::dirfd(listing), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode)) {
            continue;
        }
        ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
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
