/*
 * Times the consolidation path: summing reports, storing the sums under a target organization,
 * checking stored consolidations, and writing line data to Excel. The benchmarks share one
 * workstation, so the one that commits puts its target back at the end.
 */
#include "consolidation/consolidated_report.h"
#include "consolidation/consolidation_check.h"
#include "consolidation/line_data.h"
#include "generated_site.h"
#include "output/line_data_sheets.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(SumAllReports) {
    const std::vector all = workstation.read().organizations();
    for (auto _ : state) benchmark::DoNotOptimize(sumReports(workstation.read(), all));
}

/// The last organization is the target and no source, so that its sums don't grow from round to round.
KORVINT_BENCHMARK(ConsolidateAndStore) {
    const std::vector all = workstation.read().organizations();
    // The target's own sums, read before the first round overwrites them.
    const ReportSums own = sumReports(workstation.read(), std::span(all).last(1));
    const auto store = [&](const ReportSums& sums) {
        workstation.commit([&](PeriodChange& change) { storeSums(change, sums, all.back()); });
    };
    for (auto _ : state) {
        const ReportSums sums = sumReports(workstation.read(), std::span(all).first(all.size() - 1));
        store(sums);
    }
    // Puts the target's own sums back, so that benchmarks run later don't read the consolidated
    // ones.
    store(own);
}

KORVINT_BENCHMARK(CheckConsolidations) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(consolidationDeviations(workstation.read(), workstation.current.formSet));
    }
}

KORVINT_BENCHMARK(AllLinesOfForm1ToExcel) {
    const std::vector all = workstation.read().organizations();
    for (auto _ : state) {
        // The template is read anew in each round because writeLineData fills the workbook in
        // place.
        excel::Workbook workbook = excel::readTemplate(joinPath(workstation.paths.uw(), selectionsTemplate));
        writeLineData(workbook, workstation.current, Form::Balance,
                      lineData(workstation.read(), all, Form::Balance, {}));
        benchmark::DoNotOptimize(excel::toXlsx(workbook));
    }
}

}  // namespace
}  // namespace korvint
