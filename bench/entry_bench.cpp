/*
 * Times opening the entry form, saving a report and listing its deviations. Each benchmark first
 * chooses the same head for entry, and the report is then opened from the workstation without
 * naming an organization, so chooseHead has to come before openReport.
 */
#include "dialogs.h"
#include "entry/chosen_organization.h"
#include "entry/group_comparison.h"
#include "entry/ui/entry_form.h"
#include "generated_site.h"

namespace korvint {
namespace {

/// A head with members, which takes the longest to open.
Organization chooseHead(Workstation& workstation) {
    Organization head = workstation.read().organizations().front();
    chooseForEntry(workstation, head, EntryMode::Entry);
    return head;
}

KORVINT_BENCHMARK(OpenReport) {
    const Organization fx5 = chooseHead(workstation);
    for (auto _ : state) openAndLeave([&] { runEntryForm(workstation, EntryMode::Entry, fx5); });
}

KORVINT_BENCHMARK(SaveReport) {
    chooseHead(workstation);
    const Report report = openReport(workstation, EntryMode::Entry);
    // Each round saves the same unchanged report, opened once outside the measured time.
    for (auto _ : state) saveReport(workstation, report);
}

KORVINT_BENCHMARK(ReportDeviations) {
    const OrgKey head = chooseHead(workstation).key;
    const Report report = openReport(workstation, EntryMode::Entry);
    for (auto _ : state) benchmark::DoNotOptimize(lineDeviations(workstation.read(), head, report, {}));
}

}  // namespace
}  // namespace korvint
