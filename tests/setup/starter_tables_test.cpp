/*
 * Checks that the tables of a new installation contain the lines that the program's own total
 * formulas and link rules refer to. For three periods it gathers the line codes named for each
 * main form and looks each one up in the form's list of lines, where it must stand exactly once.
 */
#include <set>

#include "entry/total_formulas.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

/// The lines that the totals and the link rules of the form name.
std::set<LineCode> linesNeeded(const PeriodTables& tables, Form form) {
    std::set<LineCode> codes;
    for (const TotalFormula& formula : totalFormulas(form, tables.period())) {
        codes.insert(formula.total);
        // Only the two ends of a range of lines are required; the lines between them are not
        // looked for.
        for (const Component& part : formula.components) codes.insert({part.first, part.last});
    }
    for (const RuleTerm& term : tables.rows<RuleTerm>()) {
        if (term.kform == formNumber(form)) codes.insert(term.kstr);
    }
    return codes;
}

TEST(StarterTables, HoldEveryLineThatATotalOrARuleNamesExactlyOnce) {
    const std::vector<Period> periods = {{2007, 4}, {2010, 4}, {2024, 2}};
    const TestInstallation site(Variant::Enterprise, periods);
    for (const Period period : periods) {
        const PeriodTables tables = site.workstation.read().of(period);
        for (const Form form : mainForms(period.edition())) {
            SCOPED_TRACE(testing::Message() << period.god << ", form " << formNumber(form));
            const std::vector lines = tables.lines(form);
            // Guards against a table that is empty or cut short.
            EXPECT_GT(lines.size(), 20U);
            // Compares neighbours only, so a repeated npp is found when the two lines stand next
            // to each other.
            EXPECT_EQ(std::ranges::adjacent_find(lines, {}, &Line::npp), lines.end());
            for (const LineCode code : linesNeeded(tables, form)) {
                EXPECT_EQ(std::ranges::count(lines, code, &Line::kstr), 1) << code.bytes();
            }
        }
    }
}

}  // namespace
}  // namespace korvint
