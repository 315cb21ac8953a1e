/*
 * Builds small installations, opens their reports, saves them and compares the rows that remain,
 * then checks the window's buttons and the figures of the group comparison. The report cases go
 * through Site: a test adds directory lines and stored rows, openReport joins the two into pages,
 * and saveReport writes the pages back. Expected results depend on the period, because
 * neighbouring quarters can follow different rules, so changing a date in a case changes what it
 * proves.
 */
#include "entry/report.h"

#include <ranges>

#include "entry/entry_buttons.h"
#include "entry/group_comparison.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

using enum Form;
using enum EntryMode;

constexpr OrgKey own{"1"}, other{"2"};

/// An installation whose line directory has only the lines that a test adds.
struct Site : TestInstallation {
    // The table is committed empty because list() only adds rows to it. The header makes `own` the
    // organization whose report is opened and gives the mark "s" that saved rows are expected to
    // carry.
    explicit Site(Period period, Variant variant = Variant::Ministry) : TestInstallation(variant, {period}) {
        workstation.commit([](PeriodChange& change) { change.create(std::vector<Line>()); });
        workstation.header = {.key = own, .r_prin = "s", .r_npr = "Холдинг (СВОД)", .r_prvh = true};
    }

    void list(Code<2> pstr, const std::vector<std::pair<LineCode, QString>>& lines) {
        std::vector<Line> rows;
        for (const auto& [kstr, nstr] : lines)
            rows.push_back({workstation.current.period.stamp(), pstr, {}, kstr, nstr});
        add(rows);
    }

    // Whatever period the site has, the row gets the stamp of the first quarter of 2001 and an
    // empty prin, so a test can tell whether a save leaves it, replaces it or stamps it anew.
    void addStray(Form form, LineCode kstr, Amount amount) {
        const ReportRow row{Period{2001, 1}.stamp(), {}, own, kstr, {amount}};
        workstation.commit([&](PeriodChange& change) { change.edit(form, [&](auto& table) { table.append(row); }); });
    }

    // Form numbers start at 1 and pages at 0, hence the subtraction. A line without a code still
    // takes its place in the joined text, so a result that begins with a comma shows an uncoded
    // heading first.
    QString shownCodes(EntryMode mode, Form form) const {
        const Report report = openReport(workstation, mode);
        QStringList codes;
        for (const FormLine& line : report.pages[formNumber(form) - 1].cursor.lines) codes << line.kstr.text();
        return codes.join(',');
    }

    void openAndSave(EntryMode mode = Entry) const { saveReport(workstation, openReport(workstation, mode)); }
};

TEST(Report, From2012EntryTakesNamedLinesAndTheSaveReplacesEveryStamp) {
    Site site({2024, 2});
    site.list("1", {{"", "Раздел"}, {"11.", "Группа"}, {"110", "А"}, {"120", "Б"}, {"130", blanks(16) + "В"}});
    site.add(Balance, own, {{"11.", {1}}, {"110", {2, 3}}, {"120", {0, 0}}, {"999", {4}}});
    site.add(Balance, other, {{"110", {5}}});
    site.addStray(Balance, "110", 6);
    EXPECT_EQ(site.shownCodes(View, Balance), ",11.,110,110,120,130");
    EXPECT_EQ(site.shownCodes(Entry, Balance), "11.,110,110,120");

    site.openAndSave();
    EXPECT_EQ(site.stored(Balance, own), (Figures{{"999", {4}}, {"11.", {1}}, {"110", {2, 3}}, {"110", {6}}}));
    EXPECT_EQ(site.stored(Balance, other), (Figures{{"110", {5}}}));
    // The stray row came in with a stamp of 2001 and no prin; the save has moved it to the open
    // period and marked it.
    EXPECT_EQ(site.workstation.read().report(Balance).rows(own).back(),
              (ReportRow{{"2024", "2"}, "s", own, "110", {6}}));
}

TEST(Report, Before2012UnnamedLinesAndOtherPeriodsSurviveTheSave) {
    Site site({2010, 4});
    site.list("51", {{"", "Раздел"}, {"01.", "Группа"}, {"010", "А"}, {"020", ""}});
    site.add(Appendix, own, {{"020", {1, 2, 3, 4}}});
    site.addStray(Appendix, "010", 6);
    EXPECT_EQ(site.shownCodes(Entry, Appendix), "010");

    site.openAndSave();
    EXPECT_EQ(site.stored(Appendix, own), (Figures{{"010", {6}}, {"010", {6}}, {"020", {1, 2, 3, 4}}}));
}

