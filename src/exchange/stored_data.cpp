/*
 * Collects the nonzero report rows of one organization number, the head's and its members' alike,
 * with the register number and name beside each.
 */
#include "exchange/stored_data.h"

namespace korvint {
namespace {

std::vector<StoredLine> storedLines(const PeriodTables& tables, std::span<const Form> forms, Code<5> nopr) {
    std::vector group = tables.organizations();
    std::erase_if(group, [&](const Organization& row) { return row.key.nopr != nopr; });
    std::vector<StoredLine> lines;
    for (const Form form : forms) {
        const ReportTable report = tables.report(form);
        for (const Organization& organization : group) {
            for (const ReportRow& row : report.rows(organization.key)) {
                if (!row.amounts.allZero()) lines.push_back({form, row, organization.noysl, organization.npr});
            }
        }
    }
    return lines;
}

}  // namespace

std::vector<StoredLine> storedForms(const PeriodTables& tables, Code<5> nopr) {
    std::vector lines = storedLines(tables, mainForms(tables.edition()), nopr);
    // Drops lines without a code and those with a dot in it, such as "120.1".
    std::erase_if(lines,
                  [](const StoredLine& line) { return line.row.kstr.isBlank() || line.row.kstr.text().contains('.'); });
    std::ranges::stable_sort(lines, {}, [](const StoredLine& line) { return std::pair(line.form, line.row.kstr); });
    return lines;
}

std::vector<StoredLine> storedStatements(const PeriodTables& tables, Form statement, Code<5> nopr) {
    return storedLines(tables, std::array{statement}, nopr);
}

}  // namespace korvint
