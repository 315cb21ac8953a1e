/*
 * Plays the selections, which gather chosen lines of chosen organizations from one or several
 * periods, and checks the Excel sheets or printouts that result. The addPeriods helper gives each
 * period figures that reveal where a cell came from, and addIvs adds the separate IVS data set.
 * Helpers and tests write to whichever period was chosen last, so figures added after addPeriods
 * belong to the last period of its list.
 */
#include "consolidation/ui/selections.h"

#include "consolidation/ui/choosers.h"
#include "exchange/ivs_data_set.h"
#include "fixture.h"
#include "platform/files/paths.h"
#include "support/printout.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

using enum Form;
using enum Selection;
using testing::_;

void playSelection(TestInstallation& site, Selection selection, const std::function<void(User&)>& script) {
    play([&] { viborkappp(site.workstation, selection); }, script);
}

/// The plant reports in every period: 1 at the start of the year, the year's last two digits at the reporting date.
void addPeriods(TestInstallation& site, const std::vector<Period>& periods) {
    for (const Period period : periods) {
        // The period is chosen before anything is added, and the last one stays current. The year
        // shows in the figure: 2024 gives {1, 24}, 2011 gives {1, 11}.
        site.choose(period);
        addDirectories(site);
        site.add(Balance, plant, {{"110", {1, period.god % 100}}});
    }
}

/// Gives the current period an IVS data set with one consolidated organization, which has line 110 of form 1.
void addIvs(TestInstallation& site, OrgKey key, const QString& nstr, Amount amount) {
    Organization consolidated = organization(key, "Свод");
    consolidated.prin = "s";
    site.workstation.commit([&](PeriodChange& change) {
        // The data set is filled through its own change inside the same commit, with the stamp of
        // the period that it belongs to.
        PeriodChange ivs = change.ivs();
        const Stamp stamp = change.period().stamp();
        ivs.create(std::vector{organization(plant, "Завод"), consolidated});
        ivs.create(std::vector<Line>{{stamp, "1 ", "001", "110", nstr}});
        // Both organizations get the same figure, but just the second has prin "s". A selection
        // that listed the plant as well would show up at once.
        for (const OrgKey owner : {plant, key}) {
            ivs.replaceRows(Balance, owner, std::array{ReportRow{stamp, {}, owner, "110", {{0, amount}}}});
        }
    });
}

TEST(LineMultiChooser, OffersNamedLinesByFormAndPrintOrder) {
    TestInstallation site(Variant::Ministry, {{2010, 4}});
    addDirectories(site);
    play([&] { EXPECT_THAT(p_str_per(site.workstation, "Строки"), IsEmpty()); },
         [](User& user) {
             // The heading without a number, the indented continuation and the lines of code 81
             // are not offered. Form 1 starts with 300 because of its print order. The mark on one
             // line shows as "+", and leaving by the exit button still gives an empty result.
             EXPECT_THAT(user.marks("Здания").rows(),
                         ElementsAre("-|1|300Баланс", "+|1|110Здания", "-|2|010Выручка", "-|2|110Налоги",
                                     "-|3|200Остаток", "-|4|020Поступило", "-|5|510Резервы"));
             user.presses("Выход");
         });
}

TEST(PeriodChooser, MarksTheYearsOnlyAtTheMinistry) {
    TestInstallation site(Variant::Ministry, {{2022, 4}, {2023, 1}, {2023, 2}, {2023, 4}});
    std::vector<Period> periods;
    const auto choose = [&] {
        for (const PeriodRow& row : p_mes(site.workstation, "Даты")) periods.push_back(row.period);
    };
    // The year button adds both fourth quarters to the June period that was marked by hand. The
    // first quarter of 2023 stays unmarked, and the result comes in order of time.
    play(choose, [](User& user) { user.marks("январь-июнь").presses("Выделить годы").presses("Выбрать"); });
    EXPECT_THAT(periods, ElementsAre(Period{2022, 4}, Period{2023, 2}, Period{2023, 4}));

    // The same installation is switched over, so the missing year button depends on the variant
    // and not on the periods.
    site.workstation.r_var = Variant::Enterprise;
    play(choose, [](User& user) {
        EXPECT_THAT(user.buttons(), ElementsAre("Выделить все", "Выбрать", "Выход"));
        user.presses("Выход");
    });
}

