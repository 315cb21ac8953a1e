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
    LineCode total;
    std::vector<Component> components;
};

/// The total lines of a form, each after the totals that it is made of.
std::vector<TotalFormula> totalFormulas(Form form, Period period);

}  // namespace korvint
