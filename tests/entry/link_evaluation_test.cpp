/*
 * Tests evaluateLinks, which adds up the terms of each rule for an organization and reports a
 * Mismatch where the two sides stand in the relation that the rule names, and afterExceptions,
 * which drops or zeroes single findings. Small rule sets written by setRules pin down rounding,
 * modes, duplicates, notices and overflow. NaiveCheck then makes random rules and reports, stores
 * them, and works out the same answers from its own copies in memory, one term at a time. The last
 * test runs the starter rules on the sample data. Results are compared as the text that shown
 * makes of a row.
 */
#include "entry/link_evaluation.h"

#include <random>
#include <set>

#include "entry/link_exceptions.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

/// "nopr/noprv kdok-kod suml sumr otkl"
QString shown(const Mismatch& row) {
    return QString("%1/%2 %3-%4 %5 %6 %7")
        .arg(row.key.nopr.text(), row.key.noprv.text().trimmed(), row.kdok.text(), QString::number(row.kod),
             row.suml.text(), row.sumr.text(), row.otkl.text());
}

// Checks all organizations of the chosen period. Only the tests of entry pass cursors.
QStringList evaluated(const TestInstallation& site, CheckMode mode, const std::vector<FormCursor>& cursors = {}) {
    const PeriodTables tables = site.workstation.read();
    const std::vector fx5 = tables.organizations();
    QStringList found;
    for (const Mismatch& row : evaluateLinks(tables, {mode, fx5, cursors}).mismatches) found << shown(row);
    return found;
}

// Each call replaces the rules set before, so one installation can serve a whole table of cases.
void setRules(TestInstallation& site, const std::vector<RuleHeader>& headers, const std::vector<RuleTerm>& terms) {
    site.workstation.commit([&](PeriodChange& change) {
        change.create(headers);
        change.create(terms);
    });
}

// A term on form 1, column code 1, which reads the second amount of a line; that is why the
// figures below look like {0, 5}. The side is lr, 1 for left and 2 for right.
RuleTerm term(Code<1> kdok, int kod, int lr, LineCode kstr, Decimal zn = Decimal::whole(1), Code<1> prz = {}) {
    return {{}, kdok, kod, 1, kstr, 1, zn, lr, prz};
}

class LinkEvaluation : public testing::Test {
protected:
    LinkEvaluation() { site.add({organization({"1"}, "Завод")}); }

    // There is no second quarter of 2023, so in the tests here the data of the same period last
    // year is always missing.
    TestInstallation site{Variant::Ministry, {{2023, 4}, {2024, 2}}};
};

TEST_F(LinkEvaluation, OnlyDocumentSevenRoundsItsSums) {
    // Sums are in thousandths, and a sign names the relation that is reported. For document 7,
    // 10.4 and 10.6 round to 10 and 11 but lie less than 1 apart, so "#" stays silent; 10 and 11.2
    // fail both tests. For ">" the rounded values alone decide: 10.5 against 10.499 is 11 against
    // 10. Halves round away from zero, so -10.5 becomes -11. Unknown or blank signs and document 9
    // report nothing.
    const struct {
        Code<1> kdok, zn;
        std::int64_t left, right;
        bool fails;
    } cases[] = {
        {"7", "#", 10'400, 10'600, false},
        {"7", "#", 10'000, 11'200, true},
        {"7", "#", 10'500, 11'499, false},
        {"2", "#", 10'400, 10'600, true},
        {"7", ">", 10'500, 10'499, true},
        {"7", ">", 10'499, 9'500, false},
        {"7", "<", -10'500, -10'499, true},
        {"7", "=", -499, 499, true},
        {"2", "=", -499, 499, false},
        {"2", "<", 1, 2, true},
        {"2", ">", 2, 2, false},
        {"2", "?", 1, 2, false},
        {"2", " ", 1, 2, false},
        {"9", "#", 1, 2, false},
    };
    // An amount of 1 makes each side equal to the coefficient of its term.
    site.add(Form::Balance, {"1"}, {{"110", {0, 1}}});
    for (const auto& [kdok, zn, left, right, fails] : cases) {
        setRules(site, {{{}, kdok, 1, {}, zn}}, {term(kdok, 1, 1, "110", {left}), term(kdok, 1, 2, "110", {right})});
        EXPECT_EQ(evaluated(site, CheckMode::Publication).size(), fails) << kdok[0] << zn[0] << left << ' ' << right;
    }
}

