/*
 * Carries out the file calls of `system_calls.h` with Win32 calls, mostly by opening a handle,
 * asking or changing something through it and closing it again. Errors come from `GetLastError`,
 * so they are saved before `CloseHandle` or another call can replace them. `windows::kindOfHandle`
 * tells what a handle stands for, and `windows::isOpenedByItsName` whether the opening ended at
 * another name, which gives away a Unix link that Wine follows unasked. `isEmptyFolder`, `remove`,
 * `removesLinkAlone` and `kindOf` rely on this pair to keep a link apart from its target.
 */
#include "platform/files/system_calls_windows.h"

#include <aclapi.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/system_calls.h"

namespace korvint::system_calls {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

namespace {

// Others may read and write the file while the handle is open. Deletion is not shared, so a handle
// with read or write access keeps others from opening the file to remove or rename it; the calls
// that must not stand in the way of that use `CreateFileW` themselves.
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
        // `WriteFile` takes a 32-bit size, to which 4 GiB would be cast as 0. With at most 1 GiB a
        // round, 3 GiB go in three rounds.
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        if (!WriteFile(file, bytes.data(), size, &written, nullptr)) {
            error = lastError();
        } else if (written == 0) {
            // This is one of the codes that `isDiskFull` knows. Without an error here, a write
            // that takes nothing would repeat without end.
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
    // The error was saved first because `is_directory` makes system calls of its own. A plain file
    // under the name keeps ERROR_ALREADY_EXISTS.
    return error.value() == ERROR_ALREADY_EXISTS && std::filesystem::is_directory(path) ? std::error_code() : error;
}

std::error_code takeRightsOfParent(const std::filesystem::path& /*folder*/) {
    return {};  // a new folder inherits the access rules of its parent
}

std::filesystem::path storedName(const std::filesystem::path& path) {
    const std::wstring name = path.filename().wstring();
    // `FindFirstFileW` would take `a*.txt` for a search and give the name of whichever file
    // matches first.
    if (name.find_first_of(L"*?") != std::wstring::npos) return name;  // a pattern, not a name
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return name;
    FindClose(search);
    // The name comes from the folder's entry: for a file kept as `Readme.txt`, asking for
    // `README.TXT` gives `Readme.txt`. A name that is not found comes back as it was given.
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

bool isEmptyFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    // The listing settles most cases without touching the folder. Its own failure counts as not
    // empty and is cleared, since `error` is kept for a mark that could not be taken back.
    if (!std::filesystem::is_empty(folder, error) || error) {
        error.clear();
        return false;
    }
    // Wine lists no link that leads nowhere, but it refuses, as Windows does, to mark a folder that holds anything for
    // deletion. The mark is taken back at once: were the process to end before, only an empty folder would go, and
    // never through a link, which Wine would follow.
    const HANDLE handle = CreateFileW(folder.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return true;  // one that may not be removed has only its listing to go by
    // The mark below would fall on whatever the handle stands for, so a link, or the target of one
    // that Wine followed, has to be turned away before it.
    if (windows::kindOfHandle(handle) != FileKind::Folder || !windows::isOpenedByItsName(handle, folder)) {
        CloseHandle(handle);
        return false;
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    const bool marked = SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    // Read at once, before another call replaces it. A refusal for any reason other than
    // ERROR_DIR_NOT_EMPTY says nothing of the contents, so the listing's answer stands.
    const DWORD refusal = marked ? ERROR_SUCCESS : GetLastError();
    disposition = {FALSE};
    // The mark takes effect when the handle is closed, so it has to be taken off before that. If
    // this fails, the caller gets false together with the error.
    if (marked && !SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition)) {
        error = lastError();
    }
    CloseHandle(handle);
    return !error && refusal != ERROR_DIR_NOT_EMPTY;
}

namespace {

/// Whether the system grants this access to what stands under the name; true where it says nothing of the access.
bool grants(const std::filesystem::path& path, DWORD access) {
    // The opening itself is the question: the system checks `access` against the rules of the
    // file, and nothing is done with the handle. The backup flag is needed to open a folder, and
    // the reparse flag asks about a link itself.
    const HANDLE file =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return true;
    }
    const DWORD error = GetLastError();
    // A file that is missing or in use by another fails with other codes and counts as granted.
    return error != ERROR_ACCESS_DENIED && error != ERROR_WRITE_PROTECT;
}

}  // namespace

bool mayChangeName(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    // A file may go by the leave to remove it, or by the leave to remove any name of its folder.
    return grants(folder, FILE_ADD_FILE) && (grants(path, DELETE) || grants(folder, FILE_DELETE_CHILD));
}

std::string ownerOf(const std::filesystem::path& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                              nullptr, &security) != ERROR_SUCCESS) {
        return {};
    }
    wchar_t name[256];
    wchar_t domain[256];
    // Going in, the sizes are those of the buffers; after a success they are lengths without the
    // closing zero, which is why `domainSize` can tell below whether there is a domain.
    DWORD nameSize = std::size(name);
    DWORD domainSize = std::size(domain);
    SID_NAME_USE use;
    const bool known = LookupAccountSidW(nullptr, owner, name, &nameSize, domain, &domainSize, &use);
    // `owner` points into this block, so it is freed after the lookup and not before.
    LocalFree(security);
    if (!known) return {};
    const std::wstring account = domainSize ? std::wstring(domain) + L"\\" + name : std::wstring(name);
    // The first call measures and the second fills. As the length is passed in, no closing zero is
    // counted or written.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, account.data(), static_cast<int>(account.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, account.data(), static_cast<int>(account.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder) {
    ULARGE_INTEGER available;
    // The first figure is what this user may use, so a quota lowers it.
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

bool isDiskFull(std::error_code error) {
    // The same number means different things in the two categories, so Win32 codes are compared
    // just for errors of the system category.
    if (error.category() != std::system_category()) return error == std::errc::no_space_on_device;
    return error.value() == ERROR_DISK_FULL || error.value() == ERROR_HANDLE_DISK_FULL;
}

std::error_code sync(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) return {};  // `rename` writes the names through
    // `FlushFileBuffers` needs a handle with write access, although nothing is written here.
    const HANDLE file = open(path, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    const std::error_code error = FlushFileBuffers(file) ? std::error_code() : lastError();
    CloseHandle(file);
    return error;
}

std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The write-through flag makes the call return after the move has reached the disk, which
    // `sync` counts on when it skips folders. Without MOVEFILE_COPY_ALLOWED a move of a file to
    // another volume fails instead of turning into a copy.
    const bool moved = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? std::error_code() : lastError();
}

