/*
 * Starts the program with the desktop's real services: the system clock, the file system, and the
 * default application for opening documents. The result of runProgram becomes the exit code.
 */
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/start_up.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
    using namespace korvint;
    const forms::Application application(argc, argv);
    FileSystem files;
    Workstation workstation{
        .files = files,
        .today = [] { return QDate::currentDate(); },
        .openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
        .paths = {.start = QDir::currentPath()},
    };
    return runProgram(workstation) ? EXIT_SUCCESS : EXIT_FAILURE;
}
