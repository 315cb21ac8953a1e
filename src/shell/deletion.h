#pragma once

#include "model/period_tables.h"

namespace korvint {

/// The tables that hold the organizations' reports and mismatches, as far as the period has them. The ministry's own
/// form is not among them.
std::vector<TableId> reportDataTables(const PeriodTables& tables);

/// Empties the report data.
void ydalpr(PeriodChange& change);
/// Deletes the report data of exactly this key: a head's members keep theirs.
void ydalpr(PeriodChange& change, OrgKey organization);

/// Why the period may not be deleted, if so: the only period of the list stays, since without it none could be chosen.
std::optional<QString> undeletableBecause(const PeriodTables& tables);
/// Erases the files of the period's directory, but not its subdirectories, and takes the period off the list. Fails
/// for a period that may not be deleted.
void deletePeriod(PeriodChange& change);

}  // namespace korvint
