/*
 * Computes the invented books of one organization from its key, size, first year and the period.
 * draw() gives single figures from a seed, standing() and sinceNewYear() collect them into sheets,
 * and totalled() adds the sums that a form's formulas ask for. Where two sides must agree, one
 * figure is derived instead of drawn, as with the suppliers' debt in the balance. Since the same
 * line and period give the same figure again, one report's closing amount reappears as another's
 * opening one.
 */
#include "setup/sample_books.h"

#include <numeric>

#include "entry/total_formulas.h"

namespace korvint {
namespace {

/// The books are kept in the lines of 2014 whatever their year.
constexpr Period formulas{2014, 4};

// The columns of form 3.
constexpr int retainedColumn = 5;
constexpr int netProfitColumn = 6;
constexpr int totalColumn = 7;

Sheet sideBySide(Sheet first, const Sheet& second) {
    for (const auto& [line, amounts] : second) first[line][1] = amounts[0];
    return first;
}

std::uint64_t scrambled(std::uint64_t value) {
    for (int round = 0; round < 3; ++round) value = (value ^ value >> 31) * 0x9E37'79B9'7F4A'7C15;
    return value >> 20;
}

}  // namespace

Sheet totalled(Sheet sheet, Form form, Period period) {
    for (const TotalFormula& formula : totalFormulas(form, period)) {
        Amounts sum{};
        for (const Component& part : formula.components) {
            // Both ends of the range count, and lines that the sheet lacks add nothing. Formulas
            // run in their given order, so a total built from other totals must come after them.
            for (auto line = sheet.lower_bound(part.first); line != sheet.upper_bound(part.last); ++line) {
                part.sign > 0 ? sum += line->second : sum -= line->second;
            }
        }
        sheet[formula.total] = formula.result(sum, sheet[formula.total]);
    }
    return sheet;
}

Sheet SampleBooks::report(Form form, Period period) const {
    switch (form) {
        case Form::Balance: return sideBySide(balance(period.lastAnnual()), balance(period));
        case Form::ProfitLoss: return sideBySide(results(period), results(period.sameLastYear()));
        case Form::Equity: return equity(period);
        case Form::CashFlow: return sideBySide(cashFlow(period), cashFlow(period.sameLastYear()));
        case Form::InnovationFund: return {{statementLine, innovationFund(period)}};
        case Form::BalanceChange: {
            Amounts amounts{};
            amounts.front() = amounts.back() = balance(period.lastAnnual())["300"][0];
            return {{statementLine, amounts}};
        }
        default: return {};
    }
}

/// The usual amount, grown by 4% a year, give or take 6%.
Amount SampleBooks::draw(LineCode line, int share, Period period) const {
    // The period stays within the low 16 bits and the line starts above them, so neighbouring
    // quarters and lines get different seeds: 2014-4 adds 8060 and 2015-1 adds 8061.
    const std::uint64_t seed =
        scrambled(std::hash<OrgKey>()(key_)) + (line.packed() << 16) + period.god * 4 + period.kv;
    const Amount permille = 940 + static_cast<Amount>(scrambled(seed) % 121) + 40 * (period.god - firstYear_);
    // Size 1000, share 250 and 1000 permille give 25000, so a share is counted in tenths of the
    // size.
    return size_ * share * permille / 10'000;
}

Sheet SampleBooks::standing(Shares shares, Period period) const {
    Sheet sheet;
    for (const auto& [line, share] : shares) sheet[line][0] = draw(line, share, period);
    return sheet;
}

Sheet SampleBooks::sinceNewYear(Shares shares, Period period) const {
    Sheet sheet;
    // Adding up the same quarterly draws makes each later total contain the earlier ones: nine
    // months are quarters 1 to 3.
    for (int kv = 1; kv <= period.kv; ++kv) {
        for (const auto& [line, amounts] : standing(shares, {period.god, kv})) sheet[line] += amounts;
    }
    return sheet;
}

Sheet SampleBooks::balance(Period period) const {
    Sheet sheet = standing(
        {{"110", 480}, {"120", 6},  {"131", 12}, {"140", 35},  {"150", 14}, {"170", 9},  {"211", 110}, {"213", 45},
         {"214", 80},  {"230", 4},  {"240", 8},  {"250", 150}, {"270", 38}, {"280", 5},  {"510", 90},  {"520", 12},
         {"610", 70},  {"620", 18}, {"632", 25}, {"633", 9},   {"634", 4},  {"635", 13}, {"638", 6}},
        period);
    const Amounts own = capital(period);
    for (int column = 0;
         const LineCode line : std::array<LineCode, 7>{"410", "420", "430", "440", "450", "460", "470"}) {
        sheet[line][0] = own[column++];
    }
    sheet = totalled(sheet, Form::Balance, formulas);
    sheet["631"][0] = sheet["300"][0] - sheet["700"][0];  // the suppliers lend what is missing
    return totalled(sheet, Form::Balance, formulas);
}

Sheet SampleBooks::results(Period period) const {
    Sheet sheet = totalled(sinceNewYear({{"010", 250},
                                         {"020", 200},
                                         {"040", 22},
                                         {"050", 8},
                                         {"070", 9},
                                         {"080", 12},
                                         {"101", 2},
                                         {"103", 1},
                                         {"111", 1},
                                         {"121", 3},
                                         {"131", 5},
                                         {"132", 4},
                                         {"160", 2}},
                                        period),
                           Form::ProfitLoss, formulas);
    const Amount net = sheet["210"][0];
    // The 1 marks on which side the result fell, so that a holding's sum counts its members with a
    // profit and with a loss. Zero goes with the profits.
    sheet[net >= 0 ? "211" : "213"][0] = 1;
    sheet[net >= 0 ? "212" : "214"][0] = std::abs(net);
    return sheet;
}

Sheet SampleBooks::cashFlow(Period period) const {
    Sheet sheet = sinceNewYear({{"021", 285},
                                {"022", 5},
                                {"031", 175},
                                {"032", 52},
                                {"033", 24},
                                {"051", 2},
                                {"054", 1},
                                {"061", 16},
                                {"081", 40},
                                {"091", 38},
                                {"093", 5}},
                               period);
    sheet["120"][0] = balance(period.lastAnnual())["270"][0];
    const Amount gap = balance(period)["270"][0] - totalled(sheet, Form::CashFlow, formulas)["130"][0];
    sheet[gap > 0 ? "024" : "034"][0] = std::abs(gap);
    return totalled(sheet, Form::CashFlow, formulas);
}

Amount SampleBooks::netProfit(Period period) const {
    return results(period)["210"][0];
}

Amount SampleBooks::dividends(Period period) const {
    // Half of the year's profit, settled in the fourth quarter; a loss pays nothing. Of 101, 50
    // are paid and 51 retained.
    return period.kv == 4 ? std::max<Amount>(0, netProfit(period) / 2) : 0;
}

/// The capital at the period's end, in the columns of form 3. A year's profit is retained at its end.
Amounts SampleBooks::capital(Period period) const {
    Amounts amounts{{size_ * 18, 0, 0, size_, size_ * 24, size_ * 3}};
    // `year` stands at fourth quarters, so the current year counts once it is complete. For 2021-3
    // and a first year of 2019, the loop adds 2019 and 2020, and the nine months' profit goes to
    // its own column below.
    for (Period year{firstYear_, 4}; year <= period; ++year.god) {
        amounts[retainedColumn] += netProfit(year) - dividends(year);
    }
    if (period.kv != 4) amounts[netProfitColumn] = netProfit(period);
    return amounts;
}

Sheet SampleBooks::equity(Period period) const {
    Sheet sheet;
    // The prefix picks the block of lines: 010, 051 or 061, and 066 for the year before; 110, 151
    // or 161, and 166 for this one.
    for (const auto& [hundred, year] : {std::pair{"0", period.sameLastYear()}, std::pair{"1", period}}) {
        const auto line = [&, hundred = hundred](const char* rest) -> Amounts& {
            return sheet[LineCode(QString(hundred) + rest)];
        };
        const Amount net = netProfit(year);
        line("10") = capital(year.lastAnnual());
        line(net >= 0 ? "51" : "61")[year.kv == 4 ? retainedColumn : netProfitColumn] = std::abs(net);
        line("66")[retainedColumn] = dividends(year);
    }
    // The total column is still 0 when a line is summed, so it does not count itself.
    for (auto& [line, amounts] : sheet)
        amounts[totalColumn] = std::accumulate(amounts.begin(), amounts.end(), Amount{0});
    return totalled(sheet, Form::Equity, formulas);
}

Amounts SampleBooks::innovationFund(Period period) const {
    const auto owed = [&](Period at) { return draw("ind", 1, at) / 2; };
    Sheet flows = sinceNewYear({{"acc", 2}, {"res", 1}}, period);
    const Amount opening = owed(period.lastAnnual());
    const Amount accrued = flows["acc"][0];
    const Amount received = flows["res"][0];
    // The third amount balances the fund: opening 100, accrued 40 and closing 110 leave 30. The
    // last one is a remainder, so that the split adds up despite rounding: 100 gives 33 and 67.
    return {{opening, accrued, opening + accrued - owed(period), owed(period), received, 0, received / 3,
             received - received / 3}};
}

}  // namespace korvint
