/*
 * Checks the period's link rules against the reports of the given organizations. An `Evaluation`
 * loads the rules, keeps the active ones and gathers their left and right sums, then judges each
 * organization in turn. Every mismatch goes through `afterExceptions`, which may change or drop
 * it. Where earlier data is missing, the rules that need it are skipped and a notice is reported
 * instead, except in `LinksOnly` mode.
 */
#include "entry/link_evaluation.h"

#include "entry/link_exceptions.h"
#include "entry/link_rules.h"
#include "entry/link_sums.h"

namespace korvint {
namespace {

/// The rules of this document compare whole numbers.
constexpr Code<1> roundedDocument = "7";

constexpr RuleKey noLastAnnualNotice{balanceDocument, 14};
constexpr RuleKey noSamePeriodNotice{balanceDocument, 16};

/// Halves go away from zero.
std::int64_t rounded(Decimal number) {
    // Integer division cuts toward zero, so half a unit with the number's own sign is added first:
    // -1500 thousandths become -2000 and give -2, while -1499 become -1999 and give -1.
    return (number.thousandths + (number.thousandths < 0 ? -Decimal::one : Decimal::one) / 2) / Decimal::one;
}

bool isMismatch(const RuleHeader& rule, const RuleSums& sums) {
    const bool rounds = rule.kdok == roundedDocument;
    const auto order = rounds ? rounded(sums.suml) <=> rounded(sums.sumr) : sums.suml <=> sums.sumr;
    switch (rule.zn[0]) {
        case '#':
            return rounds ? std::abs(sums.suml.thousandths - sums.sumr.thousandths) >= Decimal::one
                          : std::is_neq(order);
        case '>': return std::is_gt(order);
        case '<': return std::is_lt(order);
        case '=': return std::is_eq(order);
        default: return false;
    }
}

bool isWithdrawn(const RuleHeader& rule, MissingData missing) {
    return (missing.p_ii && rule.prz == "g") || (missing.p_iii && (rule.prz == "k" || rule.prz == "1"));
}

// The position in this list is also the rule's index in `sums_.of`, so both must use the same
// list.
std::vector<RuleHeader> activeRules(const LinkRules& rules, CheckMode mode) {
    std::vector<RuleHeader> active;
    for (const auto& [key, header] : rules.headers) {
        if (mode == CheckMode::LinksOnly && key.kdok == balanceDocument) continue;
        if (!header.zn.isBlank() && rules.documents.contains(key.kdok)) active.push_back(header);
    }
    return active;
}

// The members are initialized in the order of their declaration: `active_` needs `rules_`, and
// `sums_` needs `active_`. The copied run holds only spans, so the caller's organizations must
// outlive this object, and also the result, which points to them.
class Evaluation {
public:
    Evaluation(const PeriodTables& tables, const CheckRun& run)
        : run_(run),
          stamp_(tables.period().stamp()),
          variant_(tables.variant()),
          rules_(tables),
          active_(activeRules(rules_, run.mode)),
          sums_(run.fx5, active_, tables.rows<RuleTerm>()) {
        run.mode == CheckMode::Entry ? sums_.addCursors(run.cursors) : sums_.addStoredForms(tables);
        sums_.addStatement(tables);
        if (run.mode != CheckMode::LinksOnly) sums_.addEarlierPeriods(tables);
    }

    CheckResult result() && {
        for (std::size_t i = 0; i < run_.fx5.size(); ++i) {
            const MissingData missing = sums_.missingData(i);
            if (missing.p_ii || missing.p_iii) result_.lackingEarlierData.push_back(&run_.fx5[i]);
            // `LinksOnly` never loads the earlier periods, so their absence must neither withdraw
            // rules nor raise notices. The organization is still listed as lacking the data.
            judge(i, run_.mode == CheckMode::LinksOnly ? MissingData{false, false} : missing);
        }
        return std::move(result_);
    }

private:
    void judge(std::size_t place, MissingData missing) {
        const Organization& organization = run_.fx5[place];
        for (std::size_t i = 0; i < active_.size(); ++i) {
            const RuleHeader& rule = active_[i];
            const RuleSums& sums = sums_.of(place, i);
            // A rule with a non-blank `znv` is for organizations with `prvh` only.
            const bool applies = (organization.prvh || rule.znv.isBlank()) && !isWithdrawn(rule, missing);
            if (applies && sums.hasLine && isMismatch(rule, sums)) report(organization, ruleOf(rule), sums);
        }
        if (missing.p_ii) notify(organization, noLastAnnualNotice);
        if (missing.p_iii) notify(organization, noSamePeriodNotice);
    }

    void notify(const Organization& organization, RuleKey notice) {
        // A notice is itself a rule header, so it appears only where the period's rules contain it
        // and its document.
        if (rules_.headers.contains(notice) && rules_.documents.contains(notice.kdok)) report(organization, notice, {});
    }

    void report(const Organization& organization, RuleKey rule, const RuleSums& sums) {
        // The deviation is taken from the unrounded sums, even for the rounded document.
        const Decimal otkl{sums.suml.thousandths - sums.sumr.thousandths};
        const Mismatch found{stamp_, organization.key, rule.kdok, rule.kod, {}, sums.suml, sums.sumr, otkl};
        if (const auto kept = afterExceptions(found, organization, variant_)) result_.mismatches.push_back(*kept);
    }

    CheckRun run_;
    Stamp stamp_;
    Variant variant_;
    LinkRules rules_;
    std::vector<RuleHeader> active_;
    LinkSums sums_;
    CheckResult result_;
};

}  // namespace

CheckResult evaluateLinks(const PeriodTables& tables, const CheckRun& run) {
    return Evaluation(tables, run).result();
}

}  // namespace korvint
