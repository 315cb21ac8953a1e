#pragma once

#include "model/period_tables.h"

namespace korvint {

/// Marks deleted the data rows without a line code, without an amount, or of another period.
void removeEmptyLines(PeriodChange& change);

}  // namespace korvint
