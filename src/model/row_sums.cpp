#include "model/row_sums.h"

#include <algorithm>

namespace korvint {

Amounts RowSums::of(OrgKey key, LineCode kstr) const {
    const auto lines = sums_.find(key);
    if (lines == sums_.end()) return {};
    const auto line = lines->second.find(kstr);
    return line == lines->second.end() ? Amounts{} : line->second;
}

std::vector<ReportRow> RowSums::rows(Stamp stamp, Code<1> prin) const {
    std::vector<ReportRow> all;
    for (const auto& [key, lines] : sums_) {
        for (const auto& [kstr, amounts] : lines) all.push_back({stamp, prin, key, kstr, amounts});
    }
    std::ranges::sort(all, {}, [](const ReportRow& row) { return std::pair(row.key, row.kstr); });
    return all;
}

}  // namespace korvint
