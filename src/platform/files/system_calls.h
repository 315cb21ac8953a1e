#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The file calls that differ between Windows and POSIX; the lock file's own stand in `lock_file.h`. Each platform
/// has a source of its own, which CMake chooses.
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
/// folder that may not be looked into, or a link, is not taken for an empty one. On Windows the check asks the system
/// whether the folder could be removed; `error` tells that the system would not take back that request, so that the
/// folder, which is empty, goes.
bool isEmptyFolder(const std::filesystem::path& folder, std::error_code& error);

/// Removes what stands under the name: a link itself, never what it leads to, and a folder only when it is empty. A
/// name under which nothing stands is no error.
std::error_code remove(const std::filesystem::path& path);
/// Whether `remove` takes a link under the name alone, without what it leads to; true for what is no link. Wine shows
/// a link to a folder as that folder, and lets a Windows program remove neither alone.
bool removesLinkAlone(const std::filesystem::path& path);

/// Whether this user may remove what stands under the name, or give the name to another file: its folder lets the
/// user add and remove names, and, on POSIX where the sticky bit keeps users from each other's files, the user owns
/// the file or the folder. True where the folder is missing, since nothing there is to be changed, and where the
/// system does not say, so that the change itself tells.
bool mayChangeName(const std::filesystem::path& path);

/// The name of the user who owns the file, in UTF-8 as the system shows it; empty when the system does not say.
std::string ownerOf(const std::filesystem::path& path);

/// The bytes that the user may still write in the folder; nothing when the system does not say.
std::optional<std::uintmax_t> freeSpace(const std::filesystem::path& folder);

/// Whether the error is that of a disk, or of the user's share of it, that has no room left: the system's error, or
/// the C library's `errno`.
bool isDiskFull(std::error_code error);
/// The error that the system's call that failed last in this thread left; ask it at once after the failure.
std::error_code lastError();

/// What stands under a name. A pipe is a FIFO or a socket; a link is, on Windows, also a junction.
enum class FileKind { Missing, Unknown, Plain, Folder, Link, Pipe, Device };

/// What stands under the name, or, when it is a link and `followLinks` is false, the link itself. `Unknown` when the
/// system does not say. Opens nothing that could wait.
FileKind kindOf(const std::filesystem::path& path, bool followLinks);

/// What tells one state of a file from another without reading it: which file stands under the name (device and inode
/// on POSIX; volume serial and file index on Windows), its size and the time of its last change, of its bytes or its
/// attributes, in the system's own units. A file that the system cannot reach has for its stamp the system's reason
/// alone, which stays the same while nothing changes.
struct FileStamp {
    bool exists = false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0;
    std::error_code unreachable;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of what stands under the name, following links: one that does not exist for a missing file, the reason
/// for one that the system cannot reach (a link that leads to itself, a folder that may not be searched, an I/O error),
/// and nothing where that reason may pass, as for a file on its way out on Windows, which is refused access until its
/// last handle is closed. Opens nothing that could wait.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);

/// Reads the whole of a plain file. It opens the file in a way that does not wait, and gives
/// `std::errc::is_a_directory` for a folder and `std::errc::invalid_argument` for anything else that turns out to be no
/// plain file, such as a FIFO or a device.
std::error_code readPlain(const std::filesystem::path& path, std::string& bytes);

}  // namespace korvint::system_calls
