/*
 * Keeps the total lines of each form as short texts and parses them on request. totalFormulas()
 * picks the list by the period's edition, and formulaOf() splits each text into its total line,
 * its components and its column signs. The finished formulas hold no sums: result() takes a sum
 * worked out elsewhere and decides, column by column, whether it replaces the line's own amount.
 * In both lists a formula stands after those whose totals it uses, and the parsed list keeps that
 * order, so formulas worked through in turn find their subtotals ready.
 */
#include "entry/total_formulas.h"

#include <QStringList>

namespace korvint {
namespace {

/// "-040" is subtracted, "021..024" is a range of codes, and "010!" counts its first row only.
Component componentOf(QString text) {
    // Both marks have to be read before they are removed, and removed before the codes are cut
    // out.
    const int sign = text.startsWith('-') ? -1 : 1;
    const bool firstRowOnly = text.endsWith('!');
    text.remove('-').remove('!');
    // A single code is its own range, as its first and last three characters are the same: "-411!"
    // becomes 411 to 411 with sign -1, first row only. "160..300" becomes 160 to 300. Codes must
    // therefore have exactly three characters.
    return {LineCode(text.left(3)), LineCode(text.right(3)), sign, firstRowOnly};
}

/// A total that leaves some columns out ends with a sign for each: "=" computed, "." kept, "0" set to zero.
TotalFormula formulaOf(const QString& text) {
    TotalFormula formula{LineCode(text.left(3))};
    // The signs are cut off first, because they may contain "=" too. From "010 = 011 012 013 014 |
    // .==." this leaves four components. They must be separated by single spaces, or split() would
    // yield an empty component.
    for (const QString& part : text.section(" | ", 0, 0).section(" = ", 1).split(' ')) {
        formula.components.push_back(componentOf(part));
    }
    // Without a bar the section is empty, and the columns keep their default.
    for (int place = 0; const QChar sign : text.section(" | ", 1)) {
        using enum TotalFormula::Column;
        // The signs go from left to right, one for each place: "000=" zeroes the first three and
        // computes the fourth. Any sign but "=" and "." means zero, and at() throws when there are
        // more signs than columns.
        formula.columns.at(place++) = sign == '=' ? Computed : sign == '.' ? Kept : Zero;
    }
    return formula;
}

// clang-format off
QStringList formulasFrom2008(Form form) {
    // Keep subtotals above the totals that use them when adding a formula: in the balance 110
    // comes before 190, and 190 before 300.
    switch (form) {
        case Form::Balance:
            return {
                "110 = 101! -102!",
                "120 = 111! -112!",
                "130 = 121! -122!",
                "190 = 110 120 130 140 150",
                "210 = 211 212 213 214 215 216 217 218 219",
                "230 = 231 232",
                "240 = 241 242 243 244 245 249",
                "250 = 251 252",
                "290 = 210 220 230 240 250 260 270 280",
                "300 = 190 290",
                "420 = 421 422",
                "490 = 410 420 430 440 450 460 470 -411!",
                "590 = 510 520",
                "620 = 621 622 623 624 625 626 627 628",
                "630 = 631 632",
                "690 = 610 620 630 640 650",
                "700 = 490 590 690",
            };
        case Form::ProfitLoss:
            return {
                "020 = 010! -011!",
                "040 = 020! -021 -030",
                "070 = 020! -030 -050 -060",
                "090 = 091 092 093 099",
                "100 = 101 102 109",
                "120 = 090! -100!",
                "140 = 130! -131!",
                "160 = 140! -150!",
                "200 = 070 120 160",
                "240 = 200 210 -220!",
                "300 = 200! -250 -260 -270",
                "500 = 350 360 370 380 390 400",
            };
        case Form::Equity:
            return {
                "010 = 011 012 013 014 | .==.",
                "020 = 021 022 023 | .==.",
                "030 = 031 032",
                "050 = 051 052 053 054 055 056 057 058 059 | .==.",
                "061 = 062 063 064 065 066 067 068",
                "060 = 061 069",
                "075 = 071 072 073 074 | 000=",
                "080 = 081 082 083 084 085 086 087 088 | 00=0",
            };
        // In 310 only the first column is computed. With 5 in 010, 30 in 020 and 20 in 150 it
        // becomes 15, and the other columns keep what they hold.
        case Form::CashFlow:
            return {
                "020 = 030..140",
                "150 = 160..300",
                "310 = 010 020 -150 | =...",
            };
        case Form::Appendix:
            return {
                "010 = 011..019",
                "020 = 021..027",
                "030 = 031..036 | .==.",
                "050 = 051 052 053 054",
                "060 = 061..065",
                "070 = 071..074 | ==..",
                "080 = 081 082 083 | ==..",
                "090 = 091 092 | ==..",
                "100 = 101 102 103 104 | ==..",
                "110 = 111 112 | ==..",
                "120 = 121..126",
                "130 = 131..136",
                "140 = 141..146",
                "150 = 151..159",
                "160 = 161..164",
                "170 = 171..174",
            };
        // A form without formulas gives an empty list, which is no error.
        default: return {};
    }
}

QStringList formulasFrom2012(Form form, Period period) {
    switch (form) {
        case Form::Balance:
            return {
                "130 = 131 132 133",
                "190 = 110 120 130 140 150 160 170 180",
                "210 = 211 212 213 214 215 216",
                "290 = 210 220 230 240 250 260 270 280",
                "300 = 190 290",
                "490 = 410 420 430 440 450 460 470 480",
                "590 = 510 520 530 540 550 560",
                "630 = 631 632 633 634 635 636 637 638",
                "690 = 610 620 630 640 650 660 670",
                "700 = 490 590 690",
            };
        case Form::ProfitLoss:
            return {
                "030 = 010! -020!",
                "060 = 030! -040 -050",
                "090 = 060 070 -080",
                "100 = 101 102 103 104",
                "110 = 111 112",
                "120 = 121 122",
                "130 = 131 132 133",
                period.god >= 2014 ? "140 = 100 120 -110 -130" : "",
                "150 = 090 140",
                "210 = 150 170 180 -160 -190 -200",
                "240 = 210 220 230",
            };
        case Form::Equity:
            return {
                "040 = 010 020 030 031",
                "050 = 051 052 053 054 055 056 057 058 059",
                "060 = 061 062 063 064 065 066 067 068 069",
                "100 = 040 050 070 080 090 -060",
                "140 = 110 120 130 131",
                "150 = 151 152 153 154 155 156 157 158 159",
                "160 = 161 162 163 164 165 166 167 168 169",
                "200 = 140 150 170 180 190 -160",
            };
        case Form::CashFlow:
            return {
                "020 = 021..024",
                "030 = 031..034",
                "040 = 020! -030!",
                "050 = 051 052 053 054 055",
                "060 = 061 062 063 064",
                "070 = 050! -060!",
                "080 = 081 082 083 084",
                "090 = 091 092 093 094 095",
                "100 = 080! -090!",
                "110 = 040 070 100",
                "130 = 110 120",
            };
        default: return {};
    }
}
// clang-format on

}  // namespace

// The line's own amounts come in as a copy, so kept columns need no work. With the signs ".==.", a
// sum of 9 in each of these columns and own amounts 1, 2, 3, 4, the result is 1, 9, 9, 4.
Amounts TotalFormula::result(const Amounts& sum, Amounts own) const {
    for (std::size_t place = 0; place < own.size(); ++place) {
        if (columns[place] != Column::Kept) own[place] = columns[place] == Column::Computed ? sum[place] : 0;
    }
    return own;
}

std::vector<TotalFormula> totalFormulas(Form form, Period period) {
    std::vector<TotalFormula> formulas;
    // Periods of this edition have no formulas, so nothing is totalled for them.
    if (period.edition() == Edition::Before2008) return formulas;
    const bool isCurrent = period.edition() == Edition::From2012;
    for (const QString& text : isCurrent ? formulasFrom2012(form, period) : formulasFrom2008(form)) {
        // An empty text marks a formula that the period does not have; parsed, it would become a
        // total with a blank code.
        if (!text.isEmpty()) formulas.push_back(formulaOf(text));
    }
    return formulas;
}

}  // namespace korvint
