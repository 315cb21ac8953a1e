#pragma once

#include "consolidation/selection.h"

namespace korvint {

/// Every line of forms 1 to 4 in which a head differs from the sum of its members, as head minus members in the columns
/// of the 2012 edition. Ordered by activity, organization, form and line code. A valid form set leaves out the forms
/// that it lacks.
std::vector<SelectionRow> consolidationDeviations(const PeriodTables& tables, FormSet formSet);

}  // namespace korvint
