#pragma once

#include <unordered_map>

#include "model/form_cursor.h"

namespace korvint {

/// The two sides of one rule for one organization.
struct RuleSums {
    Decimal suml, sumr;
    bool hasLine = false;  ///< one of the terms found its line; without that the rule is not evaluated
};

/// The data flags of an organization: set while nothing of that earlier report has been found.
struct MissingData {
    bool p_ii = true;   ///< last year's annual report
    bool p_iii = true;  ///< the same period last year
};

/// Sums the terms of the rules for the organizations of a run, in one pass over each source. The organizations must
/// outlive it. A sum that outgrows 64 bits is a failure.
class LinkSums {
public:
    LinkSums(std::span<const Organization> fx5, std::span<const RuleHeader> rules, std::span<const RuleTerm> terms);

    /// Forms 1 to 4 of a run's one organization, as typed.
    void addCursors(std::span<const FormCursor> cursors);
    /// Forms 1 to 4 as stored, as far as the line directory has their lines.
    void addStoredForms(const PeriodTables& tables);
    void addStatement(const PeriodTables& tables);
    /// Also lowers the data flags.
    void addEarlierPeriods(const PeriodTables& tables);

    /// By the places of the organization and the rule in their lists.
    const RuleSums& of(std::size_t organization, std::size_t rule) const {
        return sums_[organization * ruleCount_ + rule];
    }
    MissingData missingData(std::size_t organization) const { return missing_[organization]; }

private:
    struct Source;
    struct Term : RuleTerm {
        std::size_t rule;
        int place;       ///< in `Amounts`; -1 for a column that reads as 0
        Amount largest;  ///< that may be multiplied by the coefficient
    };
    using TermsByLine = std::unordered_map<LineCode, std::vector<Term>>;

    TermsByLine termsOf(Form form, Code<1> prz) const;
    void addTable(const PeriodTables& tables, const Source& source, const TermsByLine& terms);
    void add(std::size_t organization, const Term& term, Amount amount);

    std::span<const Organization> fx5_;
    std::size_t ruleCount_;
    std::vector<Term> terms_;
    std::vector<RuleSums> sums_;
    std::vector<MissingData> missing_;
};

}  // namespace korvint
