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
#include <cstring>
#include <string>
#include <vector>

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

std::error_code makeFolder(const std::filesystem::path& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return {};
    const std::error_code error = lastError();
    return error.value() == ERROR_ALREADY_EXISTS && std::filesystem::is_directory(path) ? std::error_code() : error;
}

std::error_code takeRightsOfParent(const std::filesystem::path& /*folder*/) {
    return {};  // a new folder inherits the access rules of its parent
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

bool isEmptyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_empty(folder, error) || error) return false;
    // Wine lists no link that leads nowhere, but it refuses, as Windows does, to mark a folder that holds anything for
    // deletion. The mark is taken back at once: were the process to end before, only an empty folder would go.
    const HANDLE handle =
        CreateFileW(folder.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return true;  // one that may not be removed has only its listing to go by
    FILE_DISPOSITION_INFO disposition{TRUE};
    const bool marked = SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    const DWORD refusal = marked ? ERROR_SUCCESS : GetLastError();
    disposition = {FALSE};
    if (marked) SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    CloseHandle(handle);
    return refusal != ERROR_DIR_NOT_EMPTY;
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

namespace {

constexpr LONG deletePending = static_cast<LONG>(0xC0000056);
constexpr int noSuchDevice = 433;  // ERROR_NO_SUCH_DEVICE, which MinGW's headers lack

/// The NT status that the last failed call left, which tells more than its Win32 error.
LONG lastStatus() {
    using Status = LONG(WINAPI*)();
    const auto status = reinterpret_cast<Status>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetLastNtStatus")));
    return status ? status() : 0;
}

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

/// The full name of what the handle opened; empty when the system does not say.
std::wstring finalName(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
        if (size == 0) return {};
        if (size < name.size()) return name.substr(0, size);
        name.resize(size);
    }
}

/// Whether the handle opened the folder's lock file itself. Wine shows a Unix link to a file as that file, and
/// follows it even with FILE_FLAG_OPEN_REPARSE_POINT; but it names a handle by what it opened, the link's target.
/// Where the system names neither, a link is known by its reparse point alone.
bool isOpenedByItsName(HANDLE file, const std::filesystem::path& folder) {
    const HANDLE named =
        CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return true;
    std::wstring expected = finalName(named);
    CloseHandle(named);
    const std::wstring opened = finalName(file);
    if (expected.empty() || opened.empty()) return true;
    if (expected.back() != L'\\') expected += L'\\';
    expected += std::filesystem::path(lockFile).wstring();
    return CompareStringOrdinal(opened.data(), static_cast<int>(opened.size()), expected.data(),
                                static_cast<int>(expected.size()), TRUE) == CSTR_EQUAL;
}

/// Without FILE_FLAG_OPEN_REPARSE_POINT a symbolic link would be followed, and its target made.
HANDLE openLockFile(const std::filesystem::path& path, DWORD access, DWORD creation, bool removable) {
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (removable ? FILE_SHARE_DELETE : 0);
    return CreateFileW(path.c_str(), access | (removable ? DELETE : 0), sharing, nullptr, creation,
                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool isDeletePending(HANDLE file) {
    FILE_STANDARD_INFO standard;
    return GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) && standard.DeletePending;
}

/// The opened lock file, unless it is no plain file or no file of its own name.
LockOpening checked(HANDLE file, const std::filesystem::path& folder) {
    const FileKind kind = kindOfHandle(file);
    if (kind == FileKind::Plain && isOpenedByItsName(file, folder)) return {reinterpret_cast<Handle>(file)};
    // Under Wine a file that a Linux program has removed since tells nothing of itself; on Windows one that its last
    // holder removes takes another name on its way out.
    const bool isVanishing = kind == FileKind::Unknown || (kind == FileKind::Plain && isDeletePending(file));
    CloseHandle(file);
    if (isVanishing) return {noHandle, LockRefusal::Vanishing, {}};
    return {noHandle, LockRefusal::NotAFile, {}, kind == FileKind::Plain ? FileKind::Link : kind};
}

/// Whether the folder is on a medium that may only be read.
bool isReadOnlyMedium(const std::filesystem::path& folder, std::error_code error) {
    if (error.value() == ERROR_WRITE_PROTECT) return true;
    wchar_t volume[MAX_PATH + 1];
    DWORD flags = 0;
    return error.value() == ERROR_ACCESS_DENIED && GetVolumePathNameW(folder.c_str(), volume, MAX_PATH + 1) &&
           GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_READ_ONLY_VOLUME);
}

/// Why the lock file that stands under the name did not open for reading and writing, asked at once after that
/// opening failed; a reader opens one that it may only read. Wine gives a socket ERROR_NO_SUCH_DEVICE and a loop of
/// links ERROR_CANT_RESOLVE_FILENAME.
LockOpening openExistingLock(const std::filesystem::path& folder, bool exclusive, bool removable) {
    const std::error_code error = lastError();
    // A file that its last holder has removed keeps its name until that holder's handle is closed; so does a file
    // that another holder opened without leave to remove it.
    if (lastStatus() == deletePending || error.value() == ERROR_SHARING_VIOLATION) {
        return {noHandle, LockRefusal::Vanishing, error};
    }
    if (error.value() == ERROR_PATH_NOT_FOUND) return {noHandle, LockRefusal::Folder, error};
    if (error.value() == ERROR_CANT_RESOLVE_FILENAME) return {noHandle, LockRefusal::NotAFile, error, FileKind::Link};
    if (error.value() == noSuchDevice) return {noHandle, LockRefusal::NotAFile, error, FileKind::Pipe};
    const std::filesystem::path path = folder / lockFile;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Wine tells nothing of a special file but that it is there.
        const bool isGone = GetLastError() == ERROR_FILE_NOT_FOUND;
        return {noHandle, isGone ? LockRefusal::Vanishing : LockRefusal::NotAFile, error};
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return {noHandle, LockRefusal::NotAFile, error, FileKind::Link};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {noHandle, LockRefusal::NotAFile, error, FileKind::Folder};
    if (exclusive) {
        return {noHandle, isReadOnlyMedium(folder, error) ? LockRefusal::Folder : LockRefusal::File, error};
    }
    const HANDLE file = openLockFile(path, GENERIC_READ, OPEN_EXISTING, removable);
    if (file != INVALID_HANDLE_VALUE) return checked(file, folder);
    // It may have gone since it was looked at, as on Linux.
    const bool isGone = GetLastError() == ERROR_FILE_NOT_FOUND || lastStatus() == deletePending;
    return {noHandle, isGone ? LockRefusal::Vanishing : LockRefusal::File, error};
}

}  // namespace

