#pragma once

#include <map>

#include "model/period_tables.h"
#include "model/rule_key.h"

namespace korvint {

/// The document of the balance checks, which compare a report with the earlier ones.
constexpr Code<1> balanceDocument = "0";

/// The headers and documents of a period's link rules, each once however often it is stored.
struct LinkRules {
    /// Of a rule's headers, the first one that is switched on counts.
    explicit LinkRules(const PeriodTables& tables);

    std::map<RuleKey, RuleHeader> headers;
    std::map<Code<1>, RuleDocument> documents;
};

}  // namespace korvint
