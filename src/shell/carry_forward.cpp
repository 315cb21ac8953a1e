/*
 * Prepares the reports of a new period from those of earlier ones, in a fixed list of steps, one
 * for each form. A step's function reads the shared Sources and returns rows, or nothing when the
 * form cannot be made; carryForward stores the rows and returns the expected forms that gave
 * nothing. Forms the period already has are left alone. The balance must come before the balance
 * change, which reads the new form 1 back from the target.
 */
#include "shell/carry_forward.h"

#include <algorithm>

#include "model/row_sums.h"
#include "shell/carry_sources.h"

namespace korvint {
namespace {

using namespace carry;

/// Nothing: the table is not built.
using Built = std::optional<Rows>;

/// The lines changed their meaning in this year, so last year's are no comparison for it.
constexpr int yearOfNewForms = 2012;

constexpr int sum1 = 0;
constexpr int sum4 = 3;

/// Whether the last period's form 2 or 4 may stand in for a missing one of the same period last year.
bool canCopy(const Sources& from, Form form) {
    // The first period of a year looks back into the year before, which for 2012 still had the old
    // lines. Periods within a year, and year starts from 2013 on, pass this test.
    return (!from.startsYear() || from.period().god > yearOfNewForms) && from.last.has(tableOf(form));
}

Rows cleanedUp(Rows rows) {
    std::erase_if(rows,
                  [](const auto& row) { return row.amounts.allZero() || row.kstr.isBlank() || row.kstr == "000"; });
    return rows;
}

/// The last period's rows with one of their amounts, which becomes the first.
Built openingColumn(const Sources& from, Form form, int place) {
    if (!from.last.has(tableOf(form))) return {};
    Rows rows = from.last.report(form).rows();
    // The other amounts become zero: with place 3, the amounts 5, 0, 2, 7 become 7, 0, 0, 0.
    for (ReportRow& row : rows) row.amounts = {{row.amounts[place]}};
    return rows;
}

Built balance(const Sources& from) {
    // At the start of a year last period's closing column becomes the opening one; within the year
    // the opening column stays as it was.
    Built rows = openingColumn(from, Form::Balance, from.startsYear() ? sumk : sumn);
    if (rows) std::erase_if(*rows, [](const ReportRow& row) { return row.amounts.allZero(); });
    return rows;
}

Built profitLoss(const Sources& from) {
    if (from.period().god == yearOfNewForms || !from.same.has(tableOf(Form::ProfitLoss))) {
        // Empty rows are not the same as nothing: they count as built, so the form is stored
        // without figures.
        return canCopy(from, Form::ProfitLoss) ? Built(Rows()) : Built();
    }
    // Last year's rows are matched by olda, the key the organization had in that period.
    return cleanedUp(comparative(from, from.same, Form::ProfitLoss, &Organization::olda));
}

/// The balances at the end of the two last years: lines 010 to 040 and 110 to 140.
Rows equityOpening(const Sources& from) {
    Rows rows;
    for (const ReportRow& row : from.last.report(Form::Equity).rows()) {
        const auto putAs = [&](std::initializer_list<LineCode> codes) {
            for (const LineCode code : codes) rows.push_back({.key = row.key, .kstr = code, .amounts = row.amounts});
        };
        // At a new year one closing balance serves as two lines, the balance and the same balance
        // after corrections: 140 gives 010 and 040, 200 gives 110 and 140. Within a year the lines
        // keep their codes.
        if (from.startsYear()) {
            if (row.kstr == "140") putAs({"010", "040"});
            if (row.kstr == "200") putAs({"110", "140"});
        } else if (row.kstr <= "040" || (row.kstr >= "110" && row.kstr <= "140")) {
            putAs({row.kstr});
        }
    }
    return rows;
}

/// Last year's lines 150 to 190 become 050 to 090, and line 100 is the balance after them.
void addEquityMovements(Rows& rows, OrgKey key, std::span<const ReportRow> opening,
                        std::span<const ReportRow> lastYear) {
    constexpr LineCode decrease = "060";
    Amounts closing{};
    for (const ReportRow& row : opening) {
        if (row.kstr == "040") closing += row.amounts;
    }
    for (const ReportRow& row : lastYear) {
        if (row.kstr <= "140" || row.kstr >= "200") continue;
        const LineCode kstr =
            row.kstr[0] == '1' ? LineCode::fromBytes(std::string{'0', row.kstr[1], row.kstr[2]}) : row.kstr;
        rows.push_back({.key = key, .kstr = kstr, .amounts = row.amounts});
        if (kstr[2] == '0') kstr == decrease ? closing -= row.amounts : closing += row.amounts;
    }
    rows.push_back({.key = key, .kstr = "100", .amounts = closing});
}

Built equity(const Sources& from) {
    if (!from.last.has(tableOf(Form::Equity))) return {};
    Rows rows = equityOpening(from);
    if (!from.same.has(tableOf(Form::Equity))) return cleanedUp(std::move(rows));

    // Indexed while rows holds only the opening balances, because the loop below appends the
    // movements to the same rows.
    const EarlierRows opening(rows);
    const EarlierRows lastYear(from.same.report(Form::Equity).rows());
    for (const Organization& row : from.directory) {
        // The opening balances are already under the new key, while last year's rows are still
        // under olda. A blank olda means there is no past to look up.
        if (!row.olda.isBlank()) addEquityMovements(rows, row.key, opening.of(row.key), lastYear.of(row.olda));
    }
    return cleanedUp(std::move(rows));
}

constexpr LineCode openingCash = "120";
constexpr LineCode closingCash = "130";

Built cashFlowWithoutComparison(const Sources& from) {
    if (!canCopy(from, Form::CashFlow)) return {};
    // Within a year the opening cash does not change, so that line alone is kept. A new year gets
    // an empty form.
    Rows rows = from.startsYear() ? Rows() : from.last.report(Form::CashFlow).rows();
    std::erase_if(rows, [](const ReportRow& row) { return row.kstr != openingCash; });
    return rows;
}

Built cashFlow(const Sources& from) {
    if (!from.same.has(tableOf(Form::CashFlow))) return cashFlowWithoutComparison(from);
    RowSums sums;
    for (const ReportRow& row : comparative(from, from.same, Form::CashFlow, &Organization::olda)) {
        sums.add(row.key, row.kstr, row.amounts);
    }
    const EarlierRows annual(firstColumn(from.annual, Form::CashFlow));
    for (const Organization& organization : from.directory) {
        for (const ReportRow& row : annual.of(organization.oldg)) {
            // The annual report's closing cash becomes this year's opening cash. It is looked up
            // by oldg, not olda, and sums joins it to any comparative row of the same organization
            // and line.
            if (row.kstr == closingCash) sums.add(organization.key, openingCash, row.amounts);
        }
    }
    return cleanedUp(sums.rows());
}

Built ministryForm(const Sources& from) {
    if (!from.last.has(tableOf(Form::Ministry))) return {};
    Rows rows = comparative(from, from.last, Form::Ministry, &Organization::oldg);
    // Sorted by line, with the rows of each line left in the order they came in.
    std::ranges::stable_sort(rows, {}, &ReportRow::kstr);
    return rows;
}

Built innovationFund(const Sources& from) {
    // The fourth amount closes one year and opens the next; within a year the first is kept.
    Built rows = openingColumn(from, Form::InnovationFund, from.startsYear() ? sum4 : sum1);
    // The rows are cleared, not the result, so the form of 2012 is still built, but empty.
    if (rows && from.period().god == yearOfNewForms) rows->clear();
    return rows;
}

/// A new year starts from the total of the form 1 that has just been built.
Built balanceChange(const Sources& from) {
    if (!from.last.has(tableOf(Form::BalanceChange))) return {};
    if (!from.startsYear()) {
        // The ministry variant carries only the first amount within a year; other variants carry
        // the rows whole.
        if (from.target.variant() == Variant::Ministry) return openingColumn(from, Form::BalanceChange, sum1);
        return from.last.report(Form::BalanceChange).rows();
    }
    Rows rows;
    for (const ReportRow& row : from.target.report(Form::Balance).rows()) {
        if (row.kstr != "300" || row.amounts[sumn] == 0) continue;
        rows.push_back({.prin = row.prin, .key = row.key, .kstr = statementLine, .amounts = {{row.amounts[sumn]}}});
    }
    return rows;
}

struct Step {
    Form form;
    Built (*build)(const Sources&);
    // When such a form cannot be built, the caller is told; the others are passed over silently.
    bool isExpected = false;
};

constexpr std::array<Step, 7> steps = {{
    {Form::Balance, balance, true},
    {Form::ProfitLoss, profitLoss},
    {Form::Equity, equity},
    {Form::CashFlow, cashFlow},
    {Form::Ministry, ministryForm, true},
    {Form::InnovationFund, innovationFund},
    {Form::BalanceChange, balanceChange},
}};

/// In the layout of the new period's edition, whatever the sources had.
void store(PeriodChange& change, Form form, Rows rows, std::span<const Organization> directory) {
    const Stamp stamp = change.period().stamp();
    change.edit(form, [&](ReportTable& table) {
        for (ReportRow& row : rows) {
            row.stamp = stamp;
            // Rows of organizations that are not in the new directory are dropped here, so the
            // build functions need not check for them.
            if (findOrganization(directory, row.key)) table.append(row);
        }
    });
}

}  // namespace

std::vector<Form> carryForward(PeriodChange& change, const PeriodTables& last) {
    const Sources from(change, last);
    std::vector<Form> notFound;
    for (const auto& [form, build, isExpected] : steps) {
        // A form skipped here is never reported as not found, even an expected one.
        if (change.has(tableOf(form)) || (form == Form::Ministry && change.variant() != Variant::Ministry)) continue;
        if (Built rows = build(from)) {
            store(change, form, std::move(*rows), from.directory);
        } else if (isExpected) {
            notFound.push_back(form);
        }
    }
    return notFound;
}

}  // namespace korvint
