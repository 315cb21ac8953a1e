/*
 * Carries out the file calls of `system_calls.h` with POSIX calls on paths and short-lived
 * descriptors, and leaves a few to `std::filesystem`. No state is kept between calls; a failure
 * passes through `errno`, so `lastError` is asked before a later call, even `close`, can overwrite
 * it. New files and folders start with rights for their owner alone and are then opened up,
 * through a descriptor, to what `rightsOfFolder` reads from the parent. `kindOf` and `readPlain`
 * share `posix::kindOfMode` for telling what a mode stands for.
 */
#include "platform/files/system_calls_posix.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/files/system_calls.h"

namespace korvint::system_calls {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

namespace {

/// The rights of the folder that holds the path; none when the system does not say. Where the sticky bit keeps users
/// from replacing each other's files, nobody gets the right to write another's.
mode_t rightsOfFolder(const std::filesystem::path& path) {
    struct stat folder {};
    const std::filesystem::path named = path.has_filename() ? path : path.parent_path();  // "folder/" names folder
    const std::filesystem::path parent = named.parent_path().empty() ? "." : named.parent_path();
    if (::stat(parent.c_str(), &folder) != 0) return 0;
    const mode_t rights = folder.st_mode & 0777;
    // A folder of mode 1777 gives 0755 instead of 0777, so that a new file in it gets 0755 & 0666
    // = 0644.
    return (folder.st_mode & S_ISVTX) ? rights & ~(S_IWGRP | S_IWOTH) : rights;
}

}  // namespace

void posix::takeRightsOfFolder(int file, const std::filesystem::path& path) {
    // The mask drops the search bits, which on a file would mean execution: a folder of 0750 gives
    // 0640. With 0 the file keeps the rights it was created with, 0600 from `writeNew`; a failed
    // `fchmod` is passed over and leaves them too.
    if (const mode_t rights = rightsOfFolder(path) & 0666) ::fchmod(file, rights);
}

std::error_code writeNew(const std::filesystem::path& path, std::string_view bytes) {
    // O_EXCL makes the check of the name and the creation one step, and takes even a link that
    // leads nowhere for a taken name.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return lastError();
    posix::takeRightsOfFolder(file, path);
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // After EINTR nothing is taken off `bytes` and the loop tries again. A write may also take
        // just a part: of 10 bytes with 4 written, 6 are left for the next round.
        if (written < 0 && errno != EINTR) {
            error = lastError();
        } else if (written == 0) {
            error = std::make_error_code(std::errc::no_space_on_device);
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

std::error_code makeFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) != 0) {
        const std::error_code error = lastError();
        struct stat existing {};
        // `stat` follows links, so a link to a folder passes as one, while a plain file under the
        // name leaves EEXIST as the error. A folder found here keeps the rights it has.
        const bool isFolder = errno == EEXIST && ::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode);
        return isFolder ? std::error_code() : error;
    }
    return takeRightsOfParent(path);
}

std::error_code takeRightsOfParent(const std::filesystem::path& path) {
    // O_NOFOLLOW and O_DIRECTORY refuse a link or a file that has come under the name since, whose
    // rights would otherwise be changed.
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return lastError();
    struct stat made {};
    // The set-group-ID bit that it took from its parent stays.
    const bool changed =
        ::fstat(folder, &made) == 0 && ::fchmod(folder, rightsOfFolder(path) | (made.st_mode & S_ISGID)) == 0;
    const std::error_code error = changed ? std::error_code() : lastError();
    ::close(folder);
    return error;
}

std::filesystem::path storedName(const std::filesystem::path& path) {
    return path.filename();
}

std::uintmax_t linkCount(const std::filesystem::path& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return 0;
    return file.st_nlink;
}

bool isEmptyFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();  // the check asks nothing that would have to be taken back
    std::error_code failure;
    // `is_empty` follows links, so a link to an empty folder has to be turned away first.
    if (std::filesystem::is_symlink(folder, failure)) return false;
    return std::filesystem::is_empty(folder, failure) && !failure;
}

