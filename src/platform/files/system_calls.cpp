#include "platform/files/system_calls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>

namespace korvint::system_calls {

#ifdef _WIN32

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

namespace {

HANDLE open(const std::filesystem::path& path, DWORD access, DWORD creation, DWORD attributes) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation, attributes,
                       nullptr);
}

}  // namespace

std::error_code writeNew(const std::filesystem::path& path, std::string_view bytes) {
    const HANDLE file = open(path, GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    std::error_code error;
    while (!bytes.empty() && !error) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        if (!WriteFile(file, bytes.data(), size, &written, nullptr)) {
            error = lastError();
        } else if (written == 0) {
            error = {ERROR_DISK_FULL, std::system_category()};
        }
        bytes.remove_prefix(written);
    }
    if (!CloseHandle(file) && !error) error = lastError();
    return error;
}

std::filesystem::path storedName(const std::filesystem::path& path) {
    const std::wstring name = path.filename().wstring();
    if (name.find_first_of(L"*?") != std::wstring::npos) return name;  // a pattern, not a name
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return name;
    FindClose(search);
    return found.cFileName;
}

std::uintmax_t linkCount(const std::filesystem::path& path) {
    const HANDLE file = open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return known ? information.nNumberOfLinks : 0;
}

std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder) {
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

bool isDiskFull(std::error_code error) {
    if (error.category() != std::system_category()) return error == std::errc::no_space_on_device;
    return error.value() == ERROR_DISK_FULL || error.value() == ERROR_HANDLE_DISK_FULL;
}

std::error_code sync(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) return {};  // `rename` writes the names through
    const HANDLE file = open(path, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    const std::error_code error = FlushFileBuffers(file) ? std::error_code() : lastError();
    CloseHandle(file);
    return error;
}

std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const bool moved = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? std::error_code() : lastError();
}

Handle openLock(const std::filesystem::path& folder, bool exclusive) {
    // Wine keeps the lock of a handle that may not write as a shared one on the Unix file too.
    HANDLE file = open(folder / lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN);
    if (file == INVALID_HANDLE_VALUE && !exclusive)
        file = open(folder / lockFile, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    return reinterpret_cast<Handle>(file);
}

bool tryLock(Handle handle, bool exclusive) {
    OVERLAPPED start{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(reinterpret_cast<HANDLE>(handle), flags, 0, 1, 0, &start);
}

void closeLock(Handle handle) {
    OVERLAPPED start{};
    UnlockFileEx(reinterpret_cast<HANDLE>(handle), 0, 1, 0, &start);  // closing alone frees it only after a while
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

namespace {

/// What an open handle is: the system's own device or pipe, or a file or folder of a disk.
FileKind kindOfHandle(HANDLE file) {
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_PIPE) return FileKind::Pipe;
    if (type == FILE_TYPE_CHAR) return FileKind::Device;
    if (type != FILE_TYPE_DISK) return FileKind::Unknown;
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information)) return FileKind::Unknown;
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return FileKind::Link;
    return information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::Plain;
}

}  // namespace

FileKind kindOf(const std::filesystem::path& path, bool followLinks) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE file = open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, flags);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::Missing : FileKind::Unknown;
    }
    const FileKind kind = kindOfHandle(file);
    CloseHandle(file);
    return kind;
}

std::error_code readPlain(const std::filesystem::path& path, std::string& bytes) {
    const HANDLE file = open(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    std::error_code error;
    LARGE_INTEGER size;
    if (const FileKind kind = kindOfHandle(file); kind != FileKind::Plain) {
        error =
            std::make_error_code(kind == FileKind::Folder ? std::errc::is_a_directory : std::errc::invalid_argument);
    } else if (!GetFileSizeEx(file, &size)) {
        error = lastError();
    } else {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        for (std::size_t done = 0; done < bytes.size() && !error;) {
            DWORD read = 0;
            const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
            if (!ReadFile(file, bytes.data() + done, wanted, &read, nullptr)) {
                error = lastError();
            } else if (read == 0) {
                bytes.resize(done);  // it has become shorter since
                break;
            }
            done += read;
        }
    }
    CloseHandle(file);
    return error;
}

#else

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeNew(const std::filesystem::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) return lastError();
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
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

std::filesystem::path storedName(const std::filesystem::path& path) {
    return path.filename();
}

std::uintmax_t linkCount(const std::filesystem::path& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) return 0;
    return file.st_nlink;
}

std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
}

bool isDiskFull(std::error_code error) {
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

Handle openLock(const std::filesystem::path& folder, bool exclusive) {
    const std::filesystem::path path = folder / lockFile;
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0 && !exclusive) file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return file;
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

bool tryLock(Handle handle, bool exclusive) {
    return lockFirstByte(handle, exclusive ? F_WRLCK : F_RDLCK);
}

void closeLock(Handle handle) {
    lockFirstByte(handle, F_UNLCK);  // a child that is just starting shares the descriptor until it runs its program
    ::close(static_cast<int>(handle));
}

namespace {

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Plain;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISLNK(mode)) return FileKind::Link;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileKind::Pipe;
    return FileKind::Device;
}

}  // namespace

FileKind kindOf(const std::filesystem::path& path, bool followLinks) {
    struct stat file {};
    if ((followLinks ? ::stat(path.c_str(), &file) : ::lstat(path.c_str(), &file)) == 0)
        return kindOfMode(file.st_mode);
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

std::error_code readPlain(const std::filesystem::path& path, std::string& bytes) {
    // Without O_NONBLOCK the opening of a FIFO would wait for a writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return lastError();
    std::error_code error;
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        error = lastError();
    } else if (const FileKind kind = kindOfMode(status.st_mode); kind != FileKind::Plain) {
        error =
            std::make_error_code(kind == FileKind::Folder ? std::errc::is_a_directory : std::errc::invalid_argument);
    } else {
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

#endif

}  // namespace korvint::system_calls
