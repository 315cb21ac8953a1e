/*
 * Joins report tables with the chosen organizations and turns the matching records into selection
 * rows. `appendRows` does the reading for every selection here; the public functions differ in
 * which codes they want, whose columns they print and whether zero rows stay. Names are not read
 * with the amounts but added afterwards by `nameLines`, so rows of `filledRange` and `profitLines`
 * leave here without one.
 */
#include "consolidation/selection.h"

#include <map>
#include <set>

namespace korvint {
namespace {

void appendRows(std::vector<SelectionRow>& rows, const ReportTable& table, Chosen fx5, Edition columns,
                const auto& isWanted) {
    const FormLayout& printed = layoutOf(table.layout().form, columns);
    forEachRecord(table, fx5, [&](const Organization& organization, dbf::Record record) {
        const LineCode kstr = table.kstr(record);
        if (!isWanted(kstr)) return;
        rows.push_back({listed(organization), {printed.form, kstr}, inPrintedOrder(table.amounts(record), printed)});
    });
}

auto between(LineCode first, LineCode last) {
    // Captures by copy, because the returned test is used after `first` and `last` have gone out
    // of scope. Both ends belong to the range.
    return [=](LineCode kstr) { return first <= kstr && kstr <= last; };
}

void dropZeroRows(std::vector<SelectionRow>& rows) {
    std::erase_if(rows, [](const SelectionRow& row) { return row.sums.allZero(); });
}

void sortByOrganization(std::vector<SelectionRow>& rows) {
    std::ranges::stable_sort(rows, {},
                             [](const SelectionRow& row) { return std::pair(row.organization.key, row.line.id()); });
}

}  // namespace

ListedOrganization listed(const Organization& organization) {
    return {organization.key, organization.noysl, organization.npr, organization.kotr};
}

std::vector<NamedLine> codedLines(const PeriodTables& tables, Form form) {
    std::vector<NamedLine> lines;
    for (const Line& line : tables.lines(form)) {
        if (line.kstr[0] != ' ') lines.push_back({form, line.kstr, line.nstr});
    }
    return lines;
}

std::vector<NamedLine> offeredLines(const PeriodTables& tables) {
    std::vector<NamedLine> lines;
    for (const Form form : mainForms(tables.edition())) {
        std::ranges::copy_if(codedLines(tables, form), std::back_inserter(lines),
                             [](const NamedLine& line) { return !line.nstr.left(6).trimmed().isEmpty(); });
    }
    return lines;
}

void nameLines(std::span<SelectionRow> rows, std::span<const NamedLine> lines) {
    std::map<std::pair<Form, LineCode>, QString> names;
    // `emplace` ignores later lines with the same form and code, which makes the first name win.
    // The lookup by `[]` below overwrites whatever name a row had, with an empty one if the code
    // is unknown.
    for (const NamedLine& line : lines) names.emplace(line.id(), line.nstr);
    for (SelectionRow& row : rows) row.line.nstr = names[row.line.id()];
}

std::vector<SelectionRow> storedLines(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                      Edition columns) {
    // Grouping by form reads each table once, and the set keeps a line chosen twice from returning
    // its records twice.
    std::map<Form, std::set<LineCode>> wanted;
    for (const NamedLine& line : fx4) wanted[line.kform].insert(line.kstr);

    std::vector<SelectionRow> rows;
    for (const auto& [form, codes] : wanted) {
        appendRows(rows, tables.report(form), fx5, columns,
                   [&codes = codes](LineCode kstr) { return codes.contains(kstr); });
    }
    nameLines(rows, fx4);
    sortByOrganization(rows);
    return rows;
}

std::vector<SelectionRow> filledLines(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                      Edition columns) {
    // Dropping rows does not disturb the order set by `storedLines`.
    std::vector rows = storedLines(tables, fx5, fx4, columns);
    dropZeroRows(rows);
    return rows;
}

std::vector<SelectionRow> filledRange(const PeriodTables& tables, Chosen fx5, Form form, LineCode first,
                                      LineCode last) {
    std::vector<SelectionRow> rows;
    // The columns are those of the period's own edition here, not of one passed in by the caller.
    appendRows(rows, tables.report(form), fx5, tables.edition(), between(first, last));
    dropZeroRows(rows);
    return rows;
}

std::vector<SelectionRow> profitLines(const PeriodTables& tables, Chosen fx5) {
    std::vector<SelectionRow> rows;
    appendRows(rows, tables.report(Form::ProfitLoss), fx5, Edition::From2012, between("210", "214"));
    dropZeroRows(rows);

    // Gathered after the zero rows are gone, so an organization that stored only zeros in these
    // lines also gets the row without a code.
    std::set<OrgKey> present;
    for (const SelectionRow& row : rows) present.insert(row.organization.key);
    for (const Organization& organization : fx5) {
        if (!present.contains(organization.key)) rows.push_back({listed(organization), {Form::ProfitLoss}});
    }
    // Needed because the rows without a code were appended at the end.
    sortByOrganization(rows);
    return rows;
}

}  // namespace korvint
