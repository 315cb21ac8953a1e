/*
 * Builds new reporting periods from the last one and checks what each table of the new period
 * starts with. The helpers share one cycle: buildNext commits the next quarter and makes it
 * current, enter fills in its reports, and expectReport compares the stored figures, so one test
 * can walk over several quarters and a year's end. Figures come from two sources, the last period
 * for opening balances and the same quarter a year earlier for comparison. Other tests cover the
 * period's name and texts, the directories, failures that must leave the files as they were, and
 * the dialog that starts the build.
 */
#include "shell/new_period.h"

#include <QFile>

#include "model/layouts.h"
#include "platform/dbf/header.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "shell/ui/period_dialog.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

using enum Form;

/// Builds the next period and makes it current; returns the forms that were not found.
std::vector<Form> buildNext(TestInstallation& site) {
    // Taken from the end of the list and not from the current period, so the build extends the
    // list whichever period the test has chosen.
    const PeriodRow last = site.workstation.read().periodList().back();
    std::vector<Form> notFound;
    site.workstation.commit([&](PeriodChange& current) {
        // The next period is written through the same commit as the current one, so both are
        // stored together or not at all.
        PeriodChange next = current.of(last.period.next());
        notFound = buildPeriod(next, last);
    });
    // Not reached when the commit throws: after a failed build the earlier period stays current.
    site.choose(last.period.next());
    return notFound;
}

/// Replaces what the organization has in the form, as entering its report does.
void enter(TestInstallation& site, Form form, OrgKey key, const Figures& figures) {
    // The build may have carried rows into this form already, and add puts new rows beside them.
    // Without emptying the form first, the entered lines would stand there twice.
    site.workstation.commit([&](PeriodChange& change) { change.replaceRows(form, key, {}); });
    site.add(form, key, figures);
}

// Checks seven forms, and a form that expected doesn't name must have no rows for the
// organization, so a row carried by mistake fails the test too. The stored rows are sorted first
// and the expected ones are not: write those in ascending order of line number.
void expectReport(const TestInstallation& site, OrgKey key, const std::map<Form, Figures>& expected) {
    for (const Form form : {Balance, ProfitLoss, Equity, CashFlow, Ministry, BalanceChange, InnovationFund}) {
        Figures stored = site.stored(form, key);
        std::ranges::sort(stored);
        EXPECT_EQ(stored, expected.contains(form) ? expected.at(form) : Figures())
            << site.pathOf(tableOf(form)).toStdString() << ' ' << testing::PrintToString(key);
    }
}

// The form must have a line with this number, as the search result is used directly.
QString lineName(const TestInstallation& site, Form form, Code<3> npp) {
    const std::vector lines = site.workstation.read().lines(form);
    return std::ranges::find(lines, npp, &Line::npp)->nstr;
}

TEST(NewPeriod, TakesItsNameAndHeaderTextsFromTheLast) {
    // The arguments after the period are its name and the header texts. The "?" stands where the
    // name goes and must not come through, since the name follows from the quarter: the third
    // gives "год" for the fourth.
    const auto after = [](Period period) { return rowAfter({period, "?", "a", "b", "c"}); };
    EXPECT_EQ(after({2011, 3}).nkv, "год");
    EXPECT_EQ(after({2011, 4}).nkv, "январь-март");
    // The step into 2020 replaces shapka1 and empties shapka3, while the step from the first to
    // the second quarter of 2020 copies a, b and c unchanged.
    EXPECT_THAT(after({2019, 4}).shapka1.toStdString(), HasSubstr("12.12.2016"));
    EXPECT_EQ(after({2019, 4}).shapka3, "");
    EXPECT_EQ(after({2020, 1}).shapka0 + after({2020, 1}).shapka1 + after({2020, 1}).shapka3, "abc");
}

