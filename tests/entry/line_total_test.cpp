#include "entry/line_total.h"

#include "support/test_installation.h"

namespace korvint {
namespace {

using enum Form;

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
    for (const Case& test : cases) {
        FormCursor cursor = cursorOf(test.form, test.lines);
        const auto target = std::ranges::find(cursor.lines, test.lines.back().first, &FormLine::kstr);
        const Amounts before = target->amounts;
        EXPECT_EQ(computeTotal(cursor, cursor.lines.size() - 1, test.period), test.result.has_value()) << test.what;
        EXPECT_EQ(target->amounts, test.result.value_or(before)) << test.what;
    }
}

TEST(LineTotal, ThatDoesNotFitIsRefusedWhole) {
    for (const Amount large : {Amount{999'999'999'999}, Amount{-99'999'999'999}}) {
        FormCursor cursor = cursorOf(Balance, {{"300", {7, 8}}, {"190", {1, large}}, {"290", {1, large < 0 ? -1 : 1}}});
        EXPECT_THAT(failureOf([&] { computeTotal(cursor, 0, {2024, 2}); }), HasSubstr("Итог по строке 300"));
        EXPECT_EQ(cursor.lines[0].amounts, (Amounts{7, 8}));
    }
}

}  // namespace
}  // namespace korvint