FileKind windows::kindOfHandle(HANDLE file) {
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_PIPE) return FileKind::Pipe;
    if (type == FILE_TYPE_CHAR) return FileKind::Device;
    if (type != FILE_TYPE_DISK) return FileKind::Unknown;
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information)) return FileKind::Unknown;
    // This comes before the test for a folder because a junction has both attributes. Whether a
    // handle stands for a link or for its target was decided by the flags with which it was
    // opened.
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return FileKind::Link;
    return information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::Plain;
}

// `CreateFileW` reports a file on its way out as ERROR_ACCESS_DENIED, like a real refusal; the NT
// status behind that code tells them apart. It belongs to the thread's last failure, so ask right
// after the failed call and in the same thread.
bool windows::isDeletePendingFailure() {
    constexpr LONG deletePending = static_cast<LONG>(0xC0000056);  // STATUS_DELETE_PENDING
    using Status = LONG(WINAPI*)();
    const auto status = reinterpret_cast<Status>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetLastNtStatus")));
    return status && status() == deletePending;
}

std::wstring windows::finalName(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
        if (size == 0) return {};
        // When the name fits, the result is its length without the closing zero; otherwise it is
        // the room needed with it. A name of 300 characters first gives 301, and after the resize
        // 300, which is less than 301. The loop also covers a file that gets a longer name in
        // between.
        if (size < name.size()) return name.substr(0, size);
        name.resize(size);
    }
}

// Compares the name that the system gives for the handle with the parent's final name plus the
// last part of the path. The parent is opened through its links, so just the last part counts: if
// `D:\a\link` leads to `D:\b\file`, the expected name ends in `a\link`, the opened one in
// `b\file`, and the answer is false. Where either name cannot be had, the answer is true, as for
// an ordinary file.
bool windows::isOpenedByItsName(HANDLE file, const std::filesystem::path& path) {
    if (!path.has_filename()) return true;
    const HANDLE parent = CreateFileW(path.parent_path().c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (parent == INVALID_HANDLE_VALUE) return true;
    std::wstring expected = finalName(parent);
    CloseHandle(parent);
    const std::wstring opened = finalName(file);
    if (expected.empty() || opened.empty()) return true;
    // The final name of a drive's root ends in a backslash already.
    if (expected.back() != L'\\') expected += L'\\';
    expected += path.filename().wstring();
    // Ignores letter case, since a path may find the file in another case than the stored one.
    return CompareStringOrdinal(opened.data(), static_cast<int>(opened.size()), expected.data(),
                                static_cast<int>(expected.size()), TRUE) == CSTR_EQUAL;
}

bool windows::giveName(HANDLE file, const std::wstring& name, bool replace) {
    // The name follows the fixed part of the structure in one block, and its length counts bytes,
    // not characters: 10 characters are 20 bytes. The block starts out as zeros, and the
    // structure's own room for a character leaves space for a closing zero.
    std::vector<std::byte> renaming(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(renaming.data());
    rename->ReplaceIfExists = replace;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, name.data(), rename->FileNameLength);
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(renaming.size()));
}

