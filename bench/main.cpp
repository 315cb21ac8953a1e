/*
 * Prepares one generated site in a temporary folder and runs the registered benchmarks on it. The
 * workstation gets its paths, settings and current period only after the site exists, since these
 * are read from it.
 */
#include <QTemporaryDir>

#include "generated_site.h"
#include "platform/files/paths.h"
#include "platform/forms/application.h"
#include "shell/settings_file.h"

namespace korvint {

// Every caller gets the same object, with a fixed date, so that results don't depend on the day.
Workstation& benchWorkstation() {
    static FileSystem files;
    static Workstation workstation{files, [] { return QDate(2024, 8, 5); }, [](const QString&) { return true; }};
    return workstation;
}

}  // namespace korvint

int main(int argc, char** argv) {
    using namespace korvint;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // Takes the library's own flags out of argv, which leaves the number of organizations as
    // argv[1].
    benchmark::Initialize(&argc, argv);
    const forms::Application application(argc, argv);

    const QTemporaryDir root;
    qputenv("TMPDIR", root.path().toLocal8Bit());  // for the documents that are shown
    Workstation& workstation = benchWorkstation();
    generateSite(root.path(), argc > 1 ? QString(argv[1]).toInt() : 2000, workstation.files);
    workstation.paths = {joinPath(root.path(), "korv"), root.path()};
    workstation.settings = readSettings(workstation.paths, Variant::Ministry);
    const PeriodRow newest = workstation.read().periodList().back();
    workstation.current = describePeriod(newest, newest.period, workstation.today());
    workstation.current.formSet = formSetOf(workstation.read());

    benchmark::RunSpecifiedBenchmarks();
}