LockOpening openLock(const std::filesystem::path& folder, bool exclusive, bool removable) {
    const std::filesystem::path path = folder / lockFile;
    // Wine keeps the lock of a handle that may not write as a shared one on the Unix file too. A new one is made only
    // where nothing stands: Wine shows a link that leads nowhere as no file, and would make its target. Such a link
    // neither opens nor can be made; a lock file that other holders make and remove meanwhile soon does one of both.
    for (int attempt = 0; attempt < 3; ++attempt) {
        HANDLE file = openLockFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, removable);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            file = openLockFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, removable);
            if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
            if (file == INVALID_HANDLE_VALUE) {
                const std::error_code error = lastError();
                const bool isPending = lastStatus() == deletePending;  // made and removed since
                return {noHandle, isPending ? LockRefusal::Vanishing : LockRefusal::Folder, error};
            }
        }
        return file == INVALID_HANDLE_VALUE ? openExistingLock(folder, exclusive, removable) : checked(file, folder);
    }
    return {noHandle, LockRefusal::NotAFile, {}, FileKind::Link};
}

LockTaking tryLock(Handle handle, bool exclusive, std::error_code& error) {
    OVERLAPPED start{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(reinterpret_cast<HANDLE>(handle), flags, 0, 1, 0, &start)) return LockTaking::Taken;
    error = lastError();
    return error.value() == ERROR_LOCK_VIOLATION || error.value() == ERROR_IO_PENDING ? LockTaking::Held
                                                                                      : LockTaking::Refused;
}

