#pragma once

#include "model/period_tables.h"

namespace korvint {

/// Replaces the period's subfolder `ivs` by the line directory, the organization directory and forms 1 to 4, with the
/// ministry's totals added as consolidated organizations.
void buildIvsDataSet(PeriodChange& change);

}  // namespace korvint