TEST_F(LinkEvaluation, EntrySeesEveryLineAsTypedAndPublicationOnlyTheStoredOnes) {
    setRules(site, {{{}, "1", 1, {}, "="}, {{}, "1", 2, {}, "#"}}, {term("1", 1, 1, "120"), term("1", 2, 1, "110")});
    site.add(Form::Balance, {"1"}, {{"110", {0, 5}}});
    FormCursor fa4 = formCursor(site.workstation.read(), Form::Balance, {"1"});
    std::ranges::find(fa4.lines, LineCode("110"), &Line::kstr)->amounts[sumk] = 7;

    EXPECT_THAT(evaluated(site, CheckMode::Entry, {fa4}), ElementsAre("1/ 1-1 0 0 0", "1/ 1-2 7 0 7"));
    EXPECT_THAT(evaluated(site, CheckMode::Publication), ElementsAre("1/ 1-2 5 0 5"));
}

TEST_F(LinkEvaluation, AHeaderOrDocumentStoredTwiceCountsOnce) {
    // The blank sign of the first header must not hide the "#" of the others, and those two
    // together must give one row.
    setRules(site, {{{}, "1", 1, {}, " "}, {{}, "1", 1, {}, "#"}, {{}, "1", 1, {}, "#"}}, {term("1", 1, 1, "110")});
    site.add<RuleDocument>({{"1", "Еще раз"}});
    site.add(Form::Balance, {"1"}, {{"110", {0, 5}}});
    EXPECT_THAT(evaluated(site, CheckMode::Publication), ElementsAre("1/ 1-1 5 0 5"));
}

TEST_F(LinkEvaluation, ANewOrganizationGetsTheNoticesInPlaceOfTheRulesThatNeedItsPast) {
    Organization fresh = organization({"2"}, "Новый");
    // With no earlier keys the organization has nothing to be compared with.
    fresh.oldg = fresh.olda = fresh.oldp = {};
    site.add({fresh});
    // Rule 1 is marked "g" and needs last year's annual report. For organization 1 it gives 5 - 3
    // = 2; for organization 2 it is withdrawn and notice 14 takes its place.
    setRules(site, {{{}, "0", 1, {}, "#", {}, "g"}, {{}, "0", 14}, {{}, "0", 16}},
             {term("0", 1, 1, "300"), term("0", 1, 2, "300", Decimal::whole(1), "g")});
    for (const OrgKey key : {OrgKey{"1"}, OrgKey{"2"}}) site.add(Form::Balance, key, {{"300", {0, 5}}});
    site.choose({2023, 4});
    // The row under the blank key is a trap: a lookup by the blank earlier key of organization 2
    // would find it, and the notice would not appear.
    for (const OrgKey key : {OrgKey{"1"}, OrgKey{"2"}, OrgKey{}}) site.add(Form::Balance, key, {{"300", {0, 3}}});
    site.choose({2024, 2});

    EXPECT_THAT(evaluated(site, CheckMode::Publication),
                ElementsAre("1/ 0-1 5 3 2", "1/ 0-16 0 0 0", "2/ 0-14 0 0 0", "2/ 0-16 0 0 0"));
    // With links only, document 0 is left out together with its notices.
    EXPECT_THAT(evaluated(site, CheckMode::LinksOnly), IsEmpty());
}