void unlock(Handle handle) {
    OVERLAPPED start{};
    UnlockFileEx(reinterpret_cast<HANDLE>(handle), 0, 1, 0, &start);
}

bool isNamedLock(Handle handle, const std::filesystem::path& folder) {
    FILE_STANDARD_INFO standard;
    BY_HANDLE_FILE_INFORMATION held;
    if (!GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileStandardInfo, &standard, sizeof standard) ||
        standard.DeletePending || !GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle), &held)) {
        return false;
    }
    const HANDLE named = CreateFileW((folder / lockFile).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION found;
    const bool known = GetFileInformationByHandle(named, &found);
    CloseHandle(named);
    return known && found.dwVolumeSerialNumber == held.dwVolumeSerialNumber &&
           found.nFileIndexHigh == held.nFileIndexHigh && found.nFileIndexLow == held.nFileIndexLow;
}

void removeLock(Handle handle, const std::filesystem::path& folder) {
    const auto file = reinterpret_cast<HANDLE>(handle);
    FILE_DISPOSITION_INFO removal{TRUE};
    BY_HANDLE_FILE_INFORMATION information;
    // One that stays is taken up again by the next holder. Wine removes and renames what the handle opened.
    if (!isOpenedByItsName(file, folder) ||
        !SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal) ||
        !GetFileInformationByHandle(file, &information)) {
        return;
    }
    // The file goes when its last handle is closed, perhaps by another program after this one has let go; Wine
    // then removes it by its name. A name of its own frees the lock file's name at once, while the lock is held.
    const std::wstring name =
        (folder / lockFile).wstring() + L"." +
        std::to_wstring((std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
    std::vector<std::byte> renaming(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(renaming.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, name.data(), rename->FileNameLength);
    SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(renaming.size()));
}

void closeLock(Handle handle) {
    unlock(handle);  // closing alone frees it only after a while
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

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

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileStamp{};
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information;
    FILE_BASIC_INFO basic;
    const bool known = GetFileInformationByHandle(file, &information) &&
                       GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileStamp{true, information.dwVolumeSerialNumber,
                     (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow,
                     (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
                     std::max(basic.ChangeTime.QuadPart, basic.LastWriteTime.QuadPart)};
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

namespace {

/// The rights of the folder that holds the path; none when the system does not say. Where the sticky bit keeps users
/// from replacing each other's files, nobody gets the right to write another's.
mode_t rightsOfFolder(const std::filesystem::path& path) {
    struct stat folder {};
    const std::filesystem::path named = path.has_filename() ? path : path.parent_path();  // "folder/" names folder
    const std::filesystem::path parent = named.parent_path().empty() ? "." : named.parent_path();
    if (::stat(parent.c_str(), &folder) != 0) return 0;
    const mode_t rights = folder.st_mode & 0777;
    return (folder.st_mode & S_ISVTX) ? rights & ~(S_IWGRP | S_IWOTH) : rights;
}

/// Gives a file that this process has just made the read and write rights of its folder.
void takeRightsOfFolder(int file, const std::filesystem::path& path) {
    if (const mode_t rights = rightsOfFolder(path) & 0666) ::fchmod(file, rights);
}

}  // namespace

std::error_code writeNew(const std::filesystem::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return lastError();
    takeRightsOfFolder(file, path);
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

std::error_code makeFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) != 0) {
        const std::error_code error = lastError();
        struct stat existing {};
        const bool isFolder = errno == EEXIST && ::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode);
        return isFolder ? std::error_code() : error;
    }
    return takeRightsOfParent(path);
}

std::error_code takeRightsOfParent(const std::filesystem::path& path) {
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

bool isEmptyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_empty(folder, error) && !error;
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

namespace {

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Plain;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISLNK(mode)) return FileKind::Link;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileKind::Pipe;
    return FileKind::Device;
}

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

FileKind kindOf(const std::filesystem::path& path, bool followLinks) {
    struct stat file {};
    if ((followLinks ? ::stat(path.c_str(), &file) : ::lstat(path.c_str(), &file)) == 0)
        return kindOfMode(file.st_mode);
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? std::optional(FileStamp{}) : std::nullopt;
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
