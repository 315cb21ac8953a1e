/*
 * Recasts the sample reports into the line codes and columns of the editions before 2012, by
 * tables that give each older line a percentage of a source line. Each form's function passes its
 * figures through recast, which scales and sums two amounts per line and then spreads them over
 * columns, and ends with totalled under one fixed period's formulas. Equity and the appendix start
 * from the older balance, not from the books, and take single figures from the older results and
 * cash flow, so that the forms agree with one another.
 */
#include "setup/sample_older_forms.h"

namespace korvint {
namespace {

/// The starter lines before 2008 add up by the formulas of the next edition.
constexpr Period formulas{2008, 4};

/// A line takes a share of the first two amounts of a line of another sheet.
struct Recast {
    LineCode to;
    LineCode from;
    int percent = 100;
};

/// Spreads a line's two amounts over the columns of its table.
using Shape = Amounts (*)(Amount first, Amount second);

Amounts asTheyAre(Amount first, Amount second) {
    return {{first, second}};
}

// The first amount plus the second minus the third gives the fourth: 100 to 130 becomes 100, 30,
// 0, 130, and 100 to 80 becomes 100, 0, 20, 80.
Amounts change(Amount start, Amount end) {
    return {{start, std::max<Amount>(end - start, 0), std::max<Amount>(start - end, 0), end}};
}

/// A change during which a twentieth was replaced.
Amounts turnover(Amount start, Amount end) {
    // The twentieth goes into both movement columns, so the closing amount still follows: 200 to
    // 260 becomes 200, 70, 10, 260.
    return change(start, end) += {{0, start / 20, start / 20}};
}

Amounts partlyOverdue(Amount start, Amount end) {
    return {{start, start / 8, end, end / 10}};
}

/// A cash flow of the reporting period: in the total column, and in that of its activity.
template <int activity>
Amounts flow(Amount thisYear, Amount) {
    Amounts amounts{{thisYear}};
    // With activity 0 this is the total column again, so the amount stands there alone.
    amounts[activity] = thisYear;
    return amounts;
}

// The source is a copy because looking up a line it lacks adds an empty one. The shape is applied
// only after all entries are summed, since several may feed the same line.
Sheet recast(Sheet source, Shape shape, std::initializer_list<Recast> lines) {
    Sheet sheet;
    for (const auto& [to, from, percent] : lines) {
        sheet[to] += {{source[from][0] * percent / 100, source[from][1] * percent / 100}};
    }
    for (auto& [line, amounts] : sheet) amounts = shape(amounts[0], amounts[1]);
    return sheet;
}

// clang-format off
Sheet balance(const SampleBooks& books, Period period) {
    return totalled(recast(books.report(Form::Balance, period), asTheyAre, {
        {"101", "110", 160}, {"102", "110", 60}, {"111", "120", 140}, {"112", "120", 40},
        {"121", "130", 125}, {"122", "130", 25}, {"140", "140"},
        {"211", "211"}, {"213", "213"}, {"215", "214"}, {"218", "230"}, {"220", "240"}, {"231", "170"},
        {"241", "250", 85}, {"249", "250"}, {"249", "250", -85}, {"260", "270"}, {"270", "150"}, {"280", "280"},
        {"410", "410"}, {"421", "440"}, {"430", "450"}, {"450", "460"}, {"510", "510"}, {"520", "520"},
        {"610", "610"}, {"610", "620"}, {"621", "631"}, {"622", "632"}, {"623", "635"}, {"625", "633"},
        {"626", "634"}, {"628", "638"}}), Form::Balance, formulas);
}

Sheet results(const SampleBooks& books, Period period) {
    Sheet sheet = recast(books.report(Form::ProfitLoss, period), asTheyAre, {
        {"010", "010", 118}, {"011", "010", 18}, {"030", "020"}, {"050", "040"}, {"060", "050"},
        {"091", "103"}, {"093", "101"}, {"099", "121"}, {"101", "131"}, {"102", "111"}, {"109", "132"},
        {"130", "070"}, {"150", "080"}, {"250", "160"},
        {"350", "070", 30}, {"400", "070"}, {"400", "070", -30}});
    if (period.edition() == Edition::From2008) {  // each year's income has its expense beside it
        const Sheet expenses = recast(sheet, asTheyAre, {{"350", "150", 20}, {"400", "150"}, {"400", "150", -20}});
        // Last year's income moves from the second column to the third to make room for this
        // year's expense.
        for (const auto& [line, spent] : expenses) sheet[line] = {{sheet[line][0], spent[0], sheet[line][1], spent[1]}};
    }
    return totalled(sheet, Form::ProfitLoss, formulas);
}

Sheet equity(const SampleBooks& books, Period period) {
    const Sheet own = balance(books, period);
    Sheet sheet = recast(own, change, {{"010", "410"}, {"020", "430"}, {"031", "421"}, {"050", "450"}});
    sheet.merge(recast(own, [](Amount start, Amount end) { return Amounts{{start, 0, 0, end}}; },
                       {{"001", "490"}, {"016", "410"}}));
    const Amount net = results(books, period)["300"][0];
    sheet["051"][net >= 0 ? 1 : 2] = std::abs(net);
    sheet["081"][2] = sheet["052"][2] = sheet["050"][0] + net - sheet["050"][3];
    return totalled(sheet, Form::Equity, formulas);
}

Sheet cashFlow(const SampleBooks& books, Period period) {
    const Sheet cash = books.report(Form::CashFlow, period);
    // Only the first amount of each source line is used. The merges below keep a line that is
    // already there, so no line may appear in two of these tables; 140 gets its two sources within
    // one.
    Sheet sheet = recast(cash, flow<0>, {{"010", "120"}, {"312", "130"}});
    sheet.merge(recast(cash, flow<1>, {{"030", "021"}, {"140", "022"}, {"140", "024"},
                                       {"160", "031"}, {"190", "032"}, {"200", "033"}, {"300", "034"}}));
    sheet.merge(recast(cash, flow<2>, {{"040", "051"}, {"090", "054"}, {"170", "061"}}));
    sheet.merge(recast(cash, flow<3>, {{"110", "081"}, {"230", "093"}, {"240", "091"}}));
    return totalled(sheet, Form::CashFlow, formulas);
}

Sheet appendix(const SampleBooks& books, Period period) {
    const Sheet own = balance(books, period);
    Sheet sheet = recast(own, turnover, {{"011", "101", 45}, {"014", "101"}, {"014", "101", -45}, {"023", "111"},
                                         {"040", "140"}, {"051", "140", 70}, {"061", "121"},
                                         {"171", "510"}, {"173", "610"}});
    sheet.merge(recast(own, asTheyAre, {{"081", "270"}, {"091", "260"}, {"101", "510"}}));
    sheet.merge(recast(own, partlyOverdue, {{"121", "231"}, {"131", "241"}, {"136", "249"}, {"144", "520"},
                                            {"151", "621"}, {"152", "622"}, {"153", "623"}, {"155", "625"},
                                            {"156", "626"}, {"159", "628"}, {"162", "621", 6}, {"181", "510", 40}}));
    const Amount invested = cashFlow(books, period)["170"][0];
    // The year's investment comes in and goes out in full, so the line opens and closes at zero.
    sheet["031"] = {{0, invested, invested}};
    return totalled(sheet, Form::Appendix, formulas);
}
// clang-format on

}  // namespace

Sheet olderReport(const SampleBooks& books, Form form, Period period) {
    switch (form) {
        case Form::Balance: return balance(books, period);
        case Form::ProfitLoss: return results(books, period);
        case Form::Equity: return equity(books, period);
        case Form::CashFlow: return cashFlow(books, period);
        case Form::Appendix: return appendix(books, period);
        default: return books.report(form, period);
    }
}

}  // namespace korvint
