#pragma once

#include "model/period_tables.h"

namespace korvint {

/// A line of the line directory with one organization's amounts, as typed: `vych` is not applied to them.
struct FormLine : Line {
    Amounts amounts{};
};

/// One form of one organization in print order (`fa4` to `fe4`): what entry edits, and the check and outputs read.
struct FormCursor {
    Form form;
    std::vector<FormLine> lines;
};

/// Every line of the form, headings included, with the organization's stored amounts whatever their stamp. A line that
/// is stored twice stands twice. `vych` is 1 throughout in the periods that do not use the subtract flag.
FormCursor formCursor(const PeriodTables& tables, Form form, OrgKey organization);

}  // namespace korvint