TEST(CurrentSelection, GoesToExcelFrom2012AndIsPrintedBefore) {
    TestInstallation site(Variant::Ministry, {{2011, 4}, {2012, 2}});
    const auto select = [&](const std::function<void(User&)>& then) {
        site.add(Balance, plant, {{"300", {5}}});
        site.add(ProfitLoss, plant, {{"110", {9}}, {"010", {0, 0, 3, 4}}});
        site.add(Equity, institute, {{"200", {0, 0, 0, 4, 0, 0, 0, 8}}});
        play([&] { viborka(site.workstation); },
             [&](User& user) {
                 pickOrganizations(user, {"Завод", "Магазин", "Институт"}).reads("Выберите строки для печати данных");
                 then(pick(user, {"Здания", "Выручка", "Остаток"}));
             });
    };
    addPeriods(site, {{2012, 2}});
    select([](User&) {});
    EXPECT_THAT(rowsInFile(site.opened.value(0), 5),
                ElementsAre("*1.1 Завод", "Ф.1|110.Здания|#12|#1", "*2. Институт", "Ф.3|200.Остаток||||#4||||#8"));

    addPeriods(site, {{2011, 4}});
    select([](User& user) {
        EXPECT_THAT(readPrintout(user),
                    ElementsAre("Выборка данных по перечню", _, _, _, "1.1 Завод (№ 1)", "1|110|Здания|1|11||",
                                "2|010|Выручка|||3|4", "2. Институт (№ 2)", "3|200|Остаток||||4"));
    });
}

TEST(CurrentSelection, PrintsLines210To214SideBySide) {
    TestInstallation site;
    addDirectories(site);
    site.add(ProfitLoss, plant, {{"214", {3, 4}}, {"210", {1, 2}}, {"215", {9}}, {"200", {9}}});
    site.add(ProfitLoss, institute, {{"210", {10}}});
    play([&] { viborka330(site.workstation); },
         [](User& user) {
             user.reads("Выберите наименование группы").selects("Холдинг").presses("Выбрать");
             // The shop has no report and still gets a row of zeros, unlike in the other
             // selections.
             EXPECT_THAT(
                 readPrintout(pickOrganizations(user, {"Завод", "Магазин", "Институт"})),
                 ElementsAre(_, "Холдинг", _, _, "1.1 Завод|1|2|0|0|0|0|0|0|3|4", "1.2 Магазин|0|0|0|0|0|0|0|0|0|0",
                             "2. Институт|10|0|0|0|0|0|0|0|0|0", "ВСЕГО|11|2|0|0|0|0|0|0|3|4"));
         });
}

TEST(PeriodSelections, OneLineAcrossEditionsNamesWhatIsMissing) {
    const std::vector<Period> periods = {{2011, 4}, {2022, 4}, {2023, 4}, {2024, 2}};
    TestInstallation site(Variant::Ministry, periods);
    addPeriods(site, periods);
    // The holding's stored zeros must not give it a block in the sheet, though it is among the
    // chosen organizations.
    site.add(Balance, holding, {{"110", {0, 0}}});
    site.add(Balance, institute, {{"110", {5}}});
    // The path is taken before the folder is removed, because the message has to name it. The
    // other periods must still be listed.
    const QString lost = site.workstation.read().of({2022, 4}).folder();
    QDir(lost).removeRecursively();

    playSelection(site, LineByPeriods, [&](User& user) {
        pick(pickOrganizations(user, {"Холдинг", "Завод", "Институт"}).reads("Выберите 1 строку"), {"Здания"});
        user.reads("Выберите отчетные даты").presses("Выделить все").presses("Выбрать");
        user.reads("январь-декабрь 2022 г.: " + shownPath(lost));
    });
    // The sheet's unit is that of the latest periods, so the row of 2011 states its own in the
    // label. Its figures are put under the common headings, reporting date first: 11 and then 1.
    // The institute's 5 is an opening figure and stays in the second column.
    EXPECT_THAT(
        rowsInFile(site.opened.value(0), 2),
        ElementsAre("Форма 1 строка 110 Здания|||||||||тыс.руб.(BYN)",
                    "*Год|*Отчетный период|*На отчетный период|*На конец прошлого года", _, "*1.1 Завод",
                    "2011|год, в млн.руб.|#11|#1|||||||Здания", "2023|январь-декабрь|#23|#1|||||||Здания",
                    "2024|январь-июнь|#24|#1|||||||Здания", "*2. Институт", "2024|январь-июнь||#5|||||||Здания"));
}

