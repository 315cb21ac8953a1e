/*
 * Lets a test run part of its work in another process by starting the test program again with a
 * task name on the command line. A ChildTask registers its work under that name on construction;
 * in the started process runIfChild looks the name up, runs the work and turns its outcome into an
 * exit code for the parent. The same command line also drives a Linux build of the tests, so that
 * Windows and Linux processes can use the same files at once.
 */
#include "support/child.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/files/paths.h"
#include "support/testing.h"

namespace korvint {
namespace {

constexpr const char* childOption = "--child-task";

// The map is created on first use, so a ChildTask constructed before main can register whatever
// the order in which source files are initialized.
std::map<std::string, ChildTask::Work>& tasks() {
    static std::map<std::string, ChildTask::Work> all;
    return all;
}

}  // namespace

ChildTask::ChildTask(const char* name, Work work) : name_(name) {
    // A name that is already taken keeps its first work, so names must be unique in the program.
    tasks().emplace(name, std::move(work));
}

// Returns without waiting. The caller must hold the result until the child ends, because
// destroying a QProcess kills a process that still runs.
std::unique_ptr<QProcess> ChildTask::start(const QStringList& arguments) const {
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedChannels);
    child->start(QCoreApplication::applicationFilePath(), QStringList{childOption, name_} + arguments);
    return child;
}

int ChildTask::exitCodeOf(QProcess& child) {
    // Waits up to five minutes; a timeout or a crash gives -1, which no task returns.
    const bool ended = child.waitForFinished(300'000) && child.exitStatus() == QProcess::NormalExit;
    return ended ? child.exitCode() : -1;
}

int ChildTask::runOnLinux(const QStringList& arguments) const {
    const QString linuxTests = qEnvironmentVariable("KORVINT_LINUX_TESTS");
    // The variable holds a Linux path, and Wine shows the Linux root as drive Z:.
    EXPECT_TRUE(QFileInfo(QDir::fromNativeSeparators("Z:" + linuxTests)).isFile())
        << "KORVINT_LINUX_TESTS names no Linux test program: " << linuxTests.toStdString();
    const QString exitCode =
        runTool("sh", QStringList{"-c", R"("$@"; echo $?)", "sh", linuxTests, childOption, name_} + arguments);
    return exitCode.trimmed().toInt();
}

void ChildTask::expectWindowsAndLinuxLoseNothing(const ChildTask& writer, const ChildTask& reader,
                                                 const QStringList& paths) {
    const QString linuxTests = qEnvironmentVariable("KORVINT_LINUX_TESTS");
    ASSERT_TRUE(QFileInfo(QDir::fromNativeSeparators("Z:" + linuxTests)).isFile())
        << "KORVINT_LINUX_TESTS names no Linux test program: " << linuxTests.toStdString();
    for (const QString& path : paths) writeFile(path, "");
    // The Linux pair starts once the Windows writer, which starts much more slowly, has made its first commit.
    const auto windowsWriter = writer.start(QStringList{"x"} + paths);
    const auto windowsReader = reader.start(QStringList{"80"} + paths);
    // Polls the last file until it has content. Without a limit, a writer that fails at its start
    // would leave the test waiting for ever.
    for (const QDeadlineTimer deadline(60'000); QFileInfo(paths.back()).size() == 0; QThread::msleep(1)) {
        ASSERT_FALSE(deadline.hasExpired()) << "the Windows writer made no commit";
    }
    // The writer runs in the background beside the reader. The script succeeds if both do, as wait
    // returns the writer's exit code.
    const char* script = R"(program=$1 writer=$2 reader=$3
shift 3
"$program" --child-task "$writer" y "$@" & writing=$!
"$program" --child-task "$reader" 80 "$@" && wait $writing)";
    runTool("sh", QStringList{"-c", script, "sh", linuxTests, writer.name_, reader.name_} + paths);
    EXPECT_EQ(exitCodeOf(*windowsWriter), 0);
    EXPECT_EQ(exitCodeOf(*windowsReader), 0);
    for (const QString& path : paths) {
        const QByteArray marks = readFile(path);
        // Each writer leaves 40 marks in each file; an update overwritten by the other side would
        // show as a lower count.
        EXPECT_EQ(marks.count('x'), 40) << marks.toStdString();
        EXPECT_EQ(marks.count('y'), 40) << marks.toStdString();
    }
}

// Gives nothing for an ordinary test run. A child gets 0 for success, 1 for a failure and 2 for an
// unknown task name.
std::optional<int> ChildTask::runIfChild() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments[1] != childOption) return std::nullopt;
    const auto task = tasks().find(arguments[2].toStdString());
    if (task == tasks().end()) return 2;
    const std::string failure = failureOf([&] { task->second(arguments.mid(3)); });
    if (failure.empty()) return 0;
    std::fprintf(stderr, "%s\n", failure.c_str());  // for the test that started it to show
    return 1;
}

void endAtOnce(int exitCode) {
#ifdef _WIN32
    // Ends the process without running destructors or exit handlers, as a crash would; _Exit does
    // so on other systems.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
#endif
    std::_Exit(exitCode);
}

}  // namespace korvint
