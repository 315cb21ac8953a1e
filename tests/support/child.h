#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace korvint {

/// Work that a test runs in another process: the test program started again, which does only this work and ends.
/// A task is declared at namespace scope, so that the child, which starts from `main`, finds it by its name. The child
/// ends with 0 when the work returns, with 1 when it throws a `Failure`, whose text it prints, and as the work itself
/// ends it otherwise.
class ChildTask {
public:
    using Work = std::function<void(const QStringList& arguments)>;

    ChildTask(const char* name, Work work);

    /// Starts a child that does the work with these arguments.
    std::unique_ptr<QProcess> start(const QStringList& arguments) const;
    /// Starts one and waits for its exit code; -1 when it crashed or did not end.
    int run(const QStringList& arguments) const { return exitCodeOf(*start(arguments)); }

    static int exitCodeOf(QProcess& child);

    /// On Windows: does the work in the Linux test program that KORVINT_LINUX_TESTS names, with these arguments, and
    /// gives its exit code once it has ended.
    int runOnLinux(const QStringList& arguments) const;

    /// On Windows: this program's writer and reader of the files, and those of the Linux test program that
    /// KORVINT_LINUX_TESTS names, work on them side by side through the Z: drive. Each writer is to add its mark, "x"
    /// or "y", 40 times to every file; each reader reads until a file is 80 bytes long. Fails the test when a child
    /// fails or a mark is lost.
    static void expectWindowsAndLinuxLoseNothing(const ChildTask& writer, const ChildTask& reader,
                                                 const QStringList& paths);

    /// In `main`, once the application is made: when the command line names a task, does it and gives the exit code.
    static std::optional<int> runIfChild();

private:
    const char* name_;
};

/// Ends this process at once with the exit code, as a power cut would: nothing is flushed or destroyed. On Windows
/// the usual end of a process would first wait for, or break in, the locks of the threads that it stops.
[[noreturn]] void endAtOnce(int exitCode);

}  // namespace korvint
