/*
 * Checks the consolidation both through direct calls, where consolidate and
 * consolidationDeviations stand without a user, and through the dialogs of svodn and controlsvod,
 * which a scripted user answers. Each test builds its own TestInstallation and fills the
 * directories before the figures, because organizations and line names are looked up there.
 * Results are read back from the stored tables, the deviation rows or the printout, so a test
 * compares what a later reader of the period would find.
 */
#include "consolidation/consolidated_report.h"

#include "consolidation/consolidation_check.h"
#include "consolidation/ui/consolidated_report.h"
#include "fixture.h"
#include "support/printout.h"

namespace korvint {
namespace {

using enum Form;

// The sums are finished before the commit begins, so a target that is also one of the sources
// still contributes its old figures before they are replaced.
void consolidate(TestInstallation& site, const std::vector<OrgKey>& sources) {
    // The target has to be in the directory: chosen leaves out unknown keys, and front() on an
    // empty vector is undefined.
    const Organization target = chosen(site, {holding}).front();
    const std::vector fx5 = chosen(site, sources);
    const ReportSums sums = sumReports(site.workstation.read(), fx5);
    site.workstation.commit([&](PeriodChange& change) { storeSums(change, sums, target); });
}

// Stops at the message that counts the two organizations, so that each caller can go on with
// whatever svodn shows next, be it the target chooser or a refusal.
User& pickSources(User& user) {
    pick(user.reads("Выберите организации для включения в свод"), {"Завод", "Магазин"});
    return user.reads("Выбрано    2 организаций");
}

TEST(ConsolidatedReport, ReplacesTheTargetsWholeReportWithTheSums) {
    TestInstallation site;
    addDirectories(site);
    site.add(Balance, holding, {{"110", {1, 1}}});
    site.add(Balance, plant, {{"300", {100, 0}}, {"110", {2, 3}}, {" 1", {9}}});
    site.add(Balance, shop, {{"300", {-100, 0}}});
    // The institute is not among the first sources, so its 500 must neither enter the sum nor
    // change.
    site.add(Balance, institute, {{"110", {500}}});
    site.add(Equity, shop, {{"200", {1, 2, 3, 4, 5, 6, 7, 8}}});
    site.add(BalanceChange, holding, {{"100", {5}}});
    // The first column cancels out, 5 - 5 = 0, and the target is then expected to have no row for
    // this form, although the third column adds up to 3.
    site.add(BalanceChange, plant, {{"100", {-5, 0, 3}}});
    site.add(InnovationFund, plant, {{"100", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2}}});
    site.add(InnovationFund, shop, {{"1", {4}}});

    consolidate(site, {holding, plant, shop});
    EXPECT_EQ(site.stored(Balance, holding), (Figures{{"110", {3, 4}}, {"300", {}}}));
    EXPECT_EQ(site.stored(Equity, holding), site.stored(Equity, shop));
    EXPECT_THAT(site.stored(BalanceChange, holding), IsEmpty());
    EXPECT_EQ(site.stored(InnovationFund, holding), (Figures{{"100", {4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2}}}));
    EXPECT_EQ(site.stored(Balance, institute), (Figures{{"110", {500}}}));
    // The stored row carries the current period's stamp and the prin of the target's directory
    // row, which addDirectories sets to "s" for the holding.
    const ReportRow row = site.workstation.read().report(Balance).rows(holding).front();
    EXPECT_EQ(std::pair(row.stamp, row.prin), std::pair(Stamp{"2024", "2"}, Code<1>("s")));

