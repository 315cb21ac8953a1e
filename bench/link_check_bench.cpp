/*
 * Times the link check for one organization and for all, and the preview of a long list of
 * mismatches. The single check also stores its mismatches and lists them from the same change,
 * before that is committed.
 */
#include "dialogs.h"
#include "entry/link_evaluation.h"
#include "entry/mismatches.h"
#include "entry/ui/mismatch_views.h"
#include "generated_site.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(CheckOneOrganization) {
    const std::vector fx5 = {workstation.read().organizations().front()};
    std::vector<FormCursor> cursors;
    // The forms are read once, ahead of the loop, and handed to the check as cursors; the
    // benchmark over all organizations passes none.
    for (const Form form : mainForms(Edition::From2012))
        cursors.push_back(formCursor(workstation.read(), form, fx5[0].key));
    for (auto _ : state) {
        const CheckResult result = evaluateLinks(workstation.read(), {CheckMode::Entry, fx5, cursors});
        workstation.commit([&](PeriodChange& change) {
            storeMismatches(change, fx5, result.mismatches);
            benchmark::DoNotOptimize(listMismatches(change, fx5));
        });
    }
}

KORVINT_BENCHMARK(EvaluateAllOrganizations) {
    const std::vector fx5 = workstation.read().organizations();
    for (auto _ : state) benchmark::DoNotOptimize(evaluateLinks(workstation.read(), {CheckMode::Publication, fx5}));
}

KORVINT_BENCHMARK(PreviewOf5000Rows) {
    std::vector<ListedMismatch> fx11;
    for (int i = 0; i < 5000; ++i) {
        const Decimal sum = Decimal::whole(i * 1234);
        // Ten successive rows share an organization: rows 0 to 9 belong to number 0 and rows 4990
        // to 4999 to number 499. The rule number runs from 0 to 99 and starts again.
        fx11.push_back({{{}, generatedKey(i / 10), "1", i % 100, {}, sum, sum, sum},
                        "1.01.",
                        "ОАО \"Завод\"",
                        "Ф.1 гр.3: стр.190 не равна стр.110 + 120 + 130 + 140 + 150 + 160 + 170 + 180",
                        "Бухгалтерский баланс"});
    }
    for (auto _ : state) openAndLeave([&] { printMismatches(workstation, "ryvik", "НЕСООТВЕТСТВИЯ", fx11); });
}

}  // namespace
}  // namespace korvint
