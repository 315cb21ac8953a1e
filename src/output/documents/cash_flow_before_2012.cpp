/*
 * Builds form 4 for both older editions as one table shape, a total and its split by three
 * activities, with a second page from print order 120. The edition sets the mark for crossed
 * cells, and `crossedInCashFlow` decides cell by cell whether one is left blank, crossed or
 * filled.
 */
#include "output/documents/forms_before_2012.h"
#include "output/documents/older_form_parts.h"

namespace korvint {
namespace {

CrossedCells crossedInCashFlow(Edition edition) {
    const CrossedCells notSplit = crossedWith("", {{"010|310|320|330", {4, 5, 6}}});
    const CrossedCells crossed =
        crossedWith(edition == Edition::Before2008 ? "x" : "x      ", {{"010|150|310|311|312", {4, 5, 6}},
                                                                       {"040|110|120|130|170|240|250", {4}},
                                                                       {"030|070|110|120|130|160|190|200|240|250", {5}},
                                                                       {"030|040|090|160|170|220", {6}}});
    return [=](const PrintedLine& line, int column) {
        const std::optional blank = line.isEmpty() ? std::nullopt : notSplit(line, column);
        // Tests whether there is an answer, not its text: the empty mark is an answer too, and it
        // stops the second rule.
        return blank ? blank : crossed(line, column);
    };
}

}  // namespace

DocumentDescription p_pw4(const DocumentContext& context, const FormCursor& fd4) {
    const Edition edition = context.current.edition();
    const QString group = "Из нее по деятельности";
    const TableShape shape = {
        .columns = {{"Сумма - всего"}, {"текущей", group}, {"инвестиционной", group}, {"финансовой", group}},
        .crossed = crossedInCashFlow(edition)};
    DocumentDescription form = olderForm(context, 4);
    form.sections = pagesOf(fd4, edition, shape, {"120"});
    return form;
}

}  // namespace korvint
