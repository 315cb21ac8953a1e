#pragma once

#include <unordered_map>

#include "model/period_tables.h"

// Where the carry-forward takes its figures from.
namespace korvint::carry {

using Rows = std::vector<ReportRow>;

struct Sources {
    Sources(const PeriodTables& target, const PeriodTables& last);

    Period period() const { return target.period(); }
    bool startsYear() const { return period().kv == 1; }

    PeriodTables target;                  ///< the new period, as far as it is built
    PeriodTables last;                    ///< the period before it
    PeriodTables same;                    ///< the same period last year
    PeriodTables annual;                  ///< last year's annual report
    std::vector<Organization> directory;  ///< of the new period, ordered, each key once
};

/// An earlier period's rows, found by the key that an organization had there. A blank key finds none.
class EarlierRows {
public:
    explicit EarlierRows(const Rows& rows);

    std::span<const ReportRow> of(OrgKey key) const;

private:
    std::unordered_map<OrgKey, Rows> byKey_;
};

/// The rows with `sum1` alone, which is all that an old table needs to have.
Rows firstColumn(const PeriodTables& tables, Form form);

/// The first column of an earlier report as the second of the new one, under the current keys.
Rows comparative(const Sources& from, const PeriodTables& earlier, Form form, OrgKey Organization::*keyThere);

}  // namespace korvint::carry
