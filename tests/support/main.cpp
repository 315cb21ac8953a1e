#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>

#include "platform/forms/application.h"
#include "support/child.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // There the offscreen platform's event loop sleeps through the scripted user's turns; the minimal one does not.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // offscreen complains of every window hint
    testing::InitGoogleTest(&argc, argv);
    const int exitCode = [&] {
        const QTemporaryDir scratch;  // takes with it the documents that the tests have shown
        for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) qputenv(variable, scratch.path().toLocal8Bit());
        const korvint::forms::Application application(argc, argv);
        if (const auto childsExitCode = korvint::ChildTask::runIfChild()) return *childsExitCode;
        return RUN_ALL_TESTS();
    }();
#ifdef _WIN32
    // The scripts' thread still waits for work, and Windows would end it in the middle of a lock that the usual end of
    // a process then waits for.
    std::fflush(nullptr);
    korvint::endAtOnce(exitCode);
#endif
    return exitCode;
}
