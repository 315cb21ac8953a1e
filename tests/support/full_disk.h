#pragma once

#ifdef _WIN32
#include <QDir>
#include <QTemporaryDir>

#include "platform/files/paths.h"
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <QFile>

#include <optional>

#include "support/testing.h"

namespace korvint {

enum class Room { Some, None };

#ifdef _WIN32

/// Under Wine a Windows program has no disk of its own to fill, but the Linux system beneath it, as root, mounts one
/// over the folder: a tmpfs that holds a copy of what the folder held and `room` bytes more. What the action leaves
/// there is copied back before it goes. Nothing when no disk can be mounted.
inline std::optional<std::string> failureWithFolderOnASmallDisk(const QString& folder, qint64 room,
                                                                const std::function<void()>& action) {
    if (runTool("id", {"-u"}).trimmed() != "0") return std::nullopt;
    const QTemporaryDir before;
    const QTemporaryDir after;
    runTool("cp", {"-a", folder + "/.", before.path()});
    const qint64 held = runTool("du", {"-sB4096", before.path()}).section('\t', 0, 0).toLongLong() * 4096;
    const QString size = "size=" + QString::number(held + std::max<qint64>(room, 4096));
    runTool("mount", {"-t", "tmpfs", "-o", size, "tmpfs", folder});
    runTool("cp", {"-a", before.path() + "/.", folder});
    const QString filler = joinPath(folder, "filler");
    if (room == 0) runTool("dd", {"if=/dev/zero", "of=" + filler, "bs=4096"}, {}, 1);
    // What the action writes to the temporary folder goes to the small disk too.
    const QByteArray temporary = qgetenv("TEMP");
    for (const char* variable : {"TMP", "TEMP"}) qputenv(variable, folder.toLocal8Bit());
    std::string failure = failureOf(action);
    for (const char* variable : {"TMP", "TEMP"}) qputenv(variable, temporary);
    QFile::remove(filler);
    runTool("cp", {"-a", folder + "/.", after.path()});
    runTool("umount", {folder});
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    runTool("cp", {"-a", after.path() + "/.", folder});
    return failure;
}

/// The failure of an action that writes into the folder when its disk has only `room` bytes left.
inline std::string failureOnFullDisk(const QString& folder, qint64 room, const std::function<void()>& action) {
    const auto failure = failureWithFolderOnASmallDisk(folder, room, action);
    if (!failure) ADD_FAILURE() << "no disk of its own can be mounted here: run the tests as root";
    return failure.value_or("");
}

/// The failure of an action on a disk of 64 KiB of its own, mounted over the folder, with some room left or none.
/// Nothing when no disk can be mounted.
inline std::optional<std::string> failureOnASmallDisk(const QString& folder, Room room,
                                                      const std::function<void()>& action) {
    return failureWithFolderOnASmallDisk(folder, room == Room::Some ? 65'536 : 0, action);
}

#else

/// The failure of an action that writes into the folder when the disk takes only the first `room` bytes of any file.
inline std::string failureOnFullDisk(const QString& /*folder*/, rlim_t room, const std::function<void()>& action) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{room, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string failure = failureOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    return failure;
}

/// The failure of an action on a disk of 64 KiB of its own, mounted over the folder in a child process, with some
/// room left or none. Nothing when the system lets no process mount a disk of its own.
inline std::optional<std::string> failureOnASmallDisk(const QString& folder, Room room,
                                                      const std::function<void()>& action) {
    constexpr int cannotMount = 77;
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        const auto put = [](const char* path, const std::string& text) {
            const int file = ::open(path, O_WRONLY);
            const bool done = file >= 0 && ::write(file, text.data(), text.size()) == std::ssize(text);
            if (file >= 0) ::close(file);
            return done;
        };
        const QByteArray mountPoint = QFile::encodeName(folder);
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0) {
            std::_Exit(cannotMount);
        }
        if (room == Room::None) {
            const int filler = ::open((mountPoint + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'f');
            while (::write(filler, block.data(), block.size()) > 0) {
            }
            ::close(filler);
        }
        const std::string failure = failureOf(action);
        const bool sent = ::write(pipe[1], failure.data(), failure.size()) == std::ssize(failure);
        std::_Exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string failure;
    char buffer[4096];
    for (ssize_t size; (size = ::read(pipe[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, size);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotMount) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return failure;
}

#endif

}  // namespace korvint
