#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files/lock_file.h"
#include "platform/files/system_calls_windows.h"

namespace korvint::system_calls {

using windows::finalName;
using windows::kindOfHandle;

namespace {

constexpr int noSuchDevice = 433;  // ERROR_NO_SUCH_DEVICE, which MinGW's headers lack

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

bool isSameFile(HANDLE one, HANDLE other) {
    BY_HANDLE_FILE_INFORMATION first;
    BY_HANDLE_FILE_INFORMATION second;
    return GetFileInformationByHandle(one, &first) && GetFileInformationByHandle(other, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

/// Whether the handle, which did not open the lock file by its name, opened another file that still stands under its
/// own name: what Wine shows of a link. A lock file that a Linux holder has removed since stands under no name.
bool isOpenedThroughALink(HANDLE file) {
    const std::wstring name = finalName(file);
    if (name.empty()) return false;
    const HANDLE named =
        CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    const bool isSame = isSameFile(file, named);
    CloseHandle(named);
    return isSame;
}

/// The opened lock file, unless it is no plain file or no file of its own name, or is on its way out.
LockOpening checked(HANDLE file, const std::filesystem::path& folder) {
    const FileKind kind = kindOfHandle(file);
    const bool isPlain = kind == FileKind::Plain && !isDeletePending(file);
    if (isPlain && windows::isOpenedByItsName(file, folder / lockFile)) return {reinterpret_cast<Handle>(file)};
    // Under Wine a file that a Linux program has removed since tells nothing of itself, or stands under no name; on
    // Windows one that its last holder removes takes another name on its way out.
    const bool isLink = isPlain && isOpenedThroughALink(file);
    CloseHandle(file);
    if (kind == FileKind::Unknown || (kind == FileKind::Plain && !isLink))
        return {noHandle, LockRefusal::Vanishing, {}};
    return {noHandle, LockRefusal::NotAFile, {}, isLink ? FileKind::Link : kind};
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

/// Which opening of the lock file failed: of the one that stands, for reading and writing or, by a reader, for
/// reading alone, or the making of a new one.
enum class Opening { Existing, ExistingToRead, New };

/// Why an opening of the lock file failed, asked at once after it. A file on its way out, or gone since, is looked at
/// first: its last holder removes it. Wine gives a socket ERROR_NO_SUCH_DEVICE and a loop of links
/// ERROR_CANT_RESOLVE_FILENAME.
LockOpening whyNotOpened(const std::filesystem::path& folder, Opening opening, bool exclusive) {
    const std::error_code error = lastError();
    // A file that its last holder has removed keeps its name until that holder's handle is closed; so does a file
    // that another holder opened without leave to remove it.
    if (windows::isDeletePendingFailure() || error.value() == ERROR_SHARING_VIOLATION ||
        (opening != Opening::New && error.value() == ERROR_FILE_NOT_FOUND)) {
        return {noHandle, LockRefusal::Vanishing, error};
    }
    if (opening == Opening::New || error.value() == ERROR_PATH_NOT_FOUND) return {noHandle, LockRefusal::Folder, error};
    if (error.value() == ERROR_CANT_RESOLVE_FILENAME) return {noHandle, LockRefusal::NotAFile, error, FileKind::Link};
    if (error.value() == noSuchDevice) return {noHandle, LockRefusal::NotAFile, error, FileKind::Pipe};
    if (opening == Opening::ExistingToRead) return {noHandle, LockRefusal::File, error};
    const DWORD attributes = GetFileAttributesW((folder / lockFile).c_str());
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
    return {noHandle, LockRefusal::None, error};  // a reader may still open it to read
}

/// The lock file that stands under the name, which did not open for reading and writing; a reader opens one that it
/// may only read.
LockOpening openExistingLock(const std::filesystem::path& folder, bool exclusive, bool removable) {
    const LockOpening refusal = whyNotOpened(folder, Opening::Existing, exclusive);
    if (refusal.refusal != LockRefusal::None) return refusal;
    const HANDLE file = openLockFile(folder / lockFile, GENERIC_READ, OPEN_EXISTING, removable);
    return file == INVALID_HANDLE_VALUE ? whyNotOpened(folder, Opening::ExistingToRead, exclusive)
                                        : checked(file, folder);
}

/// How long the name of a lock file may stay one that neither opens nor can be made before it is taken for a link
/// that leads nowhere, as Wine shows one. A lock file that other holders make and remove meanwhile does so only for a
/// moment.
constexpr ULONGLONG linkToNothingAfterMs = 200;

}  // namespace

LockOpening openLock(const std::filesystem::path& folder, bool exclusive, bool removable) {
    const std::filesystem::path path = folder / lockFile;
    // Wine keeps the lock of a handle that may not write as a shared one on the Unix file too. A new one is made only
    // where nothing stands: Wine shows a link that leads nowhere as no file, and would make its target.
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        HANDLE file = openLockFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, removable);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            file = openLockFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, removable);
            if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
                // Lost to the other holders, or a link that leads nowhere, which stays so.
                if (GetTickCount64() - start >= linkToNothingAfterMs) {
                    return {noHandle, LockRefusal::NotAFile, {}, FileKind::Link};
                }
                Sleep(1);
                continue;
            }
            if (file == INVALID_HANDLE_VALUE) return whyNotOpened(folder, Opening::New, exclusive);
        }
        return file == INVALID_HANDLE_VALUE ? openExistingLock(folder, exclusive, removable) : checked(file, folder);
    }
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
    if (!windows::isOpenedByItsName(file, folder / lockFile) ||
        !SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal) ||
        !GetFileInformationByHandle(file, &information)) {
        return;
    }
    // The file goes when its last handle is closed, perhaps by another program after this one has let go; Wine
    // then removes it by its name. A name of its own frees the lock file's name at once, while the lock is held.
    const std::wstring name =
        (folder / lockFile).wstring() + L"." +
        std::to_wstring((std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
    windows::giveName(file, name, false);
}

void closeLock(Handle handle) {
    unlock(handle);  // closing alone frees it only after a while
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void removeLeftovers(const std::filesystem::path& /*folder*/) {}  // it is made under its own name at once

}  // namespace korvint::system_calls
