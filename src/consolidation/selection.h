#pragma once

#include "model/period_tables.h"
#include "output/selection_rows.h"

// The joins that the consolidation, its check and all selections share. Amounts are taken as stored: no sign is
// changed and no unit converted.
namespace korvint {

/// The chosen organizations (`fx5`), ordered by key.
using Chosen = std::span<const Organization>;

/// Calls `visit(const Organization&, dbf::Record)` for every record of a chosen organization, in stored order.
void forEachRecord(const ReportTable& table, Chosen fx5, auto&& visit) {
    std::optional<OrgKey> last;
    const Organization* owner = nullptr;
    for (const dbf::Record record : table.records()) {
        if (const OrgKey key = table.key(record); key != last) {  // an organization's rows mostly follow each other
            last = key;
            owner = findOrganization(fx5, key);
        }
        if (owner) visit(*owner, record);
    }
}

ListedOrganization listed(const Organization& organization);

/// The form's lines that have a code, in print order.
std::vector<NamedLine> codedLines(const PeriodTables& tables, Form form);

/// What the line multi-chooser offers: the coded lines of forms 1 to 5 less those whose name is only a continuation.
std::vector<NamedLine> offeredLines(const PeriodTables& tables);

/// Gives each row the name of the first of the lines with its form and code, and an empty one when there is none.
void nameLines(std::span<SelectionRow> rows, std::span<const NamedLine> lines);

/// Every stored row of the chosen organizations and lines, zeros included, in the printed columns of the edition.
/// Ordered by organization, form and line code.
std::vector<SelectionRow> storedLines(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                      Edition columns);

/// The same without the rows whose columns are all zero.
std::vector<SelectionRow> filledLines(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                      Edition columns);

/// The rows of the form with a code from `first` to `last` and an amount, nameless and in stored order.
std::vector<SelectionRow> filledRange(const PeriodTables& tables, Chosen fx5, Form form, LineCode first, LineCode last);

/// The first two amounts of lines 210 to 214 of form 2, by organization and line. An organization that has none of
/// them gets one row without a line code.
std::vector<SelectionRow> profitLines(const PeriodTables& tables, Chosen fx5);

}  // namespace korvint
