#pragma once

#include "model/period_tables.h"

namespace korvint {

struct DuplicateLine {
    OrgKey key;
    LineCode kstr;
    Form form;
    QString npr;  ///< empty when the organization is not in the directory
};

/// Every row of a line that one organization has more than once in one form, by organization and line.
std::vector<DuplicateLine> duplicateLines(const PeriodTables& tables);

}  // namespace korvint
