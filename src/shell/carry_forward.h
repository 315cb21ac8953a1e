#pragma once

#include "model/period_tables.h"

namespace korvint {

/// Fills the report tables that a new period lacks, for the organizations of its directory: opening balances from the
/// last period and from last year's annual report, comparative columns from the same period last year. A table that
/// has no source is not built; form 1 and the ministry's own form, which should have one, are then returned.
std::vector<Form> carryForward(PeriodChange& change, const PeriodTables& last);

}  // namespace korvint
