/*
 * Shows each quality list in turn, then either stops for corrections or runs buildIvsDataSet
 * inside a commit.
 */
#include "exchange/ui/ivs_data_set.h"

#include "directories/ui/directory_outputs.h"
#include "exchange/ivs_data_set.h"
#include "platform/forms/messages.h"

namespace korvint {

void viklad_ivs(const Workstation& workstation) {
    if (!workstation.isMinistry()) return;
    const std::vector findings = qualityLists(workstation.read().organizations(), CheckedFor::Ivs);
    for (const QualityList& list : findings) browse(list);
    // Asked only when something was found; with no findings the build starts without a question.
    if (!findings.empty() && forms::ask("Будете устранять неточности?")) return forms::tell("Устраните неточности");

    workstation.commit(buildIvsDataSet);
    forms::tell("Данные для ИВС сформированы");
}

}  // namespace korvint
