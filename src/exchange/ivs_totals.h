#pragma once

#include <functional>

#include "model/period_tables.h"

namespace korvint {

/// A consolidated organization that the IVS data set adds.
struct IvsTotal {
    Organization row;
    /// Asked only about organizations that have not departed.
    std::function<bool(const Organization&)> sums;
};

/// The ministry's three, then one for each named activity and one for each named department.
std::vector<IvsTotal> ivsTotals(const PeriodTables& tables);

}  // namespace korvint
