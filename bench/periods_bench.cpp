/*
 * Times changes to whole periods and to single organizations, and the opening of the organization
 * directory. Each benchmark that changes tables reverses this between rounds with the clock
 * stopped, so every round starts from the same data and later benchmarks find the site as it was.
 */
#include "dialogs.h"
#include "directories/organization_changes.h"
#include "directories/ui/organization_directory.h"
#include "generated_site.h"
#include "platform/files/paths.h"
#include "shell/deletion.h"
#include "shell/new_period.h"

namespace korvint {
namespace {

/// Takes back what a benchmark does to the current period's tables, outside the measured time.
class Undo {
public:
    // Holds every file of the current period's folder in memory, so it has to be made before the
    // first change.
    explicit Undo(const Workstation& workstation) : workstation_(workstation) {
        const QString folder = workstation.read().folder();
        for (const QString& name : filesIn(folder)) files_[joinPath(folder, name)] = readFile(joinPath(folder, name));
    }

    // Writes the kept files back through a commit of their raw bytes, without going through the
    // tables.
    void operator()(benchmark::State& state) const {
        state.PauseTiming();
        workstation_.commit([this](PeriodChange& change) {
            for (const auto& [path, bytes] : files_) change.transaction().put(path, bytes);
        });
        state.ResumeTiming();
    }

private:
    const Workstation& workstation_;
    std::map<QString, QByteArray> files_;
};

// Works on a period of the caller's choice, where Workstation::commit takes none. If the operation
// throws, nothing is committed.
void inPeriod(const Workstation& workstation, Period period, const std::function<void(PeriodChange&)>& operation) {
    PeriodChange change(workstation.data(), period);
    operation(change);
    change.commit();
}

/// The generated site lacks the new period's comparison, so that of the current period stands in for it.
KORVINT_BENCHMARK(NewPeriod) {
    const PeriodRow last = workstation.read().periodList().back();
    const Period next = last.period.next();
    inPeriod(workstation, next.sameLastYear(), [&](PeriodChange& change) {
        // With 2024, 2 as the last period, the forms are copied from 2023, 2.
        const PeriodTables model = change.of(last.period.sameLastYear());
        for (const Form form : mainForms(change.edition())) change.put(model.report(form));
    });
    for (auto _ : state) {
        inPeriod(workstation, next, [&](PeriodChange& change) { buildPeriod(change, last); });
        state.PauseTiming();
        // The next round has to build the period again, so it must not exist by then.
        inPeriod(workstation, next, deletePeriod);
        state.ResumeTiming();
    }
    // Removes the comparison period made above, which leaves the site with its own four periods.
    inPeriod(workstation, next.sameLastYear(), deletePeriod);
}

KORVINT_BENCHMARK(DeleteOrganization) {
    const Undo undo(workstation);
    for (auto _ : state) {
        workstation.commit([](PeriodChange& change) { deleteOrganization(change, generatedKey(7)); });
        undo(state);
    }
}

KORVINT_BENCHMARK(RenumberOrganization) {
    const Undo undo(workstation);
    for (auto _ : state) {
        workstation.commit([](PeriodChange& change) {
            // Generated numbers start at 10000, so "00001" is free.
            benchmark::DoNotOptimize(renumber(change, generatedKey(7), {"00001"}, Renumbering::WithReportData));
        });
        undo(state);
    }
}

KORVINT_BENCHMARK(OpenOrganizationDirectory) {
    for (auto _ : state) openAndLeave([&] { sprpr(workstation); });
}

}  // namespace
}  // namespace korvint