std::error_code remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);  // as remove(3), which removes a link itself
    return error;
}

bool removesLinkAlone(const std::filesystem::path& /*path*/) {
    return true;
}

bool mayChangeName(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    struct stat parent {};
    if (::stat(folder.c_str(), &parent) != 0) return errno == ENOENT;
    // AT_EACCESS asks for the effective user, under whom the change itself would run. Adding and
    // removing names takes both the right to write and the right to search the folder.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno != EACCES && errno != EROFS;
    if (!(parent.st_mode & S_ISVTX)) return true;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return true;
    const uid_t user = ::geteuid();
    return user == 0 || entry.st_uid == user || parent.st_uid == user;
}

std::string ownerOf(const std::filesystem::path& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return {};
    std::vector<char> buffer(16'384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user gives 0 with a null `found`, hence both checks. `pw_name` points into
    // `buffer`, so it is copied into the result before the buffer goes.
    if (::getpwuid_r(file.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(file.st_uid);  // a user whom this machine does not know, as on a share
}

std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    // `f_bavail` leaves out the blocks kept for root and counts in units of `f_frsize`: 1000
    // blocks of 4096 bytes are 4,096,000 bytes.
    return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
}

bool isDiskFull(std::error_code error) {
    // EDQUOT has no name in `std::errc`, so its number is compared, and just in the category whose
    // numbers are those of `errno`.
    return error == std::errc::no_space_on_device ||
           (error.category() == std::generic_category() && error.value() == EDQUOT);
}

std::error_code sync(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return lastError();
    // EINVAL: some network file systems have nothing to sync in a folder.
    const std::error_code error = ::fsync(file) == 0 || errno == EINVAL ? std::error_code() : lastError();
    ::close(file);
    return error;
}

std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

FileKind posix::kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Plain;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISLNK(mode)) return FileKind::Link;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileKind::Pipe;
    return FileKind::Device;
}

FileKind kindOf(const std::filesystem::path& path, bool followLinks) {
    struct stat file {};
    if ((followLinks ? ::stat(path.c_str(), &file) : ::lstat(path.c_str(), &file)) == 0)
        return posix::kindOfMode(file.st_mode);
    // ENOTDIR means that an earlier part of the path is no folder, so nothing can stand under the
    // name. A link that leads nowhere is `Missing` when followed, and a `Link` when not.
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileStamp{} : FileStamp{.unreachable = lastError()};
    }
    // The time of the last change of its status, which also every write sets, and which no user can set back.
    return FileStamp{true, file.st_dev, file.st_ino, static_cast<std::uint64_t>(file.st_size),
                     std::int64_t{file.st_ctim.tv_sec} * 1'000'000'000 + file.st_ctim.tv_nsec};
}

std::error_code readPlain(const std::filesystem::path& path, std::string& bytes) {
    // Without O_NONBLOCK the opening of a FIFO would wait for a writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return lastError();
    std::error_code error;
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        error = lastError();
    } else if (const FileKind kind = posix::kindOfMode(status.st_mode); kind != FileKind::Plain) {
        error =
            std::make_error_code(kind == FileKind::Folder ? std::errc::is_a_directory : std::errc::invalid_argument);
    } else {
        // The size is that of the moment of `fstat`: bytes added to the file later are not read.
        bytes.resize(static_cast<std::size_t>(status.st_size));
        for (std::size_t done = 0; done < bytes.size() && !error;) {
            const ssize_t read = ::read(file, bytes.data() + done, bytes.size() - done);
            if (read < 0 && errno != EINTR) {
                error = lastError();
            } else if (read == 0) {
                bytes.resize(done);  // it has become shorter since
            }
            done += std::max<ssize_t>(read, 0);
        }
    }
    ::close(file);
    return error;
}

}  // namespace korvint::system_calls
