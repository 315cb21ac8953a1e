/*
 * Times two organization choosers up to their first painted dialog, and the ministry's quick marks
 * applied one after another. The marks vector is shared by all rounds, while the facts that a mark
 * needs are gathered anew inside the measured time.
 */
#include "dialogs.h"
#include "directories/organization_list.h"
#include "directories/quick_marks.h"
#include "directories/ui/organization_choosers.h"
#include "generated_site.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(OpenSingleChooser) {
    for (auto _ : state) openAndLeave([&] { sprpr_vib(workstation); });
}

KORVINT_BENCHMARK(OpenMultipleChooser) {
    for (auto _ : state) openAndLeave([&] { p_per(workstation, "Организации"); });
}

KORVINT_BENCHMARK(AllQuickMarks) {
    const std::vector listed = organizationsForEntry(workstation.read());
    std::vector<bool> marks(listed.size());
    for (auto _ : state) {
        for (const QuickMark& mark : quickMarks(Variant::Ministry)) {
            applyQuickMark(mark, gatherFacts(workstation, mark.needs, generatedKey(0)), listed, marks);
        }
    }
}

}  // namespace
}  // namespace korvint
