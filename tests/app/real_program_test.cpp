// The built program on an X server of its own, worked with real key presses.

#include <QDeadlineTimer>
#include <QProcess>

#include "platform/files/paths.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

constexpr int patienceInMs = 120'000;

class RealProgram : public testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the built program is driven here through an X server of its own, which Windows has not";
#endif
        server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1366x768x24"});
        while (!server.canReadLine()) ASSERT_TRUE(server.waitForReadyRead(patienceInMs)) << "Xvfb did not start";
        environment.insert("DISPLAY", ':' + server.readLine().trimmed());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LC_ALL", "C.UTF-8");
        // The D-Bus library leaks a buffer when it finds no bus.
        const QString suppressions = joinPath(site.root(), "leaks.txt");
        writeFile(suppressions, "leak:libdbus-1.so\n");
        environment.insert("LSAN_OPTIONS", "suppressions=" + suppressions);

        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setWorkingDirectory(joinPath(site.root(), "korv"));
        program.start(builtProgram("korvint"), QStringList());
        ASSERT_TRUE(program.waitForStarted(patienceInMs));
    }

    void TearDown() override {
        program.kill();
        program.waitForFinished();
        server.terminate();  // so that it clears its socket away
        server.waitForFinished();
    }

    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        tool.waitForFinished(patienceInMs);
        return tool.readAllStandardOutput().trimmed();
    }

    /// The ids of the shown windows whose titles match, one a line.
    QString window(const QString& title) const {
        return xdotool({"search", "--onlyvisible", "--name", title});
    }

    /// The screen's own window counts too.
    qsizetype shownWindows() const {
        return window("").split('\n', Qt::SkipEmptyParts).size();
    }

    void waitFor(const QString& what, const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(patienceInMs); !condition();) {
            if (program.waitForFinished(20) || program.state() != QProcess::Running || deadline.hasExpired()) {
                throw std::runtime_error("Waited in vain for " + what.toStdString());
            }
        }
    }

    /// Without a window manager the focus has to be given by hand.
    void pressIn(const QString& title, const QStringList& keys) {
        waitFor("the window " + title, [&] {
            const QString id = window(title);
            return !id.isEmpty() && xdotool({"windowfocus", id, "getwindowfocus", "-f"}) == id;
        });
        xdotool(QStringList{"key"} + keys);
    }

    TestInstallation site;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess server;
    QProcess program;
};

TEST_F(RealProgram, PassesThePasswordAndThePeriodAndQuits) {
    pressIn("Введите пароль", {"o", "k", "Return"});
    pressIn("Выберите отчетный период", {"Return"});
    waitFor("the period dialog to close", [&] { return window("Выберите отчетный период").isEmpty(); });

    // A key that is sent to a popup on its way out is lost.
    pressIn("КОРВИНТ.Орбелл", {"F10"});
    waitFor("the first pad to open", [&] { return shownWindows() == 3; });
    xdotool({"key", "Left"});
    waitFor("the first pad to close", [&] { return shownWindows() == 2; });
    xdotool({"key", "Return"});
    pressIn("^Выход$", {"Tab", "space"});

    ASSERT_TRUE(program.waitForFinished(patienceInMs));
    EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, EXIT_SUCCESS));
}

}  // namespace
}  // namespace korvint
