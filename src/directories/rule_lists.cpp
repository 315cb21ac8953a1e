/*
 * Lists and stores the link rules' rows that carry the period's stamp, and prepares the printout
 * of the active rules. The listing functions take rows from `ownRows` in the order they ask for,
 * then filter or join them without sorting again. The saving functions share `replaceRows`, which
 * swaps a whole scope of rows within one edit: the period's rows, or those of one rule.
 */
#include "directories/rule_lists.h"

#include <algorithm>

namespace korvint {
namespace {

template <class Row>
void replaceRows(PeriodChange& change, std::vector<Row> rows, auto&& isInScope) {
    const Stamp stamp = change.period().stamp();
    for (Row& row : rows) row.stamp = stamp;
    change.edit(Row::table, [&](dbf::Table& table) {
        // Deletion has to come before the append, because the new rows carry the same stamp and
        // would go with the old ones. With empty `rows` the scope is simply cleared.
        dbf::deleteRows<Row>(table, [&](const Row& row) { return row.stamp == stamp && isInScope(row); });
        dbf::appendRows(table, rows);
    });
}

constexpr auto byRule = [](const auto& row) { return ruleOf(row); };
constexpr auto everyRow = [](const auto&) { return true; };

}  // namespace

std::vector<RuleHeader> listRuleHeaders(const PeriodTables& tables) {
    return tables.ownRows<RuleHeader>(byRule);
}

std::vector<RuleTerm> listRuleTerms(const PeriodTables& tables) {
    return tables.ownRows<RuleTerm>(
        [](const RuleTerm& t) { return std::tie(t.kdok, t.kod, t.lr, t.kform, t.kstr, t.kgr); });
}

std::vector<RuleTerm> listRuleTerms(const PeriodTables& tables, RuleKey rule) {
    std::vector terms =
        tables.ownRows<RuleTerm>([](const RuleTerm& t) { return std::tie(t.lr, t.kform, t.kstr, t.kgr, t.prz); });
    std::erase_if(terms, [&](const RuleTerm& term) { return ruleOf(term) != rule; });
    return terms;
}

std::vector<ListedTerm> listTermsWithMessages(const PeriodTables& tables) {
    const std::vector headers = listRuleHeaders(tables);
    const auto order = [](const RuleTerm& t) { return std::tie(t.kdok, t.kod, t.lr, t.prz, t.kform, t.kstr, t.kgr); };
    std::vector<ListedTerm> listed;
    for (const RuleTerm& term : tables.ownRows<RuleTerm>(order)) {
        // The search relies on `headers` being in `byRule` order and stops at the first rule not
        // below the term's. With headers 5 and 9 of one document, a term of rule 7 lands on 9, so
        // the keys are compared before the message is taken.
        const auto own = std::ranges::lower_bound(headers, ruleOf(term), {}, byRule);
        if (own != headers.end() && ruleOf(*own) == ruleOf(term)) listed.push_back({term, own->soob});
    }
    return listed;
}

void saveRuleHeaders(PeriodChange& change, std::vector<RuleHeader> headers) {
    replaceRows(change, std::move(headers), everyRow);
}

void saveRuleTerms(PeriodChange& change, std::vector<RuleTerm> terms) {
    replaceRows(change, std::move(terms), everyRow);
}

void saveRuleTerms(PeriodChange& change, std::vector<RuleTerm> terms, RuleKey rule) {
    // The terms take the key of the rule being saved, so that they land in the scope that is
    // replaced and the next save finds them again.
    for (RuleTerm& term : terms) {
        term.kdok = rule.kdok;
        term.kod = rule.kod;
    }
    replaceRows(change, std::move(terms), [&](const RuleTerm& term) { return ruleOf(term) == rule; });
}

print::Report activeRules(std::vector<RuleHeader> headers, std::span<const RuleDocument> documents) {
    // A stable sort keeps headers with the same key in the order they were given.
    std::ranges::stable_sort(headers, {}, byRule);
    print::Report report{.fields = {"ndok", "ndokf", "kdok", "kod", "soob"}};
    for (const RuleHeader& rule : headers) {
        const auto document = std::ranges::find(documents, rule.kdok, &RuleDocument::kdok);
        if (rule.zn.isBlank() || document == documents.end()) continue;
        report.rows.push_back({document->ndok, document->ndokf, rule.kdok, std::int64_t{rule.kod}, rule.soob});
    }
    return report;
}

}  // namespace korvint
