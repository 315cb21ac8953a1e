/*
 * Fills both maps in one pass each: a header that is switched on replaces a blank one, but no
 * later header replaces it.
 */
#include "entry/link_rules.h"

namespace korvint {

LinkRules::LinkRules(const PeriodTables& tables) {
    for (const RuleHeader& header : tables.rows<RuleHeader>()) {
        RuleHeader& kept = headers.try_emplace(ruleOf(header), header).first->second;
        if (kept.zn.isBlank() && !header.zn.isBlank()) kept = header;
    }
    for (const RuleDocument& document : tables.rows<RuleDocument>()) documents.try_emplace(document.kdok, document);
}

}  // namespace korvint
