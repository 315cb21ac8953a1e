#pragma once

#include "exchange/differences.h"
#include "model/workstation.h"

namespace korvint {

enum class DifferenceColumns { Lines, LinesAndAmounts };

/// Shows the lines that the logged imports changed.
void showDifferences(const Workstation& workstation, const ImportLog& log, DifferenceColumns shown);

}  // namespace korvint