TEST(NewPeriod, WarnsOnlyOfAPeriodOfThisYearOrLater) {
    // Each case is the last period, a month of 2024 and whether to warn. After the first quarter
    // of 2024 the next one ends with June: the first of June still warns, the first of July no
    // longer does.
    const std::tuple<Period, int, bool> cases[] = {{{2024, 1}, 6, true},  {{2024, 1}, 7, false}, {{2024, 1}, 1, true},
                                                   {{2023, 4}, 1, false}, {{2024, 4}, 12, true}, {{2025, 1}, 12, true}};
    for (const auto& [last, month, warns] : cases) {
        EXPECT_EQ(nextMayBeRunning(last, {2024, month, 1}), warns) << last.god << ' ' << last.kv << ' ' << month;
    }
}

// Walks from the third quarter of 2023 to the second of 2024. The renumbered organization has key
// "7" but its older rows stand under "2", a key that the newcomer now uses without naming any
// former key. Last year's rows of "2" must therefore reach "7" and not the newcomer. The
// organization "9" has rows but no entry in the directory, so nothing of it may be carried.
TEST(CarryForward, FollowsARenumberedANewAndARemovedOrganizationOverTheYearsEnd) {
    constexpr OrgKey renumbered{"7"}, formerKey{"2"}, newcomer = formerKey, removed{"9"};
    TestInstallation site(Variant::Ministry, {{2022, 4}, {2023, 1}, {2023, 3}});
    for (const OrgKey key : {formerKey, removed}) {
        site.choose({2022, 4});
        site.add(ProfitLoss, key, {{"010", {40, 30}}, {"020", {0, 3}}, {"000", {1}}});
        site.add(Equity, key, {{"140", {99}}, {"150", {20}}, {"160", {5}}, {"161", {5}}, {"170", {1}}, {"200", {9}}});
        site.add(CashFlow, key, {{"120", {5}}, {"130", {8}}});
        site.choose({2023, 1});
        site.add(ProfitLoss, key, {{"010", {11}}});
        site.add(Equity, key, {{"160", {0, 0, 0, 0, 0, 0, 0, 2}}});
        site.add(CashFlow, key, {{"120", {8}}});
    }
    site.choose({2023, 3});
    std::vector directory = {organization(renumbered, "Завод"), Organization{.key = newcomer}};
    // These two former keys are the link by which rows stored under "2" are found for "7".
    directory[0].oldg = directory[0].olda = formerKey;
    site.add(directory);
    site.add(Equity, newcomer, {{"040", {1000}}});
    // Entered under the former key, although the other forms of this quarter are under the new
    // one; the build still has to bring it to "7".
    site.add(Ministry, formerKey, {{"200", {6, 4}}});
    for (const OrgKey key : {renumbered, removed}) {
        // Within a year the first amount of a Balance line is carried and the second is left for
        // entry: 300 keeps 100 of {100, 150}, while 110 with {0, 7} would be zero and disappears.
        site.add(Balance, key, {{"110", {0, 7}}, {"300", {100, 150}}});
        site.add(Equity, key, {{"040", {100}}, {"050", {9}}, {"100", {109}}, {"140", {117}}, {"150", {3}}});
        site.add(InnovationFund, key, {{"100", {1, 2, 3, 4}}});
        site.add(BalanceChange, key, {{"100", {100, 5}}});
    }

    EXPECT_THAT(buildNext(site), IsEmpty());
    expectReport(
        site, renumbered,
        {{Balance, {{"300", {100}}}},
         {ProfitLoss, {{"010", {0, 40}}}},
         {Equity,
          {{"040", {100}}, {"050", {20}}, {"060", {5}}, {"061", {5}}, {"070", {1}}, {"100", {116}}, {"140", {117}}}},
         {CashFlow, {{"120", {8, 5}}, {"130", {0, 8}}}},
         {Ministry, {{"200", {0, 6}}}},
         {InnovationFund, {{"100", {1}}}},
         {BalanceChange, {{"100", {100}}}}});
    expectReport(site, newcomer, {{Equity, {{"040", {1000}}}}});
    expectReport(site, removed, {});

    enter(site, Balance, renumbered, {{"110", {7}}, {"300", {100, 160}}});
    enter(site, Equity, renumbered, {{"040", {100}}, {"140", {117}}, {"200", {125}}});
    enter(site, CashFlow, renumbered, {{"120", {8}}, {"130", {13}}});
    enter(site, InnovationFund, renumbered, {{"100", {1, 2, 3, 4}}});
    enter(site, Ministry, renumbered, {{"200", {9, 6}}});
    enter(site, Balance, newcomer, {{"300", {0, 50}}});
    buildNext(site);
    expectReport(site, renumbered,
                 {{Balance, {{"300", {160}}}},
                  {ProfitLoss, {{"010", {0, 11}}}},
                  {Equity,
                   {{"010", {117}},
                    {"040", {117}},
                    {"060", {0, 0, 0, 0, 0, 0, 0, 2}},
                    {"100", {117, 0, 0, 0, 0, 0, 0, -2}},
                    {"110", {125}},
                    {"140", {125}}}},
                  {CashFlow, {{"120", {13, 8}}}},
                  {Ministry, {{"200", {0, 9}}}},
                  {InnovationFund, {{"100", {4}}}},
                  {BalanceChange, {{"100", {160}}}}});
    expectReport(site, newcomer, {{Balance, {{"300", {50}}}}, {BalanceChange, {{"100", {50}}}}});
    const Organization row = site.workstation.read().organizations().back();
    // Crossing the year's end has put the current key "7" into oldg, while olda and oldp hold the
    // former key "2".
    EXPECT_THAT((std::vector{row.oldg, row.olda, row.oldp}), ElementsAre(renumbered, formerKey, formerKey));

    site.add(CashFlow, removed, {{"120", {3}}});  // left behind by an organization that is no longer listed
    buildNext(site);                              // there is no second quarter of 2023 to compare with
    expectReport(site, renumbered,
                 {{Balance, {{"300", {160}}}},
                  {Equity, {{"010", {117}}, {"040", {117}}, {"110", {125}}, {"140", {125}}}},
                  {CashFlow, {{"120", {13, 8}}}},
                  {Ministry, {{"200", {}}}},
                  {InnovationFund, {{"100", {4}}}},
                  {BalanceChange, {{"100", {160}}}}});
    expectReport(site, removed, {});
}

