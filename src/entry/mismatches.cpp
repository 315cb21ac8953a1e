#include "entry/mismatches.h"

#include "entry/link_rules.h"

namespace korvint {

bool isBalanceMismatch(const Mismatch& mismatch) {
    return mismatch.kdok == balanceDocument;
}

bool isLinkMismatch(const Mismatch& mismatch) {
    return !isBalanceMismatch(mismatch);
}

std::vector<ListedMismatch> listMismatches(const PeriodTables& tables, std::span<const Organization> organizations) {
    const std::vector stored = tables.rows<Mismatch>();
    LinkRules rules(tables);
    std::vector<ListedMismatch> fx11;
    for (const Mismatch& row : stored) {
        const Organization* owner = findOrganization(organizations, row.key);
        if (!owner) continue;
        fx11.push_back(
            {row, owner->noysl, owner->npr, rules.headers[{row.kdok, row.kod}].soob, rules.documents[row.kdok].ndokf});
    }
    std::ranges::stable_sort(fx11, {}, [](const Mismatch& row) { return std::tuple(row.key, row.kdok, row.kod); });
    return fx11;
}

void storeMismatches(PeriodChange& change, std::span<const Organization> organizations,
                     const std::vector<Mismatch>& found) {
    change.edit(Mismatch::table, [&](dbf::Table& table) {
        dbf::deleteRows<Mismatch>(table, [&](const Mismatch& row) { return findOrganization(organizations, row.key); });
        dbf::appendRows(table, found);
    });
}

void deleteMismatches(PeriodChange& change, const MismatchFilter& selected) {
    change.edit(Mismatch::table, [&](dbf::Table& table) { dbf::deleteRows<Mismatch>(table, selected); });
}

void emptyMismatches(PeriodChange& change) {
    change.edit(Mismatch::table, [](dbf::Table& table) { table.clear(); });
}

}  // namespace korvint
