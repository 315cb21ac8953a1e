#pragma once

#include "model/period_tables.h"
#include "model/rule_key.h"
#include "platform/print/report.h"

// What the editors of the link rules list and store: always the rows with the period's stamp. Nothing is checked, so
// blank and repeated keys are stored as they are.
namespace korvint {

/// A term with its rule's message.
struct ListedTerm : RuleTerm {
    QString soob;
};

/// By document and rule number.
std::vector<RuleHeader> listRuleHeaders(const PeriodTables& tables);
/// By rule, side, form, line and column.
std::vector<RuleTerm> listRuleTerms(const PeriodTables& tables);
/// By side, form, line, column and source period.
std::vector<RuleTerm> listRuleTerms(const PeriodTables& tables, RuleKey rule);
/// The terms that have a header, by rule, side, source period, form, line and column. Of repeated headers the first
/// gives the message.
std::vector<ListedTerm> listTermsWithMessages(const PeriodTables& tables);

// Each replaces the period's rows, or only those of one rule.
void saveRuleHeaders(PeriodChange& change, std::vector<RuleHeader> headers);
void saveRuleTerms(PeriodChange& change, std::vector<RuleTerm> terms);
void saveRuleTerms(PeriodChange& change, std::vector<RuleTerm> terms, RuleKey rule);

/// For printing: the rules that are switched on and whose document has a name.
print::Report activeRules(std::vector<RuleHeader> headers, std::span<const RuleDocument> documents);

}  // namespace korvint