// Differs from the Ministry variant in three ways: there is no Ministry table, BalanceChange keeps
// its second amount within the year, and last year's rows are found by the current key. The
// organization "7" whose rows of last year stand under "2" therefore gets its opening figures but
// no comparison.
TEST(CarryForward, AnEnterpriseFollowsItsOrganizationsOverTheYearsEndByTheirCurrentKeys) {
    constexpr OrgKey kept{"1"}, renumbered{"7"}, formerKey{"2"}, newcomer{"3"}, removed{"9"};
    TestInstallation site(Variant::Enterprise, {{2022, 4}, {2023, 1}, {2023, 3}});
    site.choose({2022, 4});
    for (const OrgKey key : {kept, formerKey}) {
        site.add(ProfitLoss, key, {{"010", {40}}});
        site.add(CashFlow, key, {{"120", {5}}, {"130", {8}}});
    }
    site.choose({2023, 3});
    // The same key is listed twice on purpose: its rows must still be carried once, or the exact
    // comparison of figures below fails.
    site.add({organization(kept, "Завод"), organization(kept, "Завод, записанный дважды"),
              organization(renumbered, "Фабрика"), organization(newcomer, "Институт")});
    for (const OrgKey key : {kept, renumbered, removed}) {
        site.add(Balance, key, {{"300", {100, 150}}});
        site.add(BalanceChange, key, {{"100", {100, 5}}});
        site.add(InnovationFund, key, {{"100", {1, 2, 3, 4}}});
    }

    buildNext(site);
    const std::map<Form, Figures> lastQuarter = {
        {Balance, {{"300", {100}}}}, {BalanceChange, {{"100", {100, 5}}}}, {InnovationFund, {{"100", {1}}}}};
    // A copy, so that the comparison columns added for the kept organization don't change what is
    // expected of the renumbered one.
    std::map<Form, Figures> withComparison = lastQuarter;
    withComparison[ProfitLoss] = {{"010", {0, 40}}};
    withComparison[CashFlow] = {{"120", {8, 5}}, {"130", {0, 8}}};
    expectReport(site, kept, withComparison);
    expectReport(site, renumbered, lastQuarter);
    expectReport(site, removed, {});
    EXPECT_FALSE(site.workstation.read().has(tableOf(Ministry)));

    enter(site, Balance, kept, {{"300", {100, 160}}});
    enter(site, CashFlow, kept, {{"120", {8}}, {"130", {13}}});
    enter(site, InnovationFund, kept, {{"100", {1, 2, 3, 4}}});
    enter(site, Balance, newcomer, {{"300", {0, 50}}});
    buildNext(site);
    expectReport(site, kept,
                 {{Balance, {{"300", {160}}}},
                  {CashFlow, {{"120", {13}}}},
                  {InnovationFund, {{"100", {4}}}},
                  {BalanceChange, {{"100", {160}}}}});
    // Its Balance line had no closing amount and is dropped, whereas the InnovationFund line
    // survives with all amounts zero.
    expectReport(site, renumbered, {{InnovationFund, {{"100", {}}}}});
    expectReport(site, newcomer, {{Balance, {{"300", {50}}}}, {BalanceChange, {{"100", {50}}}}});
}

