#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace korvint {

enum class Disk { Tmpfs, Ext4 };

inline const char* nameOf(Disk disk) {
    return disk == Disk::Tmpfs ? "tmpfs" : "ext4";
}

/// What an action did on a small disk of its own.
struct SmallDiskOutcome {
    std::string failure;
    /// The files and folders that it left on the disk, by their names under the folder.
    QStringList left;
};

/// Runs an action with a small disk of its own mounted over the folder, holding what the folder held and filled until
/// only `room` bytes are left, to the disk's block. The temporary folder is on that disk too. What the action leaves
/// there is copied back when the disk goes. Nothing when no such disk can be mounted here: a disk of its own needs
/// root, or, for a tmpfs on Linux, a user namespace.
std::optional<SmallDiskOutcome> onASmallDisk(const QString& folder, Disk disk, qint64 room,
                                             const std::function<void()>& action);

/// How much of the room that a file needs each case leaves free: none, some, and all but a little.
inline constexpr double fillLevels[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.97};

/// Runs a writer, which writes a file of `needed` bytes into the folder or the temporary folder, on a small disk of
/// each kind at each fill level. Expects each time a failure that names the full disk, and nothing left on it. Says
/// which kind of disk cannot be mounted here, if any.
std::optional<std::string> expectAFullDiskNamed(const QString& folder, qint64 needed,
                                                const std::function<void()>& write);

/// The failure of an action that writes into the folder when its disk has only `room` bytes left. On Linux the disk
/// takes only the first `room` bytes of any file, and says that the file is too large.
std::string failureOnFullDisk(const QString& folder, qint64 room, const std::function<void()>& action);

}  // namespace korvint