namespace {

/// Removes a Unix link that Wine shows as what it leads to, which a removal through a handle would remove instead: a
/// new file takes the link's name, and goes when its handle is closed, or when this process ends. Wine lets nothing
/// take the name of a link to a folder.
std::error_code removeWineLink(const std::filesystem::path& path, FileKind target) {
    if (target != FileKind::Plain) return {ERROR_NOT_SUPPORTED, std::system_category()};
    // Process and thread number keep threads that run at the same time apart: `link` gives
    // `link.12-34` for process 12 and thread 34. The file stands beside the link, so the renaming
    // stays in one folder, and CREATE_NEW fails rather than take a file that is there.
    const std::wstring own =
        path.wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetCurrentThreadId());
    const HANDLE file = CreateFileW(own.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    // If the name cannot be taken, the link stays and the new file still goes at `CloseHandle`,
    // under its own name.
    const std::error_code error = windows::giveName(file, path.wstring(), true) ? std::error_code() : lastError();
    CloseHandle(file);
    return error;
}

}  // namespace

std::error_code remove(const std::filesystem::path& path) {
    const HANDLE entry =
        CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        const std::error_code error = lastError();
        const bool isGone = error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND;
        return isGone ? std::error_code() : error;
    }
    const FileKind kind = windows::kindOfHandle(entry);
    // The handle stands for the link's target here, and marking it would remove that target.
    if (kind != FileKind::Link && !windows::isOpenedByItsName(entry, path)) {
        CloseHandle(entry);
        return removeWineLink(path, kind);
    }
    // A link that Windows shows as one is opened itself, and goes alone.
    FILE_DISPOSITION_INFO removal{TRUE};
    // The system refuses the mark for a folder that holds anything, and that refusal becomes the
    // error. Otherwise the entry goes when its last handle is closed, which may be another
    // program's.
    const bool marked = SetFileInformationByHandle(entry, FileDispositionInfo, &removal, sizeof removal);
    const std::error_code error = marked ? std::error_code() : lastError();
    CloseHandle(entry);
    return error;
}

bool removesLinkAlone(const std::filesystem::path& path) {
    const HANDLE entry =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE) return true;
    const FileKind kind = windows::kindOfHandle(entry);
    // A Wine link to a plain file does not count, because `removeWineLink` can take its name; for
    // a folder it gives ERROR_NOT_SUPPORTED.
    const bool isWineLinkToAFolder = kind == FileKind::Folder && !windows::isOpenedByItsName(entry, path);
    CloseHandle(entry);
    return !isWineLinkToAFolder;
}

FileKind kindOf(const std::filesystem::path& path, bool followLinks) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE file = open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, flags);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::Missing : FileKind::Unknown;
    }
    FileKind kind = windows::kindOfHandle(file);
    // Windows' own links come as `Link` from `kindOfHandle`; this finds those that Wine has
    // followed in spite of the flag.
    if (!followLinks && (kind == FileKind::Plain || kind == FileKind::Folder) &&
        !windows::isOpenedByItsName(file, path)) {
        kind = FileKind::Link;
    }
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
        // Asked before any other system call, while the status is still that of the failed
        // opening.
        if (windows::isDeletePendingFailure()) return std::nullopt;  // it goes once its last handle is closed
        return FileStamp{.unreachable = {static_cast<int>(error), std::system_category()}};
    }
    BY_HANDLE_FILE_INFORMATION information;
    FILE_BASIC_INFO basic;
    const bool known = GetFileInformationByHandle(file, &information) &&
                       GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    CloseHandle(file);
    if (!known) return std::nullopt;
    // The halves are joined into 64 bits: a high part of 1 and a low part of 5 give 4,294,967,301.
    // The later of the two times counts, so a change that shows in just one of them still moves
    // the stamp forward.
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
    if (const FileKind kind = windows::kindOfHandle(file); kind != FileKind::Plain) {
        error =
            std::make_error_code(kind == FileKind::Folder ? std::errc::is_a_directory : std::errc::invalid_argument);
    } else if (!GetFileSizeEx(file, &size)) {
        error = lastError();
    } else {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        for (std::size_t done = 0; done < bytes.size() && !error;) {
            DWORD read = 0;
            // `ReadFile` takes a 32-bit size too, so a large file is read in rounds of at most 1
            // GiB. After a failed round `bytes` keeps its full length, though just the first
            // `done` bytes come from the file.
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

}  // namespace korvint::system_calls