TEST(PeriodSelections, OlderPeriodsAloneStandUnderTheirOwnUnitAndColumns) {
    const std::vector<Period> periods = {{2011, 4}, {2016, 2}, {2016, 3}};
    TestInstallation site(Variant::Enterprise, periods);
    for (const Period period : periods) {
        // One period at a time, so that it is still the current one when the form 3 figures are
        // added.
        addPeriods(site, {period});
        site.add(Equity, plant, {{"200", {1, 0, 0, 4}}});
    }
    for (const Selection selection : {LineByPeriods, TenPeriods}) {
        playSelection(site, selection, [](User& user) {
            pick(pickOrganizations(user, {"Завод"}).reads("строк"), {"Остаток"}).reads("даты");
            // The third quarter of 2016 is current but not marked. Both marked periods are in
            // millions, so the unit stands once in the heading and not in the rows.
            pick(user, {"2011", "январь-июнь"});
        });
    }
    EXPECT_THAT(rowsInFile(site.opened.value(0), 2),
                ElementsAre("Форма 3 строка 200 Остаток|||||||||млн.руб.", _, _, _,
                            "2011|год (графы 3-6 формы до 2012 г.)|#1|||#4|||||Остаток",
                            "2016|январь-июнь|#1|||#4|||||Остаток"));
    // The selection by ten periods takes no lines of form 3, so the sheet has its heading and no
    // rows of organizations.
    EXPECT_THAT(rowsInFile(site.opened.value(1), 2),
                ElementsAre("млн.руб.", "*Организация, наименование строки|*Строка|*год 2011|*январь-июнь 2016", _));
}

TEST(PeriodSelections, EightLinesPassOverForm3AndKeepStoredZeros) {
    TestInstallation site;
    addPeriods(site, {{2024, 2}});
    site.add(ProfitLoss, plant, {{"110", {2, 9}}});
    site.add(CashFlow, plant, {{"020", {4, 9}}});
    // The reporting date's 0 is a stored figure, so the shop is listed with empty cells. The
    // institute has nothing but form 3 and gets no row.
    site.add(Balance, shop, {{"110", {9, 0}}});
    site.add(Equity, institute, {{"200", {9}}});
    playSelection(site, EightLines, [](User& user) {
        pickOrganizations(user, {"Завод", "Магазин", "Институт"}).reads("Выберите до 8 строк ф.1, ф.2, ф.4");
        pick(user, {"Здания", "Налоги", "Остаток", "Поступило"});
    });
    // Four lines are picked and three columns appear, as form 3 is passed over. Form 1 gives its
    // second figure, 24, and forms 2 and 4 their first, 2 and 4.
    EXPECT_THAT(rowsInFile(site.opened.value(0), 3),
                ElementsAre("*Усл.№|*Наименование организации|*ф.1 стр.110 Здания|*ф.2 стр.110 Налоги|"
                            "*ф.4 стр.020 Поступило",
                            _, "1.1|Завод|#24|#2|#4", "1.2|Магазин"));
}

TEST(PeriodSelections, TenPeriodsStandAsColumnsByRegisterNumber) {
    const std::vector<Period> periods = {{2011, 4}, {2024, 2}};
    TestInstallation site(Variant::Enterprise, periods);
    addPeriods(site, periods);
    // Sorted by key the institute would come after the plant; "0.5" puts it before "1.1", which
    // shows that the number decides.
    changeOrganization(site, institute, [](Organization& row) { row.noysl = "0.5"; });
    site.add(ProfitLoss, institute, {{"010", {7}}, {"110", {0, 9}}});
    playSelection(site, TenPeriods, [](User& user) {
        pickOrganizations(user, {"Завод", "Институт"}).reads("Выберите  строки ф.1, ф.2, ф.4");
        pick(user, {"Здания", "Выручка", "Налоги"}).reads("(до 10)").presses("Выделить все").presses("Выбрать");
    });
    EXPECT_THAT(rowsInFile(site.opened.value(0), 2),
                ElementsAre("тыс.руб.(BYN)",
                            "*Организация, наименование строки|*Строка|*год 2011, в млн.руб.|*январь-июнь 2024", _,
                            "*0.5 Институт", "Выручка|ф.2 стр.010||#7", "*1.1 Завод", "Здания|ф.1 стр.110|#11|#24"));
}