TEST(CarryForward, BuildsEachTableInTheNewEdition) {
    // Each case gives the periods to install and the forms whose tables the next period must have.
    // The first period is the one that receives the ProfitLoss row, the last is the one to build
    // from: {2007, 1} and {2007, 4} lead to the first quarter of 2008, where 2007 gives the
    // comparison.
    const std::pair<std::vector<Period>, std::vector<Form>> cases[] = {
        {{{2007, 1}, {2007, 4}}, {Balance, ProfitLoss, Equity, CashFlow, BalanceChange, InnovationFund}},
        {{{2009, 1}}, {Balance, ProfitLoss, Equity, CashFlow, Ministry, BalanceChange, InnovationFund}},
        {{{2009, 4}}, {Balance, Equity, Ministry, BalanceChange, InnovationFund}},
        {{{2011, 1}, {2011, 4}}, {Balance, Equity, CashFlow, Ministry, BalanceChange, InnovationFund}},
        {{{2011, 2}, {2012, 1}}, {Balance, ProfitLoss, Equity, CashFlow, Ministry, BalanceChange, InnovationFund}},
    };
    for (const auto& [periods, built] : cases) {
        TestInstallation site(Variant::Ministry, periods);
        site.choose(periods.front());
        site.add(ProfitLoss, {"1"}, {{"010", {40}}});
        site.choose(periods.back());
        site.add({organization({"1"}, "Завод")});
        site.add(InnovationFund, {"1"}, {{"100", {1, 2, 3, 4}}});
        buildNext(site);
        const PeriodTables tables = site.workstation.read();
        std::vector<Form> found;
        for (const Form form :
             {Balance, ProfitLoss, Equity, CashFlow, Appendix, Ministry, BalanceChange, InnovationFund}) {
            if (!tables.has(tableOf(form))) continue;
            found.push_back(form);
            // Six columns stand before the amounts in a report table. The number of amounts must
            // be that of the new period's edition, so a table copied with its old columns would
            // fail here.
            EXPECT_EQ(tables.open(tableOf(form)).columns().size(), 6 + layoutOf(form, tables.edition()).amountCount());
        }
        EXPECT_EQ(found, built) << tables.period().god;
        // The InnovationFund row of the last period is carried in each case but the two that lead
        // into 2012.
        EXPECT_EQ(tables.report(InnovationFund).rows().empty(), tables.period().god == 2012);
        // In 2012 form 2 starts empty, whatever the same quarter of 2011 holds.
        EXPECT_EQ(tables.report(ProfitLoss).rows().empty(), tables.period().god != 2008);
    }
}

