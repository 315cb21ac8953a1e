/*
 * Gives an action a nearly full disk and reports how it fails and what it leaves behind. As root,
 * command-line tools mount a tmpfs or an ext4 image over the folder; otherwise, outside Windows, a
 * forked child mounts a tmpfs in namespaces of its own. Both ways meet in runFilled, which fills
 * the disk, points the temporary folder at it and compares the names before and after. The simpler
 * check outside Windows mounts nothing and limits the file size of this process instead.
 */
#include "support/full_disk.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "platform/files/paths.h"
#include "platform/files/system_calls.h"
#include "support/testing.h"

namespace korvint {
namespace {

#ifdef _WIN32
constexpr const char* temporaryVariables[] = {"TMP", "TEMP"};
#else
constexpr const char* temporaryVariables[] = {"TMPDIR"};
#endif

qint64 roomIn(const QString& folder) {
    // A failed query counts as no room, which also ends the loop in fill.
    return static_cast<qint64>(system_calls::freeSpace(QFileInfo(folder).filesystemFilePath()).value_or(0));
}

/// Fills the folder's disk with one file until only `room` bytes are left; a write that takes part of a block may
/// leave less.
void fill(const QString& folder, qint64 room) {
    QFile filler(joinPath(folder, "filler"));
    // Unbuffered, so that each write has reached the file system before the room is measured
    // again.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 left; (left = roomIn(folder)) > room;) {
        // Writes at most 1 MiB a round and never asks for more than the surplus: with 2.5 MiB left
        // and no room wanted, the first write is 1 MiB. A disk that takes nothing more ends the
        // loop early.
        if (filler.write(QByteArray(std::min<qint64>(left - room, 1 << 20), 'f')) <= 0) break;
    }
}

/// Runs the action with the folder's disk filled and the temporary folder on it.
SmallDiskOutcome runFilled(const QString& folder, qint64 room, const std::function<void()>& action) {
    fill(folder, room);
    // Taken after the filling, so that the filler counts as held and is not reported as left by
    // the action.
    const std::map held = filesUnder(folder);
    std::vector<QByteArray> usual;
    for (const char* variable : temporaryVariables) {
        usual.push_back(qgetenv(variable));
        qputenv(variable, folder.toLocal8Bit());
    }
    SmallDiskOutcome outcome{failureOf(action), {}};
    for (std::size_t n = 0; n < usual.size(); ++n) qputenv(temporaryVariables[n], usual[n]);
    for (const auto& entry : filesUnder(folder)) {
        if (!held.contains(entry.first)) outcome.left << entry.first;
    }
    // The filler must go before the caller moves the disk's contents back into the real folder.
    QFile::remove(joinPath(folder, "filler"));
    return outcome;
}

bool isRoot() {
    // Asked through the tool and not by a system call, because on Windows the answer must come
    // from the Linux system. It is asked once per process.
    static const bool isRoot = runTool("id", {"-u"}).trimmed() == "0";
    return isRoot;
}

bool isEmpty(const QString& folder) {
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

/// What the files under the folder take on a disk, to a page, and a page more for each.
qint64 bytesUnder(const QString& folder) {
    qint64 bytes = 0;
    // A file of 5000 bytes counts as 5000 / 4096 + 2 = 3 pages, or 12288 bytes; an empty one
    // counts as two.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) bytes += (files.nextFileInfo().size() / 4096 + 2) * 4096;
    return bytes;
}

/// Moves what the folder holds, if anything, into another one.
void moveContents(const QString& from, const QString& to) {
    if (isEmpty(from)) return;
    // The "/." copies the contents, hidden entries included, and not the folder itself.
    runTool("cp", {"-a", from + "/.", to});
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link; removing it recursively would empty the folder
        // it points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

/// The Linux system's tools mount the disk, which on Windows is the only way, and copy what the folder holds.
SmallDiskOutcome onADiskMountedByTools(const QString& folder, Disk disk, qint64 room,
                                       const std::function<void()>& action) {
    const QTemporaryDir held;
    const QTemporaryDir image;
    // The contents have to leave before the mount, which would hide them, and they return once the
    // disk is there.
    moveContents(folder, held.path());
    // The extra 1 MiB gives the filler something to take: an empty folder with a room of 8192 asks
    // for 1056768 bytes.
    const qint64 size = bytesUnder(held.path()) + room + (1 << 20);
    if (disk == Disk::Tmpfs) {
        runTool("mount", {"-t", "tmpfs", "-o", "size=" + QString::number(size), "tmpfs", folder});
    } else {
        const QString file = image.filePath("disk.img");
        runTool("truncate", {"-s", QString::number(2 * size), file});  // ext4 keeps about half of a small disk
        // With "-m 0" no blocks are kept back for root, who could otherwise write on when the disk
        // is full for others.
        runTool("/usr/sbin/mkfs.ext4", {"-q", "-b", "4096", "-m", "0", file});
        runTool("mount", {"-o", "loop", file, folder});
    }
    moveContents(held.path(), folder);
    SmallDiskOutcome outcome = runFilled(folder, room, action);
    // What the action left is taken off the disk before the unmount and put into the real folder
    // after it.
    moveContents(folder, held.path());
    runTool("umount", {folder});
    moveContents(held.path(), folder);
    return outcome;
}

#ifndef _WIN32

/// Without root, a child process mounts an empty tmpfs in a user namespace of its own, and reports back by a pipe.
std::optional<SmallDiskOutcome> onATmpfsOfAChild(const QString& folder, qint64 room,
                                                 const std::function<void()>& action) {
    // Tells the parent that the action never ran, as opposed to 0 for a report sent and 1 for one
    // that was not.
    constexpr int cannotMount = 77;
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    // Read before the new user namespace exists, where the ids are unmapped until the maps are
    // written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    // The action runs in the child's copy of memory, so the parent learns of it only what the
    // report says.
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The kernel takes an id map in a single write, so a partial one counts as failed.
        const auto put = [](const char* path, const std::string& text) {
            const int file = ::open(path, O_WRONLY);
            const bool done = file >= 0 && ::write(file, text.data(), text.size()) == std::ssize(text);
            if (file >= 0) ::close(file);
            return done;
        };
        const QByteArray mountPoint = QFile::encodeName(folder);
        const std::string size = "size=" + std::to_string(room + (1 << 20));
        // The order matters: without root, the kernel refuses the group map until setgroups is
        // denied, and mounting needs the rights that the new namespace gives. User 1000 gets the
        // map "0 1000 1" and is root inside. Making the mounts private keeps the tmpfs from
        // spreading to other namespaces.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, size.c_str()) != 0) {
            std::_Exit(cannotMount);
        }
        const SmallDiskOutcome outcome = runFilled(folder, room, action);
        const std::string report = outcome.failure + '\0' + outcome.left.join('\n').toStdString();
        const bool sent = ::write(pipe[1], report.data(), report.size()) == std::ssize(report);
        // Leaves without destructors or exit handlers, which belong to the parent's copy of the
        // test program.
        std::_Exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[4096];
    // Reads to the end before waiting for the child, which would block on a report larger than the
    // pipe holds. The end comes only because the parent has closed its own writing end.
    for (ssize_t size; (size = ::read(pipe[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotMount) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The failure stands before the zero byte and the names after it. When a child dies without a
    // report, the bounds make both parts empty instead of letting substr throw.
    const std::size_t end = std::min(report.find('\0'), report.size());
    const QString left = QString::fromStdString(report.substr(std::min(end + 1, report.size())));
    return SmallDiskOutcome{report.substr(0, end), left.split('\n', Qt::SkipEmptyParts)};
}

#endif

}  // namespace

std::optional<SmallDiskOutcome> onASmallDisk(const QString& folder, Disk disk, qint64 room,
                                             const std::function<void()>& action) {
    if (isRoot()) return onADiskMountedByTools(folder, disk, room, action);
#ifndef _WIN32
    if (disk == Disk::Tmpfs) return onATmpfsOfAChild(folder, room, action);
#endif
    return std::nullopt;
}

std::optional<std::string> expectAFullDiskNamed(const QString& folder, qint64 needed,
                                                const std::function<void()>& write) {
    std::optional<std::string> unmounted;
    const std::string named = "на диске " + shownPath(folder).toStdString() + " нет свободного места";
    for (const Disk disk : {Disk::Tmpfs, Disk::Ext4}) {
        for (const double level : fillLevels) {
            const auto room = static_cast<qint64>(needed * level);
            const auto outcome = onASmallDisk(folder, disk, room, write);
            if (!outcome) {
                // This kind is given up at its first level, but the other is still tried. If
                // neither can be mounted, the message names the last.
                unmounted = std::string("no ") + nameOf(disk) + " disk of its own can be mounted here: run as root";
                break;
            }
            EXPECT_THAT(outcome->failure, HasSubstr(named)) << nameOf(disk) << ", " << room << " of " << needed;
            EXPECT_THAT(outcome->left, IsEmpty()) << nameOf(disk) << ", " << room << " of " << needed;
        }
    }
    return unmounted;
}

#ifdef _WIN32

std::string failureOnFullDisk(const QString& folder, qint64 room, const std::function<void()>& action) {
    const auto outcome = onASmallDisk(folder, Disk::Tmpfs, room, action);
    if (!outcome) ADD_FAILURE() << "no disk of its own can be mounted here: run the tests as root";
    return outcome ? outcome->failure : "";
}

#else

std::string failureOnFullDisk(const QString& /*folder*/, qint64 room, const std::function<void()>& action) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because a process without root could not raise the hard one
    // again.
    const rlimit small{static_cast<rlim_t>(room), usual.rlim_max};
    // By default this signal would kill the process; ignored, it lets the write fail with an error
    // that the action can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string failure = failureOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    return failure;
}

#endif

}  // namespace korvint
