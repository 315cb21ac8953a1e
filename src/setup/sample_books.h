#pragma once

#include <map>

#include "model/forms.h"

namespace korvint {

/// The amounts of one form by line code.
using Sheet = std::map<LineCode, Amounts>;

/// Fills the total lines by the period's formulas.
Sheet totalled(Sheet sheet, Form form, Period period);

/// The invented books of one organization, in the lines of 2014: the same for the same key, adding up within each
/// report, and agreeing from one period to the next.
class SampleBooks {
public:
    /// `size` is about a hundredth of the balance-sheet total; the books open in `firstYear`.
    SampleBooks(OrgKey key, Amount size, int firstYear) : key_(key), size_(size), firstYear_(firstYear) {}

    Sheet report(Form form, Period period) const;

private:
    /// Lines with their usual amounts, in thousandths of the balance-sheet total.
    using Shares = std::initializer_list<std::pair<LineCode, int>>;

    Amount draw(LineCode line, int share, Period period) const;
    Sheet standing(Shares shares, Period period) const;
    Sheet sinceNewYear(Shares shares, Period period) const;

    // Each of these three fills the first amount only.
    Sheet balance(Period period) const;
    Sheet results(Period period) const;
    Sheet cashFlow(Period period) const;

    Amount netProfit(Period period) const;
    Amount dividends(Period period) const;
    Sheet equity(Period period) const;
    Amounts capital(Period period) const;
    Amounts innovationFund(Period period) const;

    OrgKey key_;
    Amount size_;
    int firstYear_;
};

}  // namespace korvint
