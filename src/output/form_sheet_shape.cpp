/*
 * Holds the layout figures of the sheets for forms 1 to 4, and derives from them a line's section
 * and a row's height. A form's constants override the defaults of the struct where its sheet
 * differs.
 */
#include "output/form_sheet_shape.h"

#include <algorithm>

#include "output/documents/forms_from_2012.h"

namespace korvint {
namespace {

constexpr FormSheetShape balanceShape = {.firstRow = 26, .heights = {.oneLine = 19}, .lastSpareRow = 14};
constexpr FormSheetShape profitLossShape = {.heights = {.oneLine = 21}};
constexpr FormSheetShape cashFlowShape = {.heights = {.oneLine = 20}};
constexpr FormSheetShape equityShape = {
    .lastColumn = 11,
    .legalHeadingColumn = 8,
    .titlesHeight = 50.25,
    .heights = {.lettersInLine = 43,
                .oneLine = 12.75,
                .twoLines = 22.25,
                .threeLines = 34,
                .heading = 12,
                .longHeading = 22.25},
    .lastSectionWithOwnPage = 2,
    .signatures = {.caption = 3, .name = 8, .date = 4},
};

/// The second side of the balance sheet is the longer one, and must fit its page with the signatures.
constexpr double liabilityHeight = 15;

}  // namespace

FormSheetShape sheetShapeOf(Form form) {
    // The array goes by form number, so equity stands third although it is declared last. A form
    // numbered above 4 makes `at` throw.
    return std::array{balanceShape, profitLossShape, equityShape, cashFlowShape}.at(formNumber(form) - 1);
}

int sectionOf(Form form, const Line& line) {
    // The balance goes by the first character of `pstr`; whatever is neither '1' nor '2' falls
    // into section 3.
    if (form == Form::Balance) return line.pstr[0] == '1' ? 1 : line.pstr[0] == '2' ? 2 : 3;
    // A line that equals a page start already belongs to the new section. With one start at or
    // before it, the result is 2.
    return 1 + static_cast<int>(
                   std::ranges::count_if(pageStartsFrom2012(form), [&](Code<3> start) { return start <= line.npp; }));
}

double rowHeight(Form form, int section, const PrintedLine& line) {
    const FormSheetShape::Heights heights = sheetShapeOf(form).heights;
    const qsizetype length = line.nstr.trimmed().size();
    // With 44 letters to a line, a name of 43 takes one line, 44 to 87 take two, and 88 take
    // three.
    const qsizetype lines = 1 + length / heights.lettersInLine;
    // A row without a code is a heading, and its length counts before its boldness.
    if (line.kstr.isEmpty()) return lines > 1 ? heights.longHeading : line.pri ? heights.boldHeading : heights.heading;
    // Names of more than three lines also get the height for three.
    if (lines > 1) return lines == 2 ? heights.twoLines : heights.threeLines;
    if (form == Form::Equity && length == 0) return heights.heading;
    return form == Form::Balance && section == 2 ? liabilityHeight : heights.oneLine;
}

}  // namespace korvint
