#pragma once

#include <map>

#include "consolidation/selection.h"

namespace korvint {

/// The lines of every form and statement of an edition, ordered by code and not yet under any key.
using ReportSums = std::map<Form, std::vector<ReportRow>>;

/// Line-by-line sums of the sources' reports. A form keeps the lines that sum to zero; an empty statement is left out.
/// Fails, naming the form and line, when a sum is too long for its field.
ReportSums sumReports(const PeriodTables& tables, Chosen sources);

/// Makes the sums the target's report of the period, in place of all that it had.
void storeSums(PeriodChange& change, const ReportSums& sums, const Organization& target);

}  // namespace korvint
