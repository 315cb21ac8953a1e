/*
 * Describes the eight forms in each edition and answers questions from that description: which
 * table a form uses, which sections its lines come from and in what order its columns print. The
 * layouts are built once, on first use, and handed out by reference. `FormSet` works apart from
 * them, reading the forms of a period out of a sum of form numbers.
 */
#include "model/forms.h"

#include <algorithm>
#include <numeric>

namespace korvint {
namespace {

// Takes the first `amounts` names, and prints them as stored: 4 gives `sum1` to `sum4` with the
// order 0, 1, 2, 3. The tenth field is `sum0`, not `sum10`.
FormLayout numbered(Form form, TableId table, std::vector<std::string_view> sections, int amounts) {
    constexpr std::array<std::string_view, 12> names = {"sum1", "sum2", "sum3", "sum4", "sum5", "sum6",
                                                        "sum7", "sum8", "sum9", "sum0", "suma", "sumb"};
    std::vector<int> order(amounts);
    std::iota(order.begin(), order.end(), 0);
    return {form, table, std::move(sections), {names.begin(), names.begin() + amounts}, order};
}

/// In the order of `Form`.
std::vector<FormLayout> layoutsOf(Edition edition) {
    using enum Form;
    using enum TableId;
    // The arguments stand in the order of `Edition`, so `by(2, 4, 2)` is 4 for `From2008` alone.
    const auto by = [&](auto before2008, auto from2008, auto from2012) {
        return std::array{before2008, from2008, from2012}[static_cast<int>(edition)];
    };
    // Only the printed order changes between editions; the stored fields stay `sumn`, `sumk`.
    const std::vector startFirst = {sumn, sumk};
    const std::vector endFirst = {sumk, sumn};
    // `layoutOf` takes the form number minus 1 as the index, so a row out of place would give
    // another form's layout.
    return {
        {Balance, f0250101, {"1 ", "2 ", "3 "}, {"sumn", "sumk"}, by(startFirst, startFirst, endFirst)},
        numbered(ProfitLoss, f0250102, {"40", "41"}, by(2, 4, 2)),
        numbered(Equity, f0250103, {"42", "43", "44"}, by(4, 4, 8)),
        numbered(CashFlow, f0250113, {"45"}, by(4, 4, 2)),
        numbered(Appendix, f0250118, {"5"}, 4),
        numbered(Ministry, f0250119, {"89"}, by(4, 4, 2)),
        numbered(BalanceChange, f0250121, {}, 12),
        numbered(InnovationFund, f0250116, {}, 12),
    };
}

const std::vector<FormLayout>& layouts(Edition edition) {
    static const std::array all = {layoutsOf(Edition::Before2008), layoutsOf(Edition::From2008),
                                   layoutsOf(Edition::From2012)};
    return all[static_cast<int>(edition)];
}

bool isOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

bool Amounts::allZero() const {
    return std::ranges::all_of(*this, [](Amount amount) { return amount == 0; });
}

Amounts& Amounts::operator+=(const Amounts& other) {
    std::ranges::transform(*this, other, begin(), std::plus());
    return *this;
}

Amounts& Amounts::operator-=(const Amounts& other) {
    std::ranges::transform(*this, other, begin(), std::minus());
    return *this;
}

// "1 " matches only with its blank, while "5" takes any code that begins with 5. A form without
// sections matches nothing.
bool FormLayout::hasSection(Code<2> pstr) const {
    return std::ranges::any_of(sections, [&](std::string_view start) { return pstr.bytes().starts_with(start); });
}

const FormLayout& layoutOf(Form form, Edition edition) {
    return layouts(edition).at(formNumber(form) - 1);
}

QString formLabel(Form form) {
    return "ф." + QString::number(formNumber(form));
}

// With the order `sumk`, `sumn`, stored amounts 5 and 7 come out as 7 and 5. Places beyond the
// printed columns stay 0.
Amounts inPrintedOrder(const Amounts& stored, const FormLayout& layout) {
    Amounts printed{};
    std::ranges::transform(layout.printedOrder, printed.begin(), [&](int place) { return stored[place]; });
    return printed;
}

// A form keeps its table in each edition, so one edition's layouts answer for all. Directories and
// rule tables give no form.
std::optional<Form> formOf(TableId table) {
    for (const FormLayout& layout : layouts(Edition::From2012)) {
        if (layout.table == table) return layout.form;
    }
    return std::nullopt;
}

TableId tableOf(Form form) {
    return layoutOf(form, Edition::From2012).table;
}

std::vector<Form> mainForms(Edition edition) {
    std::vector forms = {Form::Balance, Form::ProfitLoss, Form::Equity, Form::CashFlow};
    if (edition != Edition::From2012) forms.push_back(Form::Appendix);
    return forms;
}

std::vector<Form> formsAndStatements(Edition edition) {
    std::vector forms = mainForms(edition);
    forms.push_back(Form::InnovationFund);
    forms.push_back(Form::BalanceChange);
    return forms;
}

// Forms 1 and 2 are in each sum: 3 is 1+2, 6 adds form 3, 8 adds form 5, 10 adds 3 and 4, 11 adds
// 3 and 5, and 15 adds all three. Form 4 without form 3 would give 7 and is rejected.
bool FormSet::isValid() const {
    return isOneOf(r_sumcheck, {3, 6, 8, 10, 11, 15});
}

bool FormSet::has(Form form) const {
    switch (form) {
        case Form::Equity: return isOneOf(r_sumcheck, {6, 10, 11, 15});
        case Form::CashFlow: return isOneOf(r_sumcheck, {10, 15});
        case Form::Appendix: return isOneOf(r_sumcheck, {8, 11, 15});
        case Form::InnovationFund: return r_sumcheckin == 8;
        default: return true;
    }
}

}  // namespace korvint
