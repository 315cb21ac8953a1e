/*
 * Builds the forms of 2008 to 2011, and the ministry's form 6. Forms 2 and 3 each hold one section
 * with columns of its own: it is taken out of the cursor before the rest is divided into pages,
 * then added as a last table from the untouched cursor. Form 6 is divided by print order instead,
 * around a line that serves as a title.
 */
#include "output/documents/forms_before_2012.h"
#include "output/documents/older_form_parts.h"

namespace korvint {
namespace {

constexpr Edition edition = Edition::From2008;

Section incomeAndExpenses(const FormCursor& fb4) {
    // The line of section 41 without a code is the title; the table below takes only lines with a
    // code, so the title is not repeated as a row.
    const auto isTitle = [](const Line& line) { return line.pstr == "41" && line.kstr.isBlank(); };
    return {{word::Paragraph(), titleFrom(fb4, isTitle)},
            {pairedColumns("За отчетный период", "За аналогичный период прошлого года", "доход", "расход")},
            printedLines(fb4, edition, [](const Line& line) { return line.pstr == "41" && !line.kstr.isBlank(); })};
}

Section fundsReceived(const FormCursor& fc4) {
    // This title is fixed text, where the other added tables take theirs from the cursor.
    return {{word::PageBreak(), sectionTitle("СПРАВКИ", word::Align::Centre)},
            {pairedColumns("Из бюджета", "Из внебюджетных фондов", "за отчетный год", "за предыдущий год")},
            printedLines(fc4, edition, [](const Line& line) { return line.pstr == "43"; })};
}

/// In form 6 the line of this print order is the title of the second table.
constexpr Code<3> ministryTitle = "100";

Section ministryFunds(const FormCursor& fxx) {
    // Strictly below here and strictly above in `ministryExpenses`: 099 falls in the first table,
    // 101 in the second, and 100 in neither, as it becomes the title.
    const auto belongs = [](const Line& line) { return line.npp < ministryTitle; };
    return {{},
            {.columns = {{"Остаток на начало года"}, {"Поступило"}, {"Израсходовано"}, {"Остаток на конец года"}},
             .crossed = crossedWith("x", {{"01[1-9]|02[1-5]", {5}}})},
            printedLines(fxx, edition, belongs, shortNameLength)};
}

Section ministryExpenses(const FormCursor& fxx) {
    const auto belongs = [](const Line& line) { return line.npp > ministryTitle; };
    // The page break comes before the title, which therefore opens the new page.
    return {{word::PageBreak(), titleFrom(fxx, [](const Line& line) { return line.npp == ministryTitle; })},
            {.columns = {{"Сумма"}}, .codeHeading = "Код строки"},
            printedLines(fxx, edition, belongs, shortNameLength)};
}

}  // namespace

DocumentDescription p_pw1n(const DocumentContext& context, const FormCursor& fa4) {
    return olderBalanceSheet(context, fa4, context.current.r_nmesrr, context.current.r_godr, usualNameLength);
}

DocumentDescription p_pw2n(const DocumentContext& context, const FormCursor& fb4) {
    DocumentDescription form = olderForm(context, 2);
    // Section 41 has to go first, or its lines would also be printed under the profit and loss
    // columns.
    form.sections = pagesOf(withoutSection(fb4, "41"), edition, {profitLossColumns()}, {"300"});
    // Begins with an empty paragraph, not a page break, so it follows on from the page that starts
    // at 300.
    form.sections.push_back(incomeAndExpenses(fb4));
    return form;
}

DocumentDescription p_pw3n(const DocumentContext& context, const FormCursor& fc4) {
    const TableShape shape = {.columns = equityColumns(), .crossed = crossedWith("x", {{"01[6-9]", {4, 5}}})};
    DocumentDescription form = olderForm(context, 3);
    // Uses the full `fc4` again below, since only this copy loses section 43.
    form.sections = pagesOf(withoutSection(fc4, "43"), edition, shape, {"230"});
    form.sections.push_back(fundsReceived(fc4));
    return form;
}

DocumentDescription p_pw6(const DocumentContext& context, const FormCursor& fxx) {
    DocumentDescription form = olderForm(context, 6);
    // The order matters: only the second section brings a page break, so the first stands right
    // after the heading.
    form.sections = {ministryFunds(fxx), ministryExpenses(fxx)};
    return form;
}

}  // namespace korvint