TEST(PeriodSelections, TheIvsOnesListTheCurrentSetsConsolidatedOrganizations) {
    const std::vector<Period> periods = {{2022, 4}, {2023, 4}, {2024, 2}};
    TestInstallation site(Variant::Ministry, periods);
    addPeriods(site, periods);
    // No period has a data set yet, so the selection ends with the message and opens no sheet.
    playSelection(site, IvsEightLines,
                  [](User& user) { user.reads("Данные для ИВС за отчетный период не сформированы"); });
    site.choose({2023, 4});
    // The line has another name in each period's data set, so each row of the sheet can show which
    // set its name was read from.
    addIvs(site, {"11"}, "Прежнее имя", 3);
    site.choose({2024, 2});
    addIvs(site, {"11"}, "Новое имя", 4);

    // The line is picked by its name in the ordinary directory. The fourth quarter of 2022 has no
    // data set, which is reported by its folder, and the two other periods are still listed.
    playSelection(site, IvsLineByPeriods, [](User& user) {
        pick(user.reads("Выберите 1 строку"), {"Здания"}).reads("даты").presses("Выделить все").presses("Выбрать");
        user.reads(shownPath("B224/ivs"));
    });
    playSelection(site, IvsEightLines, [](User& user) { pick(user.reads("ф.1 или ф.2"), {"Здания", "Поступило"}); });
    EXPECT_THAT(
        rowsInFile(site.opened.value(0), 5),
        ElementsAre("*11. Свод", "2023|январь-декабрь|#3||||||||Прежнее имя", "2024|январь-июнь|#4||||||||Новое имя"));
    // Form 4 gives no column here, since these lines come from forms 1 and 2. The plant is in the
    // data set too, but it is not a consolidated organization and gets no row.
    EXPECT_THAT(rowsInFile(site.opened.value(1), 3),
                ElementsAre("*Усл.№|*Наименование организации|*ф.1 стр.110 Здания", _, "11.|Свод|#4"));
}

TEST(PeriodSelections, ReadTheDataSetAsTheMinistryWritesIt) {
    TestInstallation site(Variant::Ministry, {{2010, 4}});
    addPeriods(site, {{2010, 4}});
    changeOrganization(site, plant, [](Organization& row) { row.kfos = "10"; });
    site.add(ProfitLoss, plant, {{"010", {5, 6, 7, 8}}});
    // The data set is built by the program's own function here and not by addIvs, so the test
    // covers what one side writes and the other reads.
    site.workstation.commit(buildIvsDataSet);
    playSelection(site, IvsEightLines, [](User& user) { pick(user.reads("ф.1 или ф.2"), {"Здания", "Выручка"}); });
    EXPECT_THAT(rowsInFile(site.opened.value(0), 5), Contains("11.|ОРБЕЛЛ (сводный)(унитарные)|#10|#5"));
}

TEST(PeriodSelections, RefuseWhatDoesNotFitTheirSheets) {
    // Eleven periods in a row, one more than the selection by periods takes.
    std::vector<Period> periods = {{2008, 1}};
    while (periods.size() < 11) periods.push_back(periods.back().next());
    TestInstallation site(Variant::Enterprise, periods);
    addDirectories(site);
    const Stamp stamp = periods.back().stamp();
    // Two more lines of form 4 bring the offer to nine, one more than the eight that fit.
    site.add(std::vector<Line>{{stamp, "45", "002", "021", "Восьмая"}, {stamp, "45", "003", "022", "Девятая"}});
    const auto lines = [](User& user, const QStringList& names) -> User& {
        return pick(pickOrganizations(user, {"Завод"}).reads("строк"), names);
    };
    // The line of form 5 stands last, so that first(8) gives eight lines without it and first(2)
    // gives two of form 1.
    const QStringList nine = {"Баланс",    "Здания",  "Выручка", "Налоги", "Остаток",
                              "Поступило", "Восьмая", "Девятая", "Резервы"};

    playSelection(site, TenPeriods, [](User& user) { pick(user.reads("организации"), {}).reads("Не выбраны орган"); });
    playSelection(site, LineByPeriods, [&](User& user) { lines(user, nine.first(2)).reads("больше одной строки"); });
    playSelection(site, LineByPeriods, [&](User& user) { lines(user, {"Резервы"}).reads("только строки форм 1-4"); });
    playSelection(site, LineByPeriods,
                  [&](User& user) { lines(user, {"Баланс"}).reads("даты").presses("Выход").reads("Не выбраны даты"); });
    playSelection(site, EightLines, [&](User& user) { lines(user, nine).reads("больше 8 строк"); });
    playSelection(site, TenPeriods, [&](User& user) {
        lines(user, {"Баланс"}).reads("даты").presses("Выделить все").presses("Выбрать").reads("выбрано > 10");
    });
    // No refusal may leave a sheet behind. This has to stand before the two runs that do open one.
    EXPECT_THAT(site.opened, IsEmpty());

    // Both limits are met exactly: eight lines, and ten periods, since marking "2008" after all
    // eleven were marked takes one mark off again.
    playSelection(site, EightLines, [&](User& user) { lines(user, nine.first(8)); });
    playSelection(site, TenPeriods,
                  [&](User& user) { pick(lines(user, {"Баланс"}).reads("даты").presses("Выделить все"), {"2008"}); });
    EXPECT_EQ(site.opened.size(), 2);
}

}  // namespace
}  // namespace korvint