    // The institute has no Equity rows, so the second run must clear those that the first run
    // stored instead of leaving them beside the new sums.
    consolidate(site, {institute});
    EXPECT_THAT(site.stored(Equity, holding), IsEmpty());
}

// Both sources hold the same four figures, so each column doubles: {1, 2, 3, 4} becomes {2, 4, 6,
// 8}.
TEST(ConsolidatedReport, SumsTheFormsAndColumnsOfAnOlderEdition) {
    TestInstallation site(Variant::Enterprise, {{2010, 4}});
    addDirectories(site);
    for (const Form form : {ProfitLoss, Appendix}) {
        for (const OrgKey key : {plant, shop}) site.add(form, key, {{"010", {1, 2, 3, 4}}});
    }
    consolidate(site, {plant, shop});
    for (const Form form : {ProfitLoss, Appendix})
        EXPECT_EQ(site.stored(form, holding), (Figures{{"010", {2, 4, 6, 8}}}));
}

TEST(ConsolidatedReport, StoresUnderExactlyOneTarget) {
    TestInstallation site;
    addDirectories(site);
    site.add(CashFlow, plant, {{"020", {7}}});
    const auto run = [&] { svodn(site.workstation); };
    const auto pickTargets = [](User& user, const QStringList& targets) -> User& {
        return pick(pickSources(user).reads("Выберите организацию для записи сводной отчетности"), targets);
    };
    // The three refusals come first and share one installation, so the check after them proves
    // that none of them stored anything under the holding.
    play(run, [](User& user) { user.reads("в свод").presses("Выход").reads("Не выбраны организации для включения"); });
    play(run, [&](User& user) { pickTargets(user, {}).reads("Не выбрана организация. Сводная отчетность не сохр"); });
    play(run, [&](User& user) { pickTargets(user, {"Холдинг", "Институт"}).reads("Выбрано более одной организации"); });
    EXPECT_THAT(site.stored(CashFlow, holding), IsEmpty());

    play(run, [&](User& user) { pickTargets(user, {"Холдинг"}).reads("Сводная отчетность сформирована"); });
    EXPECT_EQ(site.stored(CashFlow, holding), (Figures{{"020", {7}}}));
    // A successful run also leaves the target's key in the workstation's header.
    EXPECT_EQ(site.workstation.header.key, holding);
}

TEST(ConsolidatedReport, ASumThatIsTooLongStopsItBeforeTheTargetIsAskedFor) {
    TestInstallation site;
    addDirectories(site);
    // Each source fits by itself, but twice -50 000 000 000 makes -100 000 000 000. The script
    // reads the refusal straight after the sources are picked, which shows that no target was
    // asked for.
    for (const OrgKey key : {plant, shop}) site.add(CashFlow, key, {{"020", {1, -50'000'000'000}}});
    play([&] { svodn(site.workstation); },
         [](User& user) { pickSources(user).reads("строке 020 формы 4 (-100 000 000 000) не помещается"); });
}

TEST(ConsolidatedReport, AFailedWriteLeavesAllTablesOldOrAllNew) {
    TestInstallation site;
    addDirectories(site);
    for (const Form form : {Balance, BalanceChange}) site.add(form, plant, {{"100", {7}}});
    // The failure is moved five operations further each round, to 1, 6, 11 and so on, until a
    // round gets the sums stored. The loop relies on that happening: if the target stayed empty,
    // it would not end.
    for (int operation = 1; site.stored(Balance, holding).empty(); operation += 5) {
        site.files.failAt(operation);
        failureOf([&] { consolidate(site, {plant}); });
        site.files.failAt(0);
        // The plant has the same figures in both forms, so equal targets mean that either both
        // tables are still empty or both are new. A mixture would differ and ends the test with
        // the operation's number.
        ASSERT_EQ(site.stored(Balance, holding), site.stored(BalanceChange, holding)) << operation;
    }
}

TEST(ConsolidationCheck, FindsHeadMinusTheMembersThatCount) {
    TestInstallation site;
    addDirectories(site);
    std::vector more = {organization({"1", " 3"}, "Школа"), organization({"2", " 1"}, "Не для ввода"),
                        organization({"3", " 1"}, "Без головной")};
    more[0].probed = 10;
    more[1].prvv = false;
    site.add(more);
    site.add(Balance, holding, {{"110", {10, 20}}, {"300", {5, 5}}});
    site.add(Balance, plant, {{"110", {1, 2}}, {"300", {2, 2}}});
    site.add(Balance, shop, {{"300", {3, 3}}});
    site.add(Equity, holding, {{"200", {0, 0, 0, 0, 0, 0, 0, 8}}});
    site.add(CashFlow, shop, {{"999", {4}}});
    for (const Organization& row : more) site.add(ProfitLoss, row.key, {{"110", {6}}});

    // The value chooses the forms that are compared: 7 and 10 report all four rows, 6 leaves out
    // form 4, and 8 leaves out forms 3 and 4.
    const auto deviations = [&](int r_sumcheck) {
        return shownRows(consolidationDeviations(site.workstation.read(), {r_sumcheck}));
    };
    const QStringList all = {" ф.2 стр.110 Налоги: -6", "1. ф.1 стр.110 Здания: 18 9",
                             "1. ф.3 стр.200 Остаток: 0 0 0 0 0 0 0 8", "1. ф.4 стр.999 : -4"};
    EXPECT_EQ(deviations(10), all);
    EXPECT_EQ(deviations(6), all.first(3));
    EXPECT_EQ(deviations(8), all.first(2));
    EXPECT_EQ(deviations(7), all);
}

TEST(ConsolidationCheck, PrintsTheLayoutOfTheEditionOrSaysThatAllAgrees) {
    TestInstallation site(Variant::Ministry, {{2010, 4}, {2024, 2}});
    const auto run = [&] { controlsvod(site.workstation); };
    addDirectories(site);
    // The holding has no such line, so the eighth column deviates by 0 - 1500. It is printed as
    // "-1 500" behind seven empty columns.
    site.add(Equity, plant, {{"200", {0, 0, 0, 0, 0, 0, 0, 1500}}});
    site.workstation.current.formSet.r_sumcheck = 7;
    site.workstation.settings.supportPhone = "12-34";
    play(run, [](User& user) {
        user.reads("проверьте контрольную сумму,позвоните 12-34");
        EXPECT_THAT(readPrintout(user).mid(4), ElementsAre("1. Холдинг (№ 1)", "3|200|Остаток||||||||-1 500"));
    });

    // The directories are added again because their lines carry the stamp of the period that is
    // current at that moment.
    site.choose({2010, 4});
    addDirectories(site);
    // These figures stand in the third and fourth columns of form 2 alone, and this edition's
    // check is expected to report no deviation for them.
    site.add(ProfitLoss, plant, {{"010", {0, 0, 3, 4}}});
    play(run, [](User& user) { user.reads("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ"); });
    site.add(Balance, holding, {{"110", {1, 2}}});
    play(run, [](User& user) { EXPECT_EQ(readPrintout(user).last(), "1|110|Здания|2|1||"); });
}

}  // namespace
}  // namespace korvint
