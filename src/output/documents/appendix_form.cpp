/*
 * Builds form 5 from a list of table descriptions. `tablesOf` chooses the tables for the period,
 * `sectionOf` picks each table's lines from the one cursor and puts the title above them, and
 * `p_pw5` joins the sections in that order and ends with the signatures. The second character of a
 * line's `pstr` names its section, and sections 1 and 7 are each divided between two tables by
 * print order.
 */
#include "output/documents/forms_before_2012.h"
#include "output/documents/older_form_parts.h"

namespace korvint {
namespace {

// The line code of a section's title: `holds` keeps such a line out of the table, and `sectionOf`
// looks it up for the text above.
constexpr LineCode titleCode = "  .";

TableShape movements(Edition edition, const QString& came, const QString& went) {
    std::vector<Crossing> crossings = {
        {"00.", {4, 5}}, {"00[^ -2]", {3}}, {"03.", {3, 6}}, {"056a?", {3, 4, 5}}, {"04[^0]", {3, 4, 6}}};
    if (edition == Edition::From2008) crossings.push_back({"055", {3, 4, 5}});
    return {.columns = {{"На начало года"}, {came}, {went}, {"На конец года"}}, .crossed = crossedWith("x", crossings)};
}

TableShape sources() {
    return {.columns = {{"На начало года"},
                        {"Получено (начислено) в отчетном году"},
                        {"Израсходовано в отчетном году"},
                        {"На конец года"}},
            .crossed = crossedWith("x", {{"03.", {3, 6}}})};
}

TableShape debts(const QString& atStart, const QString& atEnd) {
    return {.columns = pairedColumns(atStart, atEnd, "Всего", "в том числе просроченная"),
            .crossed = crossedWith("x", {{"184|185", {4, 6}}, {"185", {3}}})};
}

/// The lines of one of the seven sections, or those of them from one print order up to another.
struct AppendixTable {
    char section;
    word::Blocks above;
    TableShape shape;
    /// A table that does not begin its section has no title.
    std::optional<Code<3>> from;
    std::optional<Code<3>> before;

    bool holds(const Line& line) const {
        // An empty `from` compares below any code, so it sets no lower bound. An empty `before`
        // would make the comparison false for each line, hence its separate test.
        const bool isInRange = line.npp >= from && (!before || line.npp < before);
        return line.pstr[1] == section && line.kstr != titleCode && isInRange;
    }
};

std::vector<AppendixTable> tablesOf(Period period) {
    const TableShape remainingDebts = debts("Остаток на начало года", "Остаток на конец года");
    // For 2010 with `kv` 3 the form is section 5 alone, with no page break before it; with `kv` 4
    // it has all nine tables.
    if (period.god == 2010 && period.kv < 4) return {{'5', {}, remainingDebts}};

    const word::Blocks gap = {word::Paragraph()};
    const word::Blocks newPage = {word::PageBreak()};
    const TableShape assets = movements(period.edition(), "Поступило", "Выбыло");
    const TableShape balances = {{{"На начало года"}, {"На конец года"}}};
    return {{'1', gap, assets, {}, "040"},
            {'1', newPage, sources(), "040"},
            {'2', gap, assets},
            {'3', newPage, balances},
            {'4', gap, balances},
            {'5', newPage, remainingDebts},
            {'6', {}, remainingDebts},
            {'7', newPage, movements(period.edition(), "Получено", "Погашено"), {}, "280"},
            {'7', gap, debts("На начало года", "На конец года"), "280"}};
}

Section sectionOf(const AppendixTable& table, const FormCursor& fe4, Edition edition) {
    const auto isTitle = [&](const Line& line) { return line.pstr[1] == table.section && line.kstr == titleCode; };
    Section section = {table.above, table.shape,
                       printedLines(fe4, edition, [&](const Line& line) { return table.holds(line); })};
    // Added after the table's own gap or page break, so the title stays with its table.
    if (!table.from) section.above.emplace_back(titleFrom(fe4, isTitle, 12));
    for (PrintedLine& line : section.lines) {
        // Changes the printed copy, not the cursor. The pattern `056a?` in `movements` accepts the
        // full code too.
        if (line.kstr.mid(2) == "a") line.kstr = "056a";  // the one code that is too long to be stored
    }
    return section;
}

}  // namespace

DocumentDescription p_pw5(const DocumentContext& context, const FormCursor& fe4) {
    const Period period = context.current.period;
    DocumentDescription form = olderForm(context, 5);
    for (const AppendixTable& table : tablesOf(period))
        form.sections.push_back(sectionOf(table, fe4, period.edition()));
    form.ending = formSignatures(context, 2, 1);
    return form;
}

}  // namespace korvint
