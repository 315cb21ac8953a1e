#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/files/system_calls.h"

/// The calls on a folder's lock file, which differ between Windows and POSIX; each platform has a source of its own.
namespace korvint::system_calls {

using Handle = std::intptr_t;
constexpr Handle noHandle = -1;

/// The file in a folder whose first byte is the folder's lock, the same on every platform, so that the programs of
/// both and of every machine on a share see each other's.
constexpr const char* lockFile = "korvint.lock";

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

/// Removes what a maker of the lock file that was killed while it made it left in the folder, for a holder that has
/// the folder alone: on POSIX a file under a name of its own whose process is gone from this machine. A Windows maker
/// leaves nothing.
void removeLeftovers(const std::filesystem::path& folder);

}  // namespace korvint::system_calls
