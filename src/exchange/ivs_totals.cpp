/*
 * Pairs each consolidated directory row with a predicate that tells which organizations it sums,
 * without adding up any amounts itself. Rows come in a fixed order: the ministry's, then those by
 * activity, then those by department, the last two in code order because their names pass through
 * a map.
 */
#include "exchange/ivs_totals.h"

#include <map>

namespace korvint {
namespace {

constexpr auto ofAllOwners = " (сводный)(унит.+акц.)";

/// The activity of a holding's head, whose members carry the real ones.
constexpr Code<2> noActivity = "00";

/// A code that is listed twice counts once.
std::map<Code<2>, QString> namedCodes(const PeriodTables& tables, TableId list) {
    std::map<Code<2>, QString> names;
    for (const CodeName& row : tables.rows<CodeName>(list)) {
        if (!row.nod.isEmpty()) names.try_emplace(row.kod, row.nod.trimmed());
    }
    return names;
}

}  // namespace

std::vector<IvsTotal> ivsTotals(const PeriodTables& tables) {
    std::vector<IvsTotal> totals;
    const auto add = [&](const QString& nopr, const QString& npr, std::function<bool(const Organization&)> sums) {
        totals.push_back({{.prin = "s", .key = {Code<5>(nopr)}, .noysl = nopr + '.', .npr = npr}, std::move(sums)});
    };
    add("1", "ОРБЕЛЛ (сводный)(унит.+акц.)", [](const Organization& row) { return !row.key.isMember(); });
    add("11", "ОРБЕЛЛ (сводный)(унитарные)", [](const Organization& row) { return row.kfos == "10"; });
    add("12", "ОРБЕЛЛ (сводный)(акционерные)",
        [](const Organization& row) { return row.kfos == "30" || row.kfos == "40"; });
    for (const auto& [code, name] : namedCodes(tables, TableId::f0250106)) {
        // Code 12 gives the number 2121 and the register number "2121."; a department of the same
        // code gives 3121, so the two kinds do not collide. Members are summed here too, and the
        // code is copied because the predicate outlives the map.
        add('2' + code.padded() + '1', name + ofAllOwners,
            [kotr = code](const Organization& row) { return row.kotr == kotr && kotr != noActivity; });
    }
    for (const auto& [code, name] : namedCodes(tables, TableId::f0250107)) {
        add('3' + code.padded() + '1', name + ofAllOwners,
            [kypr = code](const Organization& row) { return row.kypr == kypr && !row.key.isMember(); });
    }
    return totals;
}

}  // namespace korvint
