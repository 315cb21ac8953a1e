/*
 * Finds lines that occur more than once for an organization within a form. `addDuplicates` sorts a
 * form's pairs of key and line so that repeats become neighbours; `duplicateLines` then orders the
 * findings of the forms together and adds names.
 */
#include "shell/duplicate_lines.h"

#include <algorithm>

namespace korvint {
namespace {

void addDuplicates(const ReportTable& table, std::vector<DuplicateLine>& found) {
    std::vector<std::pair<OrgKey, LineCode>> lines;
    for (const dbf::Record record : table.records()) lines.emplace_back(table.key(record), table.kstr(record));
    std::ranges::stable_sort(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Looking both ways reports every copy: of 010, 010, 020 the first two are found and 020
        // is not.
        if ((i > 0 && lines[i] == lines[i - 1]) || (i + 1 < lines.size() && lines[i] == lines[i + 1])) {
            found.push_back({lines[i].first, lines[i].second, table.layout().form});
        }
    }
}

}  // namespace

std::vector<DuplicateLine> duplicateLines(const PeriodTables& tables) {
    std::vector<DuplicateLine> found;
    for (const Form form : mainForms(tables.edition())) addDuplicates(tables.report(form), found);
    std::ranges::stable_sort(found, {}, [](const DuplicateLine& line) { return std::pair(line.key, line.kstr); });

    const std::vector organizations = tables.organizations();
    for (DuplicateLine& line : found) {
        if (const Organization* owner = findOrganization(organizations, line.key)) line.npr = owner->npr;
    }
    return found;
}

}  // namespace korvint
