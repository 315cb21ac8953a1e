#pragma once

#include <unordered_map>

#include "model/report_table.h"

namespace korvint {

/// Sums amounts by organization and line: the heart of every consolidation.
class RowSums {
public:
    void add(OrgKey key, LineCode kstr, const Amounts& amounts) { sums_[key][kstr] += amounts; }

    /// All 0 for a line to which nothing was added.
    Amounts of(OrgKey key, LineCode kstr) const;
    /// Ordered by key and line code; a line whose sum is 0 has its row too.
    std::vector<ReportRow> rows(Stamp stamp = {}, Code<1> prin = {}) const;

private:
    std::unordered_map<OrgKey, std::unordered_map<LineCode, Amounts>> sums_;
};

}  // namespace korvint
