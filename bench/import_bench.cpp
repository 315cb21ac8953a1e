/*
 * Times the import of an exchange set for up to 30 heads, from reading the folder to the list of
 * differences. The set is written once, before the loop, into a temporary folder that lives as
 * long as the benchmark. Each round commits the same set to the current period.
 */
#include <QTemporaryDir>

#include "exchange/exchange_set.h"
#include "exchange/import.h"
#include "generated_site.h"

namespace korvint {
namespace {

constexpr int groupSize = 30;

/// Writes the set of the first heads as if they were one group, and returns them with their own numbers.
std::vector<Organization> exportGroup(const Workstation& workstation, const QString& folder) {
    PeriodChange draft(workstation.data(), workstation.current.period);  // never committed
    std::vector group = draft.organizations();
    std::erase_if(group, [](const Organization& row) { return row.key.isMember(); });
    // A small site may have fewer heads than this: 200 organizations give only 20.
    group.resize(std::min<std::size_t>(group.size(), groupSize));
    for (Organization& row : group) {
        row.shifr = "1";
        // Each head corresponds to its own number, so the import finds its counterpart in the same
        // site.
        row.noprpr = row.key.nopr;
    }
    draft.create(group);
    writeSet(exchangeSet(draft, "1"), folder, workstation.files);
    return group;
}

KORVINT_BENCHMARK(ImportGroupOf30) {
    const QTemporaryDir folder;
    const std::vector group = exportGroup(workstation, folder.path());
    const CurrentPeriod& current = workstation.current;
    for (auto _ : state) {
        const ReceivedSet set = readReceivedSet(folder.path(), current.period, current.formSet, workstation.files);
        // Declared outside the commit because the list of differences is made from it afterwards.
        ImportLog log;
        workstation.commit([&](PeriodChange& change) { log = importByCorrespondence(change, set, group, true); });
        benchmark::DoNotOptimize(headDiffersFromMembers(workstation.read(), group[0].key.nopr));
        benchmark::DoNotOptimize(differenceList(log, current.edition()));
    }
}

}  // namespace
}  // namespace korvint
