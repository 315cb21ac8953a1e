/*
 * Builds forms 1 to 3 as they were before 2008. Each starts from a shared older form or balance
 * sheet, passes through `withPlainAmounts` and uses the short name length; forms 2 and 3 then fill
 * in their own sections.
 */
#include "output/documents/forms_before_2012.h"
#include "output/documents/older_form_parts.h"

namespace korvint {
namespace {

constexpr Edition edition = Edition::Before2008;

/// Forms 1 to 3 of this edition align their amounts to the right and leave a zero's cell empty.
DocumentDescription withPlainAmounts(DocumentDescription form) {
    // Replaces the whole amount style, so whatever the shared form had set there is lost.
    form.amounts = {.align = word::Align::Right};
    return form;
}

CrossedCells crossedInEquity() {
    return crossedWith(
        "x       .",
        {{"0[1257][^0]", {3}}, {"00[1-4]", {4, 5}}, {"07[1-7]", {4}}, {"07[^0]", {5}}, {"0[125][1-7]", {6}}});
}

}  // namespace

DocumentDescription p_pw1(const DocumentContext& context, const FormCursor& fa4) {
    const CurrentPeriod& current = context.current;
    return withPlainAmounts(olderBalanceSheet(context, fa4, current.r_nmesr, current.r_god, shortNameLength));
}

DocumentDescription p_pw2(const DocumentContext& context, const FormCursor& fb4) {
    const auto isMain = [](const Line& line) { return line.pstr == "40"; };
    const TableShape shape = {profitLossColumns()};
    DocumentDescription form = withPlainAmounts(olderForm(context, 2));
    // The second table takes exactly the lines that the first refuses, so no line is lost or
    // printed twice.
    form.sections = {{{}, shape, printedLines(fb4, edition, isMain, shortNameLength)},
                     {{word::PageBreak()}, shape, printedLines(fb4, edition, std::not_fn(isMain), shortNameLength)}};
    return form;
}

DocumentDescription p_pw3(const DocumentContext& context, const FormCursor& fc4) {
    DocumentDescription form = withPlainAmounts(olderForm(context, 3));
    form.sections =
        pagesOf(fc4, edition, {.columns = equityColumns(), .crossed = crossedInEquity()}, {"210"}, shortNameLength);
    return form;
}

}  // namespace korvint
