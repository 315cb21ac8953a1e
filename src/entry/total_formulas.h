#pragma once

#include "model/forms.h"

namespace korvint {

/// The lines with codes from `first` to `last`, in character order.
struct Component {
    LineCode first;
    LineCode last;
    int sign;
    bool firstRowOnly;  ///< of a line that stands twice, only the first row counts
};

struct TotalFormula {
    /// What a total does to one of its line's amounts.
    enum class Column { Computed, Kept, Zero };

    LineCode total;
    std::vector<Component> components;
    std::array<Column, Amounts{}.size()> columns{};  ///< by place in `Amounts`

    /// The line's new amounts, given the signed sum of the components and the amounts that it holds now.
    Amounts result(const Amounts& sum, Amounts own) const;
};

/// The total lines of a form, each after the totals that it is made of. Before 2008 there are none.
std::vector<TotalFormula> totalFormulas(Form form, Period period);

}  // namespace korvint
