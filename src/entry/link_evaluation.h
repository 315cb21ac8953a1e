#pragma once

#include "model/form_cursor.h"

namespace korvint {

enum class CheckMode {
    LinksOnly = 1,  ///< the current period alone, without the balance checks
    Entry,          ///< one organization's forms as typed, and its earlier reports
    Publication,    ///< the stored forms, and the earlier reports
};

struct CheckRun {
    CheckMode mode;
    std::span<const Organization> fx5;    ///< ordered by key
    std::span<const FormCursor> cursors;  ///< `fa4` to `fd4` of the one organization; read only for entry
};

struct CheckResult {
    /// The missing-data notices too. By organization, each one's notices last.
    std::vector<Mismatch> mismatches;
    /// Those for which an earlier report was not found, or not looked for.
    std::vector<const Organization*> lackingEarlierData;
};

/// Evaluates the period's link rules for the organizations of the run. An earlier period or table that is missing is
/// no failure: a notice stands in place of the rules that need it.
CheckResult evaluateLinks(const PeriodTables& tables, const CheckRun& run);

}  // namespace korvint
