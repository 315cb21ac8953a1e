#include "entry/total_formulas.h"

#include <QStringList>

namespace korvint {
namespace {

/// "-040" is subtracted, "021..024" is a range of codes, and "010!" counts its first row only.
Component componentOf(QString text) {
    const int sign = text.startsWith('-') ? -1 : 1;
    const bool firstRowOnly = text.endsWith('!');
    text.remove('-').remove('!');
    return {LineCode(text.left(3)), LineCode(text.right(3)), sign, firstRowOnly};
}

TotalFormula formulaOf(const QString& text) {
    TotalFormula formula{LineCode(text.left(3))};
    for (const QString& part : text.section(" = ", 1).split(' ')) formula.components.push_back(componentOf(part));
    return formula;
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
                "030 = 010! -020!",   "060 = 030! -040 -050",
                "090 = 060 070 -080", "100 = 101 102 103 104",
                "110 = 111 112",      "120 = 121 122",
                "130 = 131 132 133",  period.god >= 2014 ? "140 = 100 120 -110 -130" : "",
                "150 = 090 140",      "210 = 150 170 180 -160 -190 -200",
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
                "020 = 021..024",        "030 = 031..034",    "040 = 020! -030!",      "050 = 051 052 053 054 055",
                "060 = 061 062 063 064", "070 = 050! -060!",  "080 = 081 082 083 084", "090 = 091 092 093 094 095",
                "100 = 080! -090!",      "110 = 040 070 100", "130 = 110 120",
            };
        default: return {};
    }
}

}  // namespace

std::vector<TotalFormula> totalFormulas(Form form, Period period) {
    std::vector<TotalFormula> formulas;
    if (period.edition() != Edition::From2012) return formulas;
    for (const QString& text : formulasFrom2012(form, period)) {
        if (!text.isEmpty()) formulas.push_back(formulaOf(text));
    }
    return formulas;
}

}  // namespace korvint
