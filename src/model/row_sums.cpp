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
    // The order is found on small entries, and each row is then built once in its place.
    std::vector<std::tuple<OrgKey, LineCode, const Amounts*>> order;
    for (const auto& [key, lines] : sums_) {
        for (const auto& [kstr, amounts] : lines) order.emplace_back(key, kstr, &amounts);
    }
    std::ranges::sort(order, {}, [](const auto& entry) { return std::pair(std::get<0>(entry), std::get<1>(entry)); });

    std::vector<ReportRow> all;
    all.reserve(order.size());
    for (const auto& [key, kstr, amounts] : order) all.push_back({stamp, prin, key, kstr, *amounts});
    return all;
}

}  // namespace korvint
