#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The file calls that differ between Windows and POSIX.
namespace korvint::system_calls {

/// Makes a new file with these bytes; fails when the name is taken. A short write is an error of its own. On POSIX
/// the file takes the read and write rights of its folder, whatever the umask.
std::error_code writeNew(const std::filesystem::path& path, std::string_view bytes);
/// Makes a folder whose parent exists; one that is there already is no error. On POSIX a new one takes the rights of
/// its parent, whatever the umask.
std::error_code makeFolder(const std::filesystem::path& path);
/// Gives a folder that this process has just made the rights of its parent, as `makeFolder` does.
std::error_code takeRightsOfParent(const std::filesystem::path& folder);
std::error_code sync(const std::filesystem::path& path);
std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// The name under which the disk keeps an existing file: on Windows any letter case of it finds the file.
std::filesystem::path storedName(const std::filesystem::path& path);

/// How many names the file has on its disk; 1 for a file that has no other, 0 when the system does not say.
std::uintmax_t linkCount(const std::filesystem::path& path);

/// Whether the folder holds no entry of any kind: hidden and special ones and links that lead nowhere count too, and a
/// folder that may not be looked into is not taken for an empty one.
bool isEmptyFolder(const std::filesystem::path& folder);

/// The bytes that the user may still write in the folder; nothing when the system does not say.
std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder);

/// Whether the error is that of a disk, or of the user's share of it, that has no room left: the system's error, or
/// the C library's `errno`.
bool isDiskFull(std::error_code error);
/// The error that the system's call that failed last in this thread left; ask it at once after the failure.
std::error_code lastError();

using Handle = std::intptr_t;
constexpr Handle noHandle = -1;

/// The file in a folder whose first byte is the folder's lock, the same on every platform, so that the programs of
/// both and of every machine on a share see each other's.
constexpr const char* lockFile = "korvint.lock";

/// What stands under a name. A pipe is a FIFO or a socket; a link is, on Windows, also a junction.
enum class FileKind { Missing, Unknown, Plain, Folder, Link, Pipe, Device };

/// Why a lock file could not be opened.
enum class LockRefusal {
    None,
    Folder,     ///< there is none, and it cannot be made there; or a writer's medium may only be read
    File,       ///< it is a plain file that may not be written, or by a reader not even read
    NotAFile,   ///< it is a link, a folder or a special file
    Vanishing,  ///< its last holder is removing it; try again
};

struct LockOpening {
    Handle handle = noHandle;
    LockRefusal refusal = LockRefusal::None;
    std::error_code error;
    FileKind kind = FileKind::Unknown;  ///< what stands there instead, for `NotAFile`
};

/// Opens the folder's lock file without following a link or making anything through one, making it when it is
/// missing; a lock file that this call makes takes the read and write rights of its folder on POSIX. A lock file that
/// the user may only read serves for a shared lock. `removable` opens it so that its holder may remove it while others
/// have it open.
LockOpening openLock(const std::filesystem::path& folder, bool exclusive, bool removable);

enum class LockTaking { Taken, Held, Refused };

/// Does not wait: `Held` when another holder has it, `Refused` with the system's reason when the system refuses the
/// lock itself. The lock lasts until the handle is closed or the process dies; two handles exclude each other also
/// within one process.
LockTaking tryLock(Handle handle, bool exclusive, std::error_code& error);
/// Lets go of the lock and keeps the handle.
void unlock(Handle handle);
/// Whether the folder's lock file is still the file of the handle, and not on its way out.
bool isNamedLock(Handle handle, const std::filesystem::path& folder);
/// Removes the lock file of the handle, which holds it alone. On Windows its name goes when its last handle is closed.
void removeLock(Handle handle, const std::filesystem::path& folder);
void closeLock(Handle handle);

/// What stands under the name, or, when it is a link and `followLinks` is false, the link itself. `Unknown` when the
/// system does not say. Opens nothing that could wait.
FileKind kindOf(const std::filesystem::path& path, bool followLinks);

/// What tells one state of a file from another without reading it: which file stands under the name (device and inode
/// on POSIX; volume serial and file index on Windows), its size and the time of its last change, of its bytes or its
/// attributes, in the system's own units.
struct FileStamp {
    bool exists = false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of what stands under the name, following links: one that does not exist for a missing file, nothing when
/// the system does not say, as for a file on its way out on Windows. Opens nothing that could wait.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);

/// Reads the whole of a plain file. It opens the file in a way that does not wait, and gives
/// `std::errc::is_a_directory` for a folder and `std::errc::invalid_argument` for anything else that turns out to be no
/// plain file, such as a FIFO or a device.
std::error_code readPlain(const std::filesystem::path& path, std::string& bytes);

}  // namespace korvint::system_calls
