#include "exchange/ui/ivs_data_set.h"

#include "directories/directory_findings.h"
#include "exchange/ivs_data_set.h"
#include "platform/forms/choosers.h"
#include "platform/forms/messages.h"

namespace korvint {

void viklad_ivs(const Workstation& workstation) {
    if (!workstation.isMinistry()) return;
    const std::vector findings = directoryFindings(workstation.read().organizations(), CheckedFor::Ivs);
    for (const auto& [title, headings, rows] : findings) forms::browse(title, headings, rows);
    if (!findings.empty() && forms::ask("Будете устранять неточности?")) return forms::tell("Устраните неточности");

    workstation.commit(buildIvsDataSet);
    forms::tell("Данные для ИВС сформированы");
}

}  // namespace korvint
