/*
 * Exercises computeTotal, which fills one total line of a form from the other lines of a
 * FormCursor according to the period. The cursors are built in memory, so no installation is
 * opened. Hand-made cases trace single results, a table of formulas is replayed against a grid in
 * which a wrong choice of rows shows, and the last test feeds sums that are too large. An index
 * tells the function where the cursor stands, the result is looked for in the first row with that
 * code, and the flag or failure that comes back is checked along with the amounts.
 */
#include "entry/line_total.h"

#include "support/test_installation.h"

namespace korvint {
namespace {

using enum Form;

// Lines are pushed exactly in the order given, repeated codes and gaps included, because
// repetition and order are what the cases vary. Amounts fill the columns from the first one on.
FormCursor cursorOf(Form form, const Figures& figures) {
    FormCursor cursor{form};
    for (const auto& [kstr, amounts] : figures) {
        cursor.lines.push_back({Line{.kstr = kstr}});
        std::ranges::copy(amounts, cursor.lines.back().amounts.begin());
    }
    return cursor;
}

TEST(LineTotal, IsComputedFromTheLinesAsTheyStand) {
    constexpr Period now{2024, 2}, old{2010, 4};
    struct Case {
        const char* what;
        Period period;
        Form form;
        Figures lines;  ///< the cursor stands on the last, and the result is looked for in the first with its code
        // Empty where the line has no total in that period: computeTotal must then return false
        // and leave the amounts as they were.
        std::optional<Amounts> result;
    };
    const Case cases[] = {
        {"no cascade", now, Balance, {{"110", {5, 5}}, {"190", {1, 2}}, {"290", {10, -20}}, {"300", {9}}}, {{11, -18}}},
        {"twice stored",
         now,
         ProfitLoss,
         {{"030", {50}}, {"030", {7}}, {"040", {1}}, {"040", {2}}, {"060", {}}},
         {{47}}},
        {"twice listed", now, Balance, {{"130", {9}}, {"131", {4}}, {"130", {8}}}, {{4}}},
        {"range", now, CashFlow, {{"021", {1}}, {"023", {2}}, {"024", {4}}, {"025", {8}}, {"020", {16}}}, {{7}}},
        {"140 from 2014", {2014, 1}, ProfitLoss, {{"100", {9}}, {"130", {2}}, {"140", {}}}, {{7}}},
        {"140 before", {2013, 4}, ProfitLoss, {{"100", {9}}, {"140", {3}}}, {}},
        {"no total", now, Balance, {{"110", {3}}}, {}},
        {"row total", now, Equity, {{"051", {1, -2, 0, 0, 0, 0, 10, 99}}}, {{1, -2, 0, 0, 0, 0, 10, 9}}},
        {"no row total", now, Equity, {{"051", {1, 0, 0, 0, 0, 0, 0, 5}}, {"050", {}}}, {{1, 0, 0, 0, 0, 0, 0, 5}}},
        {"kept", old, Equity, {{"011", {1, 2, 3, 4}}, {"010", {9, 9, 9, 9}}}, {{9, 2, 3, 9}}},
        {"zeroed", old, Equity, {{"071", {1, 2, 3, 4}}, {"075", {9, 9, 9, 9}}}, {{0, 0, 0, 4}}},
        {"one column", old, CashFlow, {{"010", {5, 1}}, {"150", {2, 1}}, {"310", {9, 9}}}, {{3, 9}}},
        {"range of form 5",
         old,
         Appendix,
         {{"120", {1}}, {"119", {2}}, {"121", {4}}, {"126", {8}}, {"127", {16}}, {"120", {32}}},
         {{12}}},
        {"first row in form 1",
         old,
         Balance,
         {{"490", {}}, {"410", {7}}, {"411", {1}}, {"411", {2}}, {"490", {}}},
         {{6}}},
        {"no row total before 2012", old, Equity, {{"011", {1, 2, 3}}}, {}},
    };
    // The 2010 cases choose other formulas and columns: "one column" gives 5 - 2 = 3 and keeps the
    // second 9, "range of form 5" adds 121 and 126 to 4 + 8 = 12 without 119 and 127, and "first
    // row in form 1" subtracts just the first 411, 7 - 1 = 6.
    for (const Case& test : cases) {
        FormCursor cursor = cursorOf(test.form, test.lines);
        const auto target = std::ranges::find(cursor.lines, test.lines.back().first, &FormLine::kstr);
        // Copied before the call, so that a line without a total is compared with what stood there
        // and not with itself.
        const Amounts before = target->amounts;
        EXPECT_EQ(computeTotal(cursor, cursor.lines.size() - 1, test.period), test.result.has_value()) << test.what;
        EXPECT_EQ(target->amounts, test.result.value_or(before)) << test.what;
    }
}

TEST(LineTotal, SubtractsTakesFirstRowsAndLeavesColumnsAsEachFormulaSays) {
    constexpr Period now{2024, 2}, old{2010, 4};
    struct Case {
        Period period;
        Form form;
        const char* total;
        const char* components;    ///< "-" subtracts a line, "!" takes its first row only
        const char* columns = "";  ///< by amount: "=" computed, "." kept, "0" set to zero; computed when not given
    };
    // As an example, 060 of 2024 comes to 30 - (40 + 40 000) - (50 + 50 000) = -90 060: one row of
    // 030, both rows of 040 and 050.
    const Case cases[] = {
        {now, ProfitLoss, "030", "010! -020!"},
        {now, ProfitLoss, "060", "030! -040 -050"},
        {now, ProfitLoss, "090", "060 070 -080"},
        {now, ProfitLoss, "140", "100 120 -110 -130"},
        {now, ProfitLoss, "210", "150 170 180 -160 -190 -200"},
        {now, Equity, "100", "040 050 070 080 090 -060"},
        {now, Equity, "200", "140 150 170 180 190 -160"},
        {now, CashFlow, "040", "020! -030!"},
        {now, CashFlow, "070", "050! -060!"},
        {now, CashFlow, "100", "080! -090!"},
        {old, Balance, "110", "101! -102!"},
        {old, Balance, "120", "111! -112!"},
        {old, Balance, "130", "121! -122!"},
        {old, Balance, "490", "410 420 430 440 450 460 470 -411!"},
        {old, ProfitLoss, "020", "010! -011!"},
        {old, ProfitLoss, "040", "020! -021 -030"},
        {old, ProfitLoss, "070", "020! -030 -050 -060"},
        {old, ProfitLoss, "120", "090! -100!"},
        {old, ProfitLoss, "140", "130! -131!"},
        {old, ProfitLoss, "160", "140! -150!"},
        {old, ProfitLoss, "240", "200 210 -220!"},
        {old, ProfitLoss, "300", "200! -250 -260 -270"},
        {old, Equity, "010", "011 012 013 014", ".==."},
        {old, Equity, "020", "021 022 023", ".==."},
        {old, Equity, "050", "051 052 053 054 055 056 057 058 059", ".==."},
        {old, Equity, "075", "071 072 073 074", "000="},
        {old, Equity, "080", "081 082 083 084 085 086 087 088", "00=0"},
        {old, CashFlow, "310", "010 020 -150", "=..."},
        {old, Appendix, "030", "031 032 033 034 035 036", ".==."},
        {old, Appendix, "070", "071 072 073 074", "==.."},
        {old, Appendix, "080", "081 082 083", "==.."},
        {old, Appendix, "090", "091 092", "==.."},
        {old, Appendix, "100", "101 102 103 104", "==.."},
        {old, Appendix, "110", "111 112", "==.."},
    };
    // Every code from 001 to 500 stands twice: its first row holds its number, the second a thousand times that, so
    // that a line left out, added, taken with the wrong sign or with the wrong rows changes the result.
    const auto valueOf = [](const LineCode code, bool isFirst) { return code.text().toInt() * (isFirst ? 1 : 1000); };
    for (const Case& test : cases) {
        // The column count depends on the edition as well as on the form. Places beyond it stay
        // zero in the lines and in the expected amounts.
        const int count = layoutOf(test.form, test.period.edition()).amountCount();
        FormCursor cursor{test.form};
        // All first rows go in before the second ones, so the two rows of a code lie exactly 500
        // apart; the call with row + 500 relies on that.
        for (const bool isFirst : {true, false}) {
            for (int number = 1; number <= 500; ++number) {
                const LineCode code(QString("%1").arg(number, 3, 10, QChar('0')));
                cursor.lines.push_back({Line{.kstr = code}});
                std::fill_n(cursor.lines.back().amounts.begin(), count, valueOf(code, isFirst));
            }
        }
        Amount sum = 0;
        for (QString part : QString(test.components).split(' ')) {
            // Sign and mark have to be read before the code, because remove changes the part in
            // place: "-411!" yields -1 and true, and then shrinks to 411.
            const int sign = part.startsWith('-') ? -1 : 1;
            const bool firstRowOnly = part.endsWith('!');
            const LineCode code(part.remove('-').remove('!'));
            sum += sign * (valueOf(code, true) + (firstRowOnly ? 0 : valueOf(code, false)));
        }
        const LineCode total(test.total);
        const int row =
            static_cast<int>(std::ranges::find(cursor.lines, total, &FormLine::kstr) - cursor.lines.begin());
        Amounts expected{};
        for (int place = 0; place < count; ++place) {
            const QString columns(test.columns);
            // A place past the end of the pattern counts as computed, so an empty pattern means
            // every column. For 010 with ".==." the outer columns keep 10 and the inner ones get
            // 50 + 50 000 = 50 050.
            const QChar column = place < columns.size() ? columns[place] : QChar('=');
            expected[place] = column == '=' ? sum : column == '.' ? valueOf(total, true) : 0;
        }
        // The cursor stands on the second row of the total, while the result is expected in the
        // first.
        EXPECT_TRUE(computeTotal(cursor, row + 500, test.period)) << test.total;
        EXPECT_EQ(cursor.lines[row].amounts, expected) << formNumber(test.form) << ", " << test.total;
    }
}

// 999 999 999 999 + 1 and -99 999 999 999 - 1 both need thirteen characters with the minus sign
// counted, so the negative limit is one digit shorter. The first column would fit, 1 + 1 = 2, yet
// 7 has to remain: one column that fails keeps the whole line from being written.
TEST(LineTotal, ThatDoesNotFitIsRefusedWhole) {
    for (const Amount large : {Amount{999'999'999'999}, Amount{-99'999'999'999}}) {
        // The last amount takes the sign of the large one, so that the sum moves away from zero in
        // both rounds.
        FormCursor cursor = cursorOf(Balance, {{"300", {7, 8}}, {"190", {1, large}}, {"290", {1, large < 0 ? -1 : 1}}});
        EXPECT_THAT(failureOf([&] { computeTotal(cursor, 0, {2024, 2}); }), HasSubstr("Итог по строке 300"));
        EXPECT_EQ(cursor.lines[0].amounts, (Amounts{7, 8}));
    }
}

}  // namespace
}  // namespace korvint