TEST(Report, TheSaveKeepsTheStoredLinesThatTheFormDoesNotHold) {
    const Figures stored = {{"110", {1}}, {"120", {2}}, {" 13", {3}}, {"999", {4}}};
    for (const Period period : {Period{2024, 2}, Period{2010, 4}, Period{2005, 4}}) {
        Site site(period);
        site.list("42", {{"110", "А"}, {"120", blanks(16) + "Б"}, {" 13", "В"}});
        site.add(Equity, own, stored);
        Report report = openReport(site.workstation, Entry);
        std::vector<FormLine>& lines = report.pages[formNumber(Equity) - 1].cursor.lines;
        std::ranges::find(lines, LineCode("110"), &FormLine::kstr)->amounts[0] = 5;
        saveReport(site.workstation, report);
        Figures saved = site.stored(Equity, own);
        // Sorted because this case is about which rows survive, not about their order.
        std::ranges::sort(saved);
        EXPECT_EQ(saved, (Figures{{" 13", {3}}, {"110", {5}}, {"120", {2}}, {"999", {4}}})) << period.god;
    }

    // Here the only directory line belongs to the quarter before, and the save must return the
    // stored rows unchanged, this time in their old order too.
    Site site({2024, 2});
    site.add(std::vector{Line{Period{2024, 1}.stamp(), "42", {}, "110", "А"}});
    site.add(Equity, own, stored);
    site.openAndSave();
    EXPECT_EQ(site.stored(Equity, own), stored);
}

// The cases come in pairs: the same line is saved once in the quarter that withdraws it and once
// in another that does not. Only `own` is opened and saved, yet the line must also go from the
// rows of `other`, leaving one row of two.
TEST(Report, WithdrawnLinesGoForEveryOrganizationInTheirOnePeriod) {
    const std::tuple<Period, Form, Code<2>, LineCode, bool> cases[] = {
        {{2011, 4}, Appendix, "51", "079", true},
        {{2011, 3}, Appendix, "51", "079", false},
        {{2007, 4}, Equity, "42", "057", true},
        {{2008, 4}, Equity, "42", "057", false},
    };
    for (const auto& [period, form, pstr, kstr, isWithdrawn] : cases) {
        Site site(period);
        site.list(pstr, {{"010", "А"}, {kstr, "Б"}});
        for (const OrgKey key : {own, other}) site.add(form, key, {{"010", {1}}, {kstr, {2}}});
        site.openAndSave();
        for (const OrgKey key : {own, other})
            EXPECT_EQ(site.stored(form, key).size(), isWithdrawn ? 1 : 2) << period.god;
    }
}

TEST(Report, SavedOverTheIvsDataSetAddsNoTableAndLeavesThePeriodAlone) {
    Site site({2007, 4});
    site.list("1", {{"110", "А"}});
    site.add(Balance, own, {{"110", {1}}});
    site.workstation.commit([](PeriodChange& change) {
        // The second data set gets a copy of the line directory and a single Balance row, and no
        // other table. The save must fill in the prin of that row, leave the period's own amount
        // at 1 and not create the Appendix table.
        change.ivs().put(Line::table, change.open(Line::table));
        change.ivs().replaceRows(Balance, own, std::vector{ReportRow{change.period().stamp(), {}, own, "110", {7}}});
    });
    site.openAndSave(IvsView);
    EXPECT_EQ(site.stored(Balance, own), (Figures{{"110", {1}}}));
    EXPECT_THAT(site.workstation.read().ivs().report(Balance).rows(),
                ElementsAre(ReportRow{{"2007", "4"}, "s", own, "110", {7}}));
    EXPECT_FALSE(site.workstation.read().ivs().has(tableOf(Appendix)));
}

TEST(EntryButtons, DependOnEditionModeAndOrganization) {
    // Each flag is a separate bit, so a case can combine them; NoStatements and Closed are
    // negative and clear the setting they control.
    enum Flag { Group = 1, Enterprise = 2, NoStatements = 4, Closed = 8, Fund = 16 };
    // Several neighbours differ only in the quarter, and so pin the date from which a button
    // exists: "Бланк ф.6" is there in quarter 4 of 2011 but not in quarter 3. Square brackets mark
    // a button that is shown but disabled.
    const std::tuple<Period, EntryMode, int, const char*> cases[] = {
        {{2024, 2},
         Entry,
         Group | Fund,
         "Итог по строке|Сохранить|Контроль остатков, ув.|Отклонения свода|Инф. по строке вх.|Изменение валюты|"
         "Инновац.фонд"},
        {{2024, 2},
         Entry,
         Group | Enterprise | NoStatements | Closed,
         "Итог по строке|Сохранить|[Контроль остатков, ув.]|Инф. по строке|Изменение валюты"},
        {{2014, 1}, View, NoStatements, "Пересылка в Word|Пересылка в Excel|Бланк ф.5|Показ.неувязки"},
        {{2013, 3}, View, NoStatements, "Пересылка в Word|Пересылка в Excel|Показ.неувязки"},
        {{2008, 2}, Entry, Group, "Итог|Сохранить|Отклонения свода|Инф. стр. по вх.|Изменение валюты"},
        {{2008, 1}, Entry, Group | Enterprise, "Сохранить|Изменение валюты"},
        {{2011, 4}, View, NoStatements, "Пересылка в Word|Бланк ф.6"},
        {{2011, 3}, View, NoStatements, "Пересылка в Word"},
        {{2008, 1}, IvsView, NoStatements, "Пересылка в Word"},
        {{2007, 4}, View, 0, "Пересылка в Word|Изменение валюты|Инновац.фонд"},
        {{2007, 4}, IvsView, NoStatements, "Сохранить|Пересылка в Word"},
    };
    TestFiles files;
    for (const auto& [period, mode, flags, expected] : cases) {
        const Workstation workstation{
            .files = files,
            .r_var = flags & Enterprise ? Variant::Enterprise : Variant::Ministry,
            .current = {.period = period, .pr_last = !(flags & Closed), .formSet = {15, flags & Fund ? 8 : 0}},
            .header = {.r_prvh = !(flags & NoStatements)},
        };
        QStringList captions;
        for (const EntryButton& button : entryButtons(workstation, mode, flags & Group)) {
            captions << (button.isEnabled ? button.caption : '[' + button.caption + ']');
        }
        EXPECT_EQ(captions.join('|'), QString(expected) + "|Выход");
    }
}