TEST(NewPeriod, RestampsTheDirectoriesAndRedatesTheLines) {
    TestInstallation site(Variant::Ministry, {{2016, 2}});
    // A stamp of neither the last nor the new period. It shows which directories get the new stamp
    // on every row and which leave foreign rows alone.
    const Stamp stale{"2001", "1"};
    site.add<RuleHeader>({{stale, "9"}});
    site.add<Organization>({{.stamp = stale, .key = {"1"}}});
    site.add<Mismatch>({{site.workstation.current.period.stamp(), {"1"}, "1"}});
    site.workstation.commit([](PeriodChange& change) {
        // Gives every line the same old name, so a line that the build redates can be told from
        // one that it leaves as it was.
        change.edit(Line::table,
                    [](dbf::Table& table) { dbf::updateRows<Line>(table, [](Line& line) { line.nstr = "Прежнее"; }); });
    });
    buildNext(site);
    EXPECT_EQ(lineName(site, Equity, "100"), "Остаток на 30.09.2015 года");
    EXPECT_EQ(lineName(site, Equity, "142"), "За январь-сентябрь2016 года");
    EXPECT_EQ(lineName(site, Ministry, "400"), "Прежнее");
    buildNext(site);
    EXPECT_EQ(lineName(site, Ministry, "400"), "Остаток средств на 31.12.2016 года");

    const PeriodTables tables = site.workstation.read();
    const Stamp stamp = tables.period().stamp();
    EXPECT_EQ(tables.rows<RuleHeader>().front().stamp, stamp);
    // The rule header from 2001 keeps its stamp, but the organization added with the same stale
    // stamp gets the new one.
    EXPECT_EQ(tables.rows<RuleHeader>().back().stamp, stale);
    EXPECT_EQ(tables.rows<RuleTerm>().back().stamp, stamp);
    EXPECT_EQ(tables.rows<FormSetRow>().back().stamp, Stamp());
    EXPECT_EQ(tables.organizations().front().stamp, stamp);
    // The list of mismatches belongs to the figures it was made from, so the new period starts
    // with an empty one.
    EXPECT_EQ(tables.open(Mismatch::table).recordCount(), 0);
    EXPECT_EQ(formSetOf(tables).r_sumcheck, 10);
    // A table must have an index file exactly when it has tags; an index without tags fails this
    // as well as a missing one.
    for (const TableId id : tablesOf(tables.edition(), tables.variant())) {
        EXPECT_EQ(fileExists(dbf::indexPathOf(tables.pathOf(id))), !tagsOf(id).empty()) << fileName(id).toStdString();
    }
}

TEST(NewPeriod, KeepsWhatItsDirectoryHoldsButRefillsTheOrganizations) {
    TestInstallation site(Variant::Ministry, {{2023, 4}, {2024, 1}});
    site.add({organization({"9"}, "Лишняя")});
    site.add(Balance, {"1"}, {{"300", {70, 80}}});
    site.add<CodeName>({{"99", "Лишний код"}}, TableId::f0250107);
    const std::vector<CodeName> departments = site.workstation.read().rows<CodeName>(TableId::f0250107);
    // Takes the first quarter of 2024 off the period list but leaves its files. The next build
    // from the end of 2023 thus meets a folder that is already filled.
    site.workstation.commit(
        [](PeriodChange& change) { change.editPeriodList([](dbf::Table& list) { list.markDeleted(1); }); });
    site.choose({2023, 4});
    site.add({Organization{.key = {"1"}, .oldg = {"2"}, .oldp = {"3"}}});
    site.add(Balance, {"1"}, {{"300", {1, 2}}});
    buildNext(site);
    // The figures found in the folder win: carrying forward from 2023 would have given 2 as the
    // opening amount.
    EXPECT_EQ(site.stored(Balance, {"1"}), (Figures{{"300", {70, 80}}}));
    const std::vector directory = site.workstation.read().organizations();
    ASSERT_EQ(directory.size(), 1);
    // The organization "9" is gone with the old directory, and the one from 2023 has its current
    // key "1" in oldg. Its oldp stays "3", as there was no olda to replace it.
    EXPECT_EQ(std::pair(directory[0].oldg, directory[0].oldp), std::pair(OrgKey{"1"}, OrgKey{"3"}));
    // One fewer than before: the extra code added to the leftover folder went when this directory
    // was filled anew.
    EXPECT_EQ(site.workstation.read().rows<CodeName>(TableId::f0250107).size(), departments.size() - 1);
}

