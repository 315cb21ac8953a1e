/*
 * Reads, selects and rewrites the stored mismatches of a period. Listing joins each row with its
 * organization and with the texts that LinkRules gathers, while the changing functions work on the
 * same table through a PeriodChange. A MismatchSelection can serve as the filter for a deletion,
 * because it is callable with a row.
 */
#include "entry/mismatches.h"

#include "entry/link_rules.h"

namespace korvint {
namespace {

// The rules that concern the balance-total change statement.
constexpr Code<1> statementDocument = "8";
constexpr RuleKey statementBalanceCheck{balanceDocument, 900};
constexpr RuleKey statementCrossCheck{"7", 80};

// Of the balance document only rule 900 belongs here: "0"/900 is chosen, "0"/901 is not.
bool isOfStatement(const Mismatch& row) {
    return row.kdok == statementDocument || ruleOf(row) == statementBalanceCheck;
}

}  // namespace

bool isBalanceMismatch(const Mismatch& mismatch) {
    return mismatch.kdok == balanceDocument;
}

bool isLinkMismatch(const Mismatch& mismatch) {
    // Defined as the complement, so a row is always exactly one of the two kinds.
    return !isBalanceMismatch(mismatch);
}

bool MismatchSelection::operator()(const Mismatch& row) const {
    switch (kind) {
        case Kind::Statement: return isOfStatement(row);
        case Kind::WholeStatement: return isOfStatement(row) || ruleOf(row) == statementCrossCheck;
        case Kind::Document: return row.kdok == r_kdok;
        case Kind::Link: return row.kdok == r_kdok && row.kod == r_kod;
        // Both ends count, so equal codes select a single link; a first code above the last
        // selects nothing.
        case Kind::Range: return row.kdok == r_kdok && row.kod >= r_kod && row.kod <= r_kod1;
        case Kind::Organization: return row.key == key;
        case Kind::AllLinks: return isLinkMismatch(row);
    }
    return false;
}

std::vector<ListedMismatch> listMismatches(const PeriodTables& tables, std::span<const Organization> organizations) {
    const std::vector stored = tables.rows<Mismatch>();
    LinkRules rules(tables);
    std::vector<ListedMismatch> fx11;
    for (const Mismatch& row : stored) {
        const Organization* owner = findOrganization(organizations, row.key);
        // Rows of organizations outside the given list are left out.
        if (!owner) continue;
        // The lookups by [] add a blank entry when the header or document is gone, which leaves
        // the text empty instead of failing.
        fx11.push_back(
            {row, owner->noysl, owner->npr, rules.headers[ruleOf(row)].soob, rules.documents[row.kdok].ndokf});
    }
    // Rows with equal codes keep their stored order.
    std::ranges::stable_sort(fx11, {}, [](const Mismatch& row) { return std::tuple(row.key, row.kdok, row.kod); });
    return fx11;
}

void storeMismatches(PeriodChange& change, std::span<const Organization> organizations,
                     const std::vector<Mismatch>& found) {
    change.edit(Mismatch::table, [&](dbf::Table& table) {
        // Goes by organization, not by what was found, so one whose check found nothing loses its
        // old rows too.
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