/// A head, a member that counts, one of group 10, one not listed for entry, and a stranger.
void addGroup(Site& site) {
    std::vector rows = {organization(own, "Холдинг"), organization({"1", " 1"}, "Завод"),
                        organization({"1", " 2"}, "Школа"), organization({"1", " 3"}, "Не для ввода"),
                        organization(other, "Чужой")};
    rows[2].probed = 10;
    rows[3].prvv = false;
    site.add(rows);
    // Walking backwards gives the stranger 1, then 10, 100 and 1000 to the members from last to
    // first, and 10000 to the head. With powers of ten, the digits of a sum tell whose amounts
    // went into it.
    for (Amount amount = 1; const Organization& row : rows | std::views::reverse) {
        site.add(Balance, row.key, {{"110", {amount}}});
        amount *= 10;
    }
}

// Until the end of 2011 the name needs the full stop in "(СВОД.)", from 2012 it does not. A member
// and an organization without members fail even under a suitable name. Only the edition varies
// here; the stored data stay those of 2024.
TEST(GroupComparison, NeedsAHeadThatIsNamedSoAndHasMembers) {
    Site site({2024, 2});
    addGroup(site);
    const auto consolidated = [&](OrgKey key, const QString& npr, Period period) {
        return isConsolidated(site.workstation.read(), {.key = key, .r_npr = npr}, entryDescription(period.edition()));
    };
    EXPECT_TRUE(consolidated(own, "Холдинг (СВОД)", {2012, 1}));
    EXPECT_FALSE(consolidated(own, "Холдинг (СВОД)", {2011, 4}));
    EXPECT_TRUE(consolidated(own, "Холдинг (СВОД.)", {2011, 4}));
    EXPECT_FALSE(consolidated({"1", " 1"}, "Завод (свод.)", {2012, 1}));
    EXPECT_FALSE(consolidated(other, "Чужой (свод.)", {2012, 1}));
}

TEST(GroupComparison, DeviationsAreTheScreenLessTheCountingMembers) {
    Site site({2024, 2});
    addGroup(site);
    site.list("1", {{"110", "А"}, {"120", "Б"}});
    site.add(CashFlow, {"1", " 1"}, {{"777", {1, 2}}});
    Report report = openReport(site.workstation, Entry);
    report.pages[0].cursor.lines[0].amounts[sumk] = 5;

    const LineDeviation typed{Balance, "110", {5, 9000}}, unlisted{CashFlow, "777", {-1, -2}};
    const auto under = [&](int r_sumcheck) {
        return lineDeviations(site.workstation.read(), own, report, {r_sumcheck});
    };
    EXPECT_THAT(under(10), ElementsAre(typed, unlisted));
    EXPECT_THAT(under(6), ElementsAre(typed));
    EXPECT_THAT(under(7), ElementsAre(typed, unlisted));
}

TEST(GroupComparison, TheBreakdownListsTheStoredRowsOfTheWholeGroup) {
    Site ministry({2010, 4}), enterprise({2010, 4}, Variant::Enterprise);
    for (Site* site : {&ministry, &enterprise}) {
        addGroup(*site);
        site->add(Balance, own, {{"110", {}}, {"120", {3}}});
    }
    EXPECT_THAT(
        lineBreakdown(ministry.workstation.read(), own, Balance, "110"),
        ElementsAre(MemberAmounts{"Холдинг", {10000}}, MemberAmounts{"Завод", {1000}}, MemberAmounts{"Школа", {100}}));
    EXPECT_EQ(lineBreakdown(enterprise.workstation.read(), own, Balance, "110").size(), 5);
}

}  // namespace
}  // namespace korvint