TEST(NewPeriod, ChangesNothingWhenItCannotFinish) {
    TestInstallation site;
    const auto before = filesUnder(site.root());
    // Breaks the build at early and late file operations; after each failure the whole tree must
    // equal the snapshot, so that the next attempt starts from the same state.
    for (const int operation : {1, 4, 5, 30, 60}) {
        site.files.failAt(operation);
        EXPECT_NE(failureOf([&] { buildNext(site); }), "");
        EXPECT_EQ(filesUnder(site.root()), before) << operation;
    }
    site.files.failAt(0);

    // Kept from before the build, so it is no longer the last period when it is used again.
    // buildPeriod must notice this and refuse, or two users could both build from the same
    // quarter.
    const PeriodRow overtaken = site.workstation.read().periodList().back();
    buildNext(site);
    const auto again = [&](PeriodChange& change) { buildPeriod(change, overtaken); };
    EXPECT_THAT(failureOf([&] { site.workstation.commit(again); }), HasSubstr("изменен другим пользователем"));

    // Without the directory of organizations there is nothing to carry by; this ends the build,
    // whereas missing report tables are just reported, as the dialog test below shows.
    QFile::remove(site.pathOf(Organization::table));
    const auto withoutDirectory = filesUnder(site.root());
    EXPECT_THAT(failureOf([&] { buildNext(site); }), HasSubstr("f0250105"));
    EXPECT_EQ(filesUnder(site.root()), withoutDirectory);
}

TEST(NewPeriod, DoesNotDropTheRowsThatAWrongRecordCountHides) {
    TestInstallation site;
    site.add({organization({"1"}, "Завод")});
    site.add(Balance, {"1"}, {{"110", {1, 2}}, {"300", {1, 2}}});
    QByteArray file = readFile(site.pathOf(tableOf(Balance)));
    dbf::writeRecordCount(file, 1);
    writeFile(site.pathOf(tableOf(Balance)), file);
    EXPECT_THAT(failureOf([&] { buildNext(site); }), AllOf(HasSubstr("f0250101"), HasSubstr("Исправление сбойных")));
}

TEST(PeriodDialog, AsksTwiceBuildsOnceAndNamesTheMissingForms) {
    TestInstallation site(Variant::Ministry, {{2024, 1}, {2024, 2}});
    site.workstation.settings.supportPhone = "123";
    // The build goes on without these two tables, and the dialog must tell the user about them
    // before it reports success.
    for (const Form form : {Balance, Ministry}) QFile::remove(site.pathOf(tableOf(form)));
    play([&] { param_(site.workstation, PeriodDialogMode::AtStartUp); },
         [](User& user) {
             const QString question = "перейти на новый отчетный период?";
             const QString warning = "Отчетный период январь-сентябрь2024 не закончился";
             user.presses("Новый период").answers(question, "Нет").reads("Период не добавлен!");
             user.presses("Новый период").answers(question, "Да").answers(warning, "Нет");
             // The first quarter is selected here, yet the third is built: the new period follows
             // the last of the list, not the selected one.
             user.selects("январь-март").presses("Новый период").answers(question, "Да").answers(warning, "Да");
             user.reads("разработчику,т.123").reads("Нет файла Формы 5").reads("Период добавлен");
             EXPECT_THAT(user.buttons(), Contains("[Новый период]"));
             user.types("\n");
         });
    EXPECT_EQ(site.workstation.current.period, (Period{2024, 3}));
    EXPECT_TRUE(site.workstation.current.pr_last);
}

}  // namespace
}  // namespace korvint
