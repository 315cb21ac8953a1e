/*
 * Turns rule terms into two sums for each pair of organization and rule. The constructor ties each
 * usable term to its rule's place, its column and its largest amount; the adding methods then pick
 * terms by form and prz and group them by line code. Typed lines go straight to add(), while
 * stored tables pass through addTable(), which first finds the organizations that own a record.
 * Everything accumulates in sums_ and missing_, so the calls may come in turn, but reading one
 * source twice counts its amounts twice.
 */
#include "entry/link_sums.h"

#include <set>

#include "model/rule_key.h"

namespace korvint {

/// A table that terms read, and the key under which it holds an organization.
struct LinkSums::Source {
    Form form;
    OrgKey Organization::*key = &Organization::key;
    /// A row of one of these lines lowers the flag.
    bool MissingData::*flag = nullptr;
    // Lines listed here need a flag beside them, because a matching row writes through that member
    // pointer without testing it.
    std::vector<LineCode> provingLines;
};

namespace {

constexpr std::array checkedForms = {Form::Balance, Form::ProfitLoss, Form::Equity, Form::CashFlow};

/// In thousandths. Two such sums still add up within 64 bits.
constexpr std::int64_t largestSum = 1'000'000'000'000'000'000;

/// The terms call the balance-total change statement form 8.
int kformOf(Form form) {
    return form == Form::BalanceChange ? 8 : formNumber(form);
}

// Form 3 maps columns 1 to 8 onto places 0 to 7, and its column 9 gives -1. Form 8 has no such
// gap: whatever lies outside 1 to 11 goes to place 11. For form 1, every column but 2 reads sumk.
int placeOf(const RuleTerm& term) {
    const auto within = [&](int columns, int otherwise) {
        return term.kgr >= 1 && term.kgr <= columns ? term.kgr - 1 : otherwise;
    };
    switch (term.kform) {
        case 1: return term.kgr == 2 ? sumn : sumk;
        case 3: return within(8, -1);
        case 8: return within(11, 11);
        default: return within(2, -1);
    }
}

[[noreturn]] void failOnOverflow(const RuleTerm& term) {
    throw Failure(QString("Сумма увязки %1 документа %2 слишком велика. Проверьте строку %3 и ее коэффициент.")
                      .arg(term.kod)
                      .arg(term.kdok.text(), term.kstr.text()));
}

/// Several organizations may have had the same earlier key. A blank one means that there was none.
auto placesByKey(std::span<const Organization> fx5, OrgKey Organization::*key) {
    std::unordered_map<OrgKey, std::vector<std::size_t>> places;
    for (std::size_t i = 0; i < fx5.size(); ++i) {
        if (!(fx5[i].*key).isBlank()) places[fx5[i].*key].push_back(i);
    }
    return places;
}

}  // namespace

LinkSums::LinkSums(std::span<const Organization> fx5, std::span<const RuleHeader> rules,
                   std::span<const RuleTerm> terms)
    : fx5_(fx5), ruleCount_(rules.size()), sums_(fx5.size() * rules.size()), missing_(fx5.size()) {
    std::map<RuleKey, std::size_t> places;
    // The place in the list is also the rule's index in sums_, so callers of of() must count in
    // this same order.
    for (std::size_t i = 0; i < rules.size(); ++i) places[ruleOf(rules[i])] = i;
    for (const RuleTerm& term : terms) {
        const auto rule = places.find(ruleOf(term));
        // A term of an unlisted rule has no slot in sums_, and one without a line code has no line
        // to find.
        if (rule == places.end() || term.kstr.isBlank()) continue;
        // A coefficient of 1 is 1000 thousandths and so admits amounts up to 10^15. The lower
        // bound of 1 keeps a zero coefficient from dividing by zero.
        const Amount largest = largestSum / std::max<std::int64_t>(std::abs(term.zn.thousandths), 1);
        terms_.push_back({term, rule->second, placeOf(term), largest});
    }
}

LinkSums::TermsByLine LinkSums::termsOf(Form form, Code<1> prz) const {
    TermsByLine terms;
    for (const Term& term : terms_) {
        if (term.kform == kformOf(form) && term.prz == prz) terms[term.kstr].push_back(term);
    }
    return terms;
}

void LinkSums::addCursors(std::span<const FormCursor> cursors) {
    for (const FormCursor& cursor : cursors) {
        if (std::ranges::count(checkedForms, cursor.form) == 0) continue;
        TermsByLine terms = termsOf(cursor.form, {});
        for (const FormLine& line : cursor.lines) {
            // Typed lines belong to the first organization, hence index 0. The lookup may add an
            // empty entry for a line without terms, which is harmless in this local map.
            for (const Term& term : terms[line.kstr]) add(0, term, term.place < 0 ? 0 : line.amounts[term.place]);
        }
    }
}

void LinkSums::addStoredForms(const PeriodTables& tables) {
    for (const Form form : checkedForms) {
        std::set<LineCode> listed;
        for (const Line& line : tables.lines(form)) {
            if (line.kstr[0] != ' ') listed.insert(line.kstr);
        }
        TermsByLine terms = termsOf(form, {});
        // Terms of unlisted lines go before the table is read, so a stray stored row can neither
        // add an amount nor set hasLine.
        std::erase_if(terms, [&](const auto& line) { return !listed.contains(line.first); });
        addTable(tables, {form}, terms);
    }
}

void LinkSums::addStatement(const PeriodTables& tables) {
    addTable(tables, {Form::BalanceChange}, termsOf(Form::BalanceChange, {}));
}

void LinkSums::addEarlierPeriods(const PeriodTables& tables) {
    const Period now = tables.period();
    // One report may be read twice under different keys: last year's annual balance serves the "g"
    // terms through oldg and the "4" terms through the present key.
    const std::tuple<Code<1>, Period, Source> sources[] = {
        {"g", now.lastAnnual(), {Form::Balance, &Organization::oldg, &MissingData::p_ii, {"300", "410"}}},
        {"4", now.lastAnnual(), {Form::Balance, &Organization::key}},
        {"k", now.sameLastYear(), {Form::ProfitLoss, &Organization::olda, &MissingData::p_iii, {"010", "210"}}},
        {"g", now.lastAnnual(), {Form::Equity, &Organization::oldg}},
        {"k", now.sameLastYear(), {Form::Equity, &Organization::olda, &MissingData::p_iii, {"110", "200"}}},
        {"1", now.annualBeforeLast(), {Form::Equity, &Organization::oldp}},
        {"g", now.lastAnnual(), {Form::CashFlow, &Organization::oldg}},
        {"k", now.sameLastYear(), {Form::CashFlow, &Organization::olda}},
    };
    for (const auto& [prz, period, source] : sources) addTable(tables.of(period), source, termsOf(source.form, prz));
}

void LinkSums::addTable(const PeriodTables& tables, const Source& source, const TermsByLine& terms) {
    // A source with a flag is read even without terms, since its rows still have to prove that the
    // report exists.
    if (terms.empty() && !source.flag) return;
    const ReportTable table = tables.report(source.form);
    const auto places = placesByKey(fx5_, source.key);
    for (const dbf::Record record : table.records()) {
        const auto owners = places.find(table.key(record));
        if (owners == places.end()) continue;
        const LineCode kstr = table.kstr(record);
        const auto readers = terms.find(kstr);
        // Organizations that share an earlier key each receive the full amount of the record.
        for (const std::size_t owner : owners->second) {
            // The row's presence is enough; its amounts are not looked at.
            if (std::ranges::count(source.provingLines, kstr) > 0) missing_[owner].*source.flag = false;
            if (readers == terms.end()) continue;
            for (const Term& term : readers->second) add(owner, term, table.amount(record, term.place));
        }
    }
}

void LinkSums::add(std::size_t organization, const Term& term, Amount amount) {
    RuleSums& sums = sums_[organization * ruleCount_ + term.rule];
    // Set before lr is tested, so a term that belongs to neither side still makes its rule count
    // as found.
    sums.hasLine = true;
    if (term.lr != 1 && term.lr != 2) return;
    // The amount is tested before the multiplication and the side after each addition. Two values
    // of at most 10^18 meet in the addition, so the intermediate result stays within 64 bits.
    if (std::abs(amount) > term.largest) failOnOverflow(term);
    std::int64_t& side = (term.lr == 1 ? sums.suml : sums.sumr).thousandths;
    side += amount * term.zn.thousandths;
    if (std::abs(side) > largestSum) failOnOverflow(term);
}

}  // namespace korvint
