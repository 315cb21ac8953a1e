#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/period.h"
#include "model/table_id.h"

namespace korvint {

/// A whole amount in the period's unit of measure.
using Amount = std::int64_t;

/// The positions of an amount field; a minus sign takes one of them.
constexpr int amountWidth = 12;

constexpr bool fitsAmountField(Amount amount) {
    return amount > -100'000'000'000 && amount < 1'000'000'000'000;
}

/// The amounts of one line in stored order (`sum1` first); those that its form lacks are 0.
struct Amounts : std::array<Amount, 12> {
    bool allZero() const;
    Amounts& operator+=(const Amounts& other);
    Amounts& operator-=(const Amounts& other);
};

// The places of form 1's amounts: at the start of the year, and at the reporting date.
constexpr int sumn = 0;
constexpr int sumk = 1;
/// The last amount of a statement. The balance-total change statement counts as entered when it is not 0.
constexpr int sumb = 11;

/// Forms 1 to 5 have their numbers as values.
enum class Form { Balance = 1, ProfitLoss, Equity, CashFlow, Appendix, Ministry, BalanceChange, InnovationFund };

constexpr int formNumber(Form form) {
    return static_cast<int>(form);
}

/// "ф.1"
QString formLabel(Form form);

/// The one line of each of the two statements.
constexpr LineCode statementLine = "100";

/// What one form looks like in one edition.
struct FormLayout {
    Form form;
    TableId table;
    /// The sections of the line directory, each given by the start of its code.
    std::vector<std::string_view> sections;
    /// In stored order.
    std::vector<std::string_view> amountFields;
    /// The places in `Amounts` of the printed columns, left to right.
    std::vector<int> printedOrder;

    int amountCount() const { return static_cast<int>(amountFields.size()); }
    bool hasSection(Code<2> pstr) const;
};

/// Also answers for a form that the edition lacks, so that its absent table reads as empty.
const FormLayout& layoutOf(Form form, Edition edition);

/// A form's stored amounts in the order of its printed columns.
Amounts inPrintedOrder(const Amounts& stored, const FormLayout& layout);

/// The form whose rows the table holds.
std::optional<Form> formOf(TableId table);
TableId tableOf(Form form);

/// Forms 1 to 4 and, before 2012, form 5.
std::vector<Form> mainForms(Edition edition);
/// The main forms, then the innovation-fund and the balance-total change statements: an organization's whole report.
std::vector<Form> formsAndStatements(Edition edition);

/// Which forms a period's reports consist of.
struct FormSet {
    int r_sumcheck = 15;   ///< the sum of the numbers of the main forms present
    int r_sumcheckin = 0;  ///< 8 when the innovation-fund statement is present

    /// False for a sum that no choice of forms gives.
    bool isValid() const;
    bool has(Form form) const;
};

}  // namespace korvint
