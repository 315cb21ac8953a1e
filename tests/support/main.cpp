#include <gtest/gtest.h>

#include <QTemporaryDir>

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
    const QTemporaryDir scratch;                           // takes with it the documents that the tests have shown
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) qputenv(variable, scratch.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    const korvint::forms::Application application(argc, argv);
    if (const auto exitCode = korvint::ChildTask::runIfChild()) return *exitCode;
    return RUN_ALL_TESTS();
}
