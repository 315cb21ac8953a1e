#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/forms/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // offscreen complains of every window hint
    const QTemporaryDir scratch;                           // takes with it the documents that the tests have shown
    qputenv("TMPDIR", scratch.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    const korvint::forms::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
