/*
 * Computes a total line on request from the amounts held in the cursor. A formula for the line's
 * code comes first; failing that, the newest form 3 gets its last column summed across the row.
 * Both ways pass through `checkedTotal` before anything is written, so a failure leaves the line
 * as it was.
 */
#include "entry/line_total.h"

#include <algorithm>
#include <numeric>

#include "entry/total_formulas.h"

namespace korvint {
namespace {

Amounts sumOf(const std::vector<Component>& components, const std::vector<FormLine>& lines) {
    Amounts sum{};
    for (const Component& component : components) {
        for (const FormLine& line : lines) {
            if (line.kstr < component.first || line.kstr > component.last) continue;
            component.sign > 0 ? sum += line.amounts : sum -= line.amounts;
            if (component.firstRowOnly) break;
        }
    }
    return sum;
}

/// The last column of the newest form 3 is the sum of those before it.
bool hasRowTotals(Form form, Edition edition) {
    return form == Form::Equity && edition == Edition::From2012;
}

Amounts withRowTotal(Amounts amounts, const FormLayout& layout) {
    const int last = layout.amountCount() - 1;
    // The old last amount is not part of the sum: 1, 2, 3, 9 becomes 1, 2, 3, 6.
    amounts[last] = std::accumulate(amounts.begin(), amounts.begin() + last, Amount{0});
    return amounts;
}

void assign(FormLine& line, const Amounts& total) {
    line.amounts = checkedTotal(total, "Итог по строке " + line.kstr.text());
}

}  // namespace

bool computeTotal(FormCursor& cursor, int row, Period period) {
    FormLine& line = cursor.lines.at(row);
    const std::vector formulas = totalFormulas(cursor.form, period);
    if (const auto formula = std::ranges::find(formulas, line.kstr, &TotalFormula::total); formula != formulas.end()) {
        // If a code occurs in several rows, the total goes to the first of them, whichever row was
        // asked for. The search cannot fail, as `line` itself is in the list.
        FormLine& first = *std::ranges::find(cursor.lines, line.kstr, &FormLine::kstr);
        assign(first, formula->result(sumOf(formula->components, cursor.lines), first.amounts));
        return true;
    }
    if (!hasRowTotals(cursor.form, period.edition())) return false;
    assign(line, withRowTotal(line.amounts, layoutOf(cursor.form, period.edition())));
    return true;
}

Amounts checkedTotal(const Amounts& total, const QString& subject) {
    const auto tooLong = std::ranges::find_if_not(total, fitsAmountField);
    if (tooLong == total.end()) return total;
    throw Failure(subject + " (" + groupedDigits(*tooLong) +
                  ") не помещается в 12 знаков и не записан. Проверьте слагаемые.");
}

}  // namespace korvint