TEST_F(LinkEvaluation, ASumBeyondSixtyFourBitsIsRefusedNotWrapped) {
    // 9 999 is held as 9 999 000 thousandths; times 999 999 999 999 that is about 9.999e18, above
    // the 64-bit limit of about 9.223e18. The failure has to name the link and the document.
    setRules(site, {{{}, "1", 3, {}, "#"}}, {term("1", 3, 1, "110", Decimal::whole(9'999))});
    site.add(Form::Balance, {"1"}, {{"110", {0, 999'999'999'999}}});
    EXPECT_THAT(failureOf([&] { evaluated(site, CheckMode::Publication); }), HasSubstr("увязки 3 документа 1"));
}

TEST(LinkExceptions, EachDropsOrZeroesItsMismatches) {
    // The two organizations differ in key, name and kfos, so that exceptions tied to an
    // organization show up as different results in the columns of kept.
    const Organization plain{.key = {"1"}, .npr = "Завод", .kfos = "30"};
    const Organization other{.key = {"1", " 2"}, .npr = "Холдинг (свод.)", .kfos = "10"};
    const struct {
        Code<1> kdok;
        std::vector<int> links;
        int left, right;
        /// What stays of "left right deviation" for `plain` and `other` at the ministry, and `other` at an enterprise.
        QStringList kept;
    } cases[] = {
        {"2", {29, 30, 35, 36, 127, 128, 129, 130}, 0, 4, {"0 0 0", "0 0 0", "0 0 0"}},
        {"2", {29, 30, 35, 36, 124, 125, 127, 128, 129, 130, 131, 132, 138, 139, 144, 145}, 1, 4, {"", "", ""}},
        {"2", {31, 34, 126, 220}, 1, 4, {"1 4 -3", "1 4 -3", "1 4 -3"}},
        {"2", {131, 132}, 2, 4, {"2 0 0", "", ""}},
        {"2", {138, 139}, 5, 0, {"5 0 5", "5 0 5", "5 0 5"}},
        {"2", {144, 145}, 5, -3, {"5 -3 0", "", ""}},
        {"2", {144, 145}, 0, -3, {"", "", ""}},
        {"2", {124, 125}, 0, 4, {"0 0 0", "", "0 0 0"}},
        {"3", {220}, 1, 4, {"1 4 -3", "", ""}},
        {"3", {220}, 1, 0, {"", "", ""}},
        {"7", {50, 51, 52, 53}, 0, 4, {"0 4 -4", "0 4 -4", "0 4 -4"}},
        {"7", {50, 51, 52, 53}, 1, 4, {"", "", ""}},
        {"0", {900}, 1, 4, {"1 4 -3", "", "1 4 -3"}},
    };
    // An empty text means that the mismatch was dropped, "0 0 0" that it stays with its sums
    // cleared. Links 29 and 30, for instance, are cleared when the left side is 0 and dropped when
    // it is 1. For 144 with 5 and -3 the sums stay and just the deviation becomes 0.
    for (const auto& c : cases) {
        for (const int kod : c.links) {
            const Mismatch found{{},
                                 {},
                                 c.kdok,
                                 kod,
                                 {},
                                 Decimal::whole(c.left),
                                 Decimal::whole(c.right),
                                 Decimal::whole(c.left - c.right)};
            const auto kept = [&](const Organization& organization, Variant variant) {
                // The first two sections are the key and the code; the three numbers after them
                // are what is compared.
                const auto row = afterExceptions(found, organization, variant);
                return row ? shown(*row).section(' ', 2) : QString();
            };
            EXPECT_EQ((QStringList{kept(plain, Variant::Ministry), kept(other, Variant::Ministry),
                                   kept(other, Variant::Enterprise)}),
                      c.kept)
                << shown(found).toStdString();
        }
    }
    // The table does not try the plain organization at an enterprise: there link 220 of document 3
    // is dropped, while the ministry keeps it.
    EXPECT_FALSE(afterExceptions({{}, {}, "3", 220, {}, {1}, {2}}, plain, Variant::Enterprise));
}

/// Random rules and reports, and their evaluation one term at a time.
class NaiveCheck {
public:
    NaiveCheck(Period now, unsigned seed) : now_(now), random_(seed) {
        // The set merges periods that coincide, as last year's same quarter and annual report do
        // in the fourth quarter, and sorts them. fill relies on the current period being the last.
        for (const Period period : std::set{now.annualBeforeLast(), now.sameLastYear(), now.lastAnnual(), now})
            periods.push_back(period);
        for (const OrgKey key : keys_) {
            fx5_.push_back(organization(key, "Завод"));
            fx5_.back().prvh = random_() % 2;
            // Earlier keys are drawn at random and mostly differ from the organization's own, so
            // looking up the past under the wrong key shows.
            for (OrgKey* earlier : {&fx5_.back().oldg, &fx5_.back().olda, &fx5_.back().oldp}) *earlier = pick(keys_);
        }
        // A link number is used once across all documents, which lets judge match terms by it
        // alone. The range also keeps clear of the links that the exceptions test lists.
        for (int kod = 300; kod < 600; ++kod) addRule(kod);
        // These headers have no terms, so judge makes nothing of them; expected adds the notices
        // itself.
        headers_.push_back({{}, "0", 14});
        headers_.push_back({{}, "0", 16});
    }

    // Stores the random reports period by period. The organizations and rules go in after the
    // loop, when the current period is the one left chosen.
    void fill(TestInstallation& site) {
        for (const Period period : periods) {
            site.choose(period);
            for (const auto& [kform, form] : forms_) {
                site.workstation.commit([&, kform = kform, form = form](PeriodChange& change) {
                    change.edit(form, [&](ReportTable& table) { addRows(table, period, kform); });
                });
                // Gathers which lines each form lists; placeOf needs this to decide whether a term
                // without a mark can be found.
                for (const Line& line : site.workstation.read().lines(form)) listed_.insert({kform, line.kstr});
            }
        }
        site.add(fx5_);
        setRules(site, headers_, terms_);
    }

    /// Of every organization, or only of `fx5().front()` for entry.
    QStringList expected(CheckMode mode) const {
        QStringList found;
        for (const Organization& o : mode == CheckMode::Entry ? std::span(fx5_).first(1) : std::span(fx5_)) {
            // Last year's annual report counts as missing when neither 300 nor 410 of form 1 is
            // there under the earlier key.
            const bool noAnnual =
                !has(now_.lastAnnual(), 1, o.oldg, "300") && !has(now_.lastAnnual(), 1, o.oldg, "410");
            const Period same = now_.sameLastYear();
            const bool noSame = !has(same, 2, o.olda, "010") && !has(same, 2, o.olda, "210") &&
                                !has(same, 3, o.olda, "110") && !has(same, 3, o.olda, "200");
            const bool withdraws = mode != CheckMode::LinksOnly;
            for (const RuleHeader& rule : headers_) {
                // Where the past is missing, the rules marked for it are withdrawn and the notice
                // below stands in for them. With links only there is neither withdrawal nor
                // notice.
                if (withdraws && ((noAnnual && rule.prz == "g") || (noSame && (rule.prz == "k" || rule.prz == "1"))))
                    continue;
                if (mode == CheckMode::LinksOnly && rule.kdok == "0") continue;
                if (const auto row = judge(o, rule, mode)) found << shown(*row);
            }
            if (withdraws && noAnnual) found << shown({{}, o.key, "0", 14});
            if (withdraws && noSame) found << shown({{}, o.key, "0", 16});
        }
        return found;
    }

    const std::vector<Organization>& fx5() const { return fx5_; }

    std::vector<Period> periods;

private:
    using Place = std::tuple<Period, int, OrgKey, LineCode>;

    template <class Item>
    Item pick(const std::vector<Item>& items) {
        // A plain remainder on a seeded mt19937 gives the same draws on every platform, which the
        // standard distributions do not promise. Values repeated in a list are drawn more often.
        return items[random_() % items.size()];
    }

    void addRule(int kod) {
        const auto kdok = pick<Code<1>>({"0", "2", "7", "9"});
        headers_.push_back({{},
                            kdok,
                            kod,
                            {},
                            pick<Code<1>>({"#", "#", ">", "<", "=", " "}),
                            pick<Code<1>>({" ", " ", "+"}),
                            pick<Code<1>>({" ", " ", "g", "k", "1"})});
        // The choices include misfits on purpose: form 5, which has no reports here, columns 0 and
        // 13, which lie outside the range, and side 3, which is neither left nor right.
        for (int count = pick<int>({1, 3, 6}); count > 0; --count) {
            terms_.push_back({{},
                              kdok,
                              kod,
                              pick<int>({1, 2, 3, 4, 5, 8}),
                              pick(codes_),
                              pick<int>({0, 1, 1, 2, 2, 3, 8, 9, 11, 12, 13}),
                              pick<Decimal>({{1000}, {-1000}, {500}, {-125}}),
                              pick<int>({1, 1, 2, 2, 3}),
                              pick<Code<1>>({" ", " ", "g", "4", "k", "1"})});
        }
    }

    void addRows(ReportTable& table, Period period, int kform) {
        for (const OrgKey key : keys_) {
            for (const LineCode kstr : codes_) {
                if (random_() % 5 < 3) continue;
                ReportRow row{period.stamp(), {}, key, kstr};
                // The remainder is unsigned and has to become an Amount before 4 is taken off, or
                // small draws would wrap instead of giving -4 to 4.
                for (int i = 0; i < table.layout().amountCount(); ++i) row.amounts[i] = Amount(random_() % 9) - 4;
                table.append(row);
                // The copy that the naive evaluation works from, so that it does not depend on
                // reading the tables.
                rows_[{period, kform, key, kstr}] = row.amounts;
            }
        }
    }

    bool has(Period period, int kform, OrgKey key, LineCode kstr) const {
        return rows_.contains({period, kform, key, kstr});
    }

    // Finds the row that a term refers to, or nothing if its form and mark do not go together, as
    // with "2g". Such a term then adds nothing to its rule.
    std::optional<Place> placeOf(const Organization& o, const RuleTerm& t, CheckMode mode) const {
        const QString pair = QString::number(t.kform) + t.prz.text();
        // Form 8 without a mark needs no listed line; the other forms do.
        if (pair == "8" || (t.prz.isBlank() && listed_.contains({t.kform, t.kstr})))
            return Place{now_, t.kform, o.key, t.kstr};
        if (mode == CheckMode::LinksOnly) return std::nullopt;
        if (pair == "1g" || pair == "3g" || pair == "4g") return Place{now_.lastAnnual(), t.kform, o.oldg, t.kstr};
        if (pair == "2k" || pair == "3k" || pair == "4k") return Place{now_.sameLastYear(), t.kform, o.olda, t.kstr};
        // Unlike the "g" marks, this one looks in last year's annual report under the
        // organization's present key.
        if (pair == "14") return Place{now_.lastAnnual(), 1, o.key, t.kstr};
        if (pair == "31") return Place{now_.annualBeforeLast(), 3, o.oldp, t.kstr};
        return std::nullopt;
    }

    static Amount columnOf(const Amounts& amounts, const RuleTerm& t) {
        // Form 1 has two columns, and every code but 2 means the second. In form 8 a code outside
        // 1 to 12 means the twelfth amount, elsewhere it gives 0.
        if (t.kform == 1) return amounts[t.kgr == 2 ? 0 : 1];
        if (t.kgr < 1 || t.kgr > 12) return t.kform == 8 ? amounts[11] : 0;
        return amounts[t.kgr - 1];
    }

    /// The coefficients are eighths, so doubles hold the sums exactly.
    /// In entry every line of forms 1 to 4 is on the screen, with 0 where nothing is stored.
    std::optional<Mismatch> judge(const Organization& o, const RuleHeader& rule, CheckMode mode) const {
        std::map<int, double> sides;
        for (const RuleTerm& t : terms_) {
            const auto place = t.kod == rule.kod ? placeOf(o, t, mode) : std::nullopt;
            // Form 8 is not among the typed forms, and past periods are not on the screen either,
            // so in those a missing row stays missing.
            const bool onScreen = mode == CheckMode::Entry && t.kform != 8 && place && std::get<Period>(*place) == now_;
            if (place && (rows_.contains(*place) || onScreen)) {
                const Amounts amounts = rows_.contains(*place) ? rows_.at(*place) : Amounts{};
                // A term of side 3 adds to neither sum but still leaves an entry, so its rule is
                // judged, and "=" may report 0 against 0.
                sides[t.lr] += double(columnOf(amounts, t) * t.zn.thousandths) / 1000;
            }
        }
        // Has to come before sides[1] and sides[2] are read, because reading creates the entries.
        // Without prvh, rules that have a znv do not apply.
        if (sides.empty() || rule.kdok == "9" || (!o.prvh && !rule.znv.isBlank())) return std::nullopt;
        const bool rounds = rule.kdok == "7";
        const double left = rounds ? std::round(sides[1]) : sides[1];
        const double right = rounds ? std::round(sides[2]) : sides[2];
        // For document 7 a difference needs both unequal rounded sums and an exact distance of at
        // least 1; the other signs look at the rounded sums alone.
        const bool fails = (rule.zn == "#" && left != right && (!rounds || std::abs(sides[1] - sides[2]) >= 1)) ||
                           (rule.zn == ">" && left > right) || (rule.zn == "<" && left < right) ||
                           (rule.zn == "=" && left == right);
        const auto exact = [](double number) { return Decimal{std::llround(number * 1000)}; };
        if (!fails) return std::nullopt;
        // Rounding serves the comparison only; the row carries the exact sums and their
        // difference.
        return Mismatch{{}, o.key,           rule.kdok,       rule.kod,
                        {}, exact(sides[1]), exact(sides[2]), exact(sides[1] - sides[2])};
    }

    Period now_;
    std::mt19937 random_;
    const std::vector<OrgKey> keys_ = {{"1"}, {"1", " 1"}, {"1", "12"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}};
    // Contains the lines whose absence brings the notices, such as 300 and 410 of form 1, so both
    // outcomes occur.
    const std::vector<LineCode> codes_ = {"010", "100", "110", "200", "210", "300", "410"};
    const std::map<int, Form> forms_ = {
        {1, Form::Balance}, {2, Form::ProfitLoss}, {3, Form::Equity}, {4, Form::CashFlow}, {8, Form::BalanceChange}};
    std::vector<Organization> fx5_;
    std::vector<RuleHeader> headers_;
    std::vector<RuleTerm> terms_;
    std::map<Place, Amounts> rows_;
    std::set<std::pair<int, LineCode>> listed_;
};

TEST(LinkEvaluationAtRandom, AgreesWithANaiveEvaluationInEachMode) {
    for (const int kv : {1, 2, 4}) {
        // The quarter doubles as the seed, so a failure can be repeated.
        NaiveCheck naive({2024, kv}, kv);
        TestInstallation site(Variant::Ministry, naive.periods);
        naive.fill(site);
        const PeriodTables tables = site.workstation.read();
        const Organization& first = naive.fx5().front();
        std::vector<FormCursor> fa4ToFd4;
        // Taken from the stored reports, so they add nothing but the zero lines. They are passed
        // in every mode and must make no difference outside entry.
        for (const Form form : {Form::Balance, Form::ProfitLoss, Form::Equity, Form::CashFlow})
            fa4ToFd4.push_back(formCursor(tables, form, first.key));

        for (const CheckMode mode : {CheckMode::LinksOnly, CheckMode::Entry, CheckMode::Publication}) {
            const std::span fx5 = mode == CheckMode::Entry ? std::span(naive.fx5()).first(1) : std::span(naive.fx5());
            QStringList found;
            for (const Mismatch& row : evaluateLinks(tables, {mode, fx5, fa4ToFd4}).mismatches) found << shown(row);
            QStringList expected = naive.expected(mode);
            // Sorted on both sides because the naive check does not promise the same order.
            expected.sort();
            found.sort();
            // Guards against agreement on next to nothing if the random rules ever stopped finding
            // mismatches.
            EXPECT_GT(expected.size(), mode == CheckMode::Entry ? 10 : 50);
            EXPECT_EQ(found, expected) << "mode " << int(mode) << ", quarter " << kv;
        }
    }
}

TEST(StarterRules, FindExactlyTheSlipsOfTheSample) {
    TestInstallation site({}, Variant::Ministry);
    QStringList found = evaluated(site, CheckMode::Publication);
    // Keeps the key, the code and the deviation and leaves out the two sums.
    for (QString& row : found) row = row.section(' ', 0, 1) + ' ' + row.section(' ', -1);
    // 405 and 900 have never had a report, so they get the two notices.
    EXPECT_THAT(found, ElementsAre("70101/3 1-7 -90", "70104/ 0-2 -18", "70104/ 1-8 -18", "70104/ 1-10 18",
                                   "70203/ 0-20 100", "70203/ 2-2 -100", "70302/ 4-21 27", "70302/ 5-1 -27",
                                   "70405/ 0-14 0", "70405/ 0-16 0", "70900/ 0-14 0", "70900/ 0-16 0"));
}

}  // namespace
}  // namespace korvint
