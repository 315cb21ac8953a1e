#pragma once

#include "model/period_tables.h"

namespace korvint {

/// Adds the period to the period list and makes all its tables: the starter directories and rules, and no
/// organizations or reports.
void addStarterPeriod(PeriodChange& change);

}  // namespace korvint
