/*
 * Plays strok from its group and organization choosers through the forms, and compares the sheets
 * that it opens and the pages that it prints with expected rows. The helpers bring the user to the
 * form chooser and back, so most tests state just the stored figures and the resulting cells. In
 * expected rows "|" separates the cells, and an empty cell stands for a figure that is zero or
 * absent. Later tests call the choosers and the three balance analyses without strok around them.
 */
#include "consolidation/ui/line_data.h"

#include "consolidation/statements.h"
#include "consolidation/ui/choosers.h"
#include "consolidation/ui/printouts.h"
#include "fixture.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "support/printout.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

using enum Form;

// Parts of the form names, long enough to select one row of the form chooser.
constexpr auto balanceChange = "изменении валюты";
constexpr auto innovationFund = "инновационного фонда";

/// Plays `strok` for the plant, the holding and the institute from its first form chooser on.
void playLineData(TestInstallation& site, const std::function<void(User&)>& script) {
    // The three organizations have to exist in the current period's directory, so addDirectories
    // comes before this call. The shop is left out on purpose: its figures must not turn up in a
    // list.
    play([&] { strok(site.workstation); },
         [&](User& user) {
             user.reads("Выберите наименование группы").selects("Холдинг").presses("Выбрать");
             script(pickOrganizations(user, {"Холдинг", "Завод", "Институт"}).sees("Выберите форму"));
         });
}

// After one form the chooser has to appear again, whether the list was made or refused, and the
// user leaves it there. One call therefore adds at most one list to those opened.
void playForm(TestInstallation& site, const QString& form, const std::function<void(User&)>& script = {}) {
    playLineData(site, [&](User& user) {
        user.selects(form).presses("Выбрать");
        // The default script is an empty std::function, and calling that would throw.
        if (script) script(user);
        user.sees("Выберите форму").presses("Выход");
    });
}

// Serves as the script for forms that ask for a range of lines. The balance changes and the
// innovation fund are listed without that question.
void allLines(User& user) {
    user.presses("Выбрать все");
}

/// Last year the holding, its plant, a member that is gone, the institute and a departed organization reported.
/// This year there are a new member of the holding and a new organization with a member.
void addTwoYears(TestInstallation& site) {
    // Last year is filled first and the current period last, so that 2024/2 is current when the
    // helper returns.
    site.choose({2023, 4});
    std::vector before = {organization(holding, "Холдинг"), organization(plant, "Завод"),
                          organization({"1", " 9"}, "Бывший"), organization(institute, "Институт"),
                          organization({"7"}, "Убывший")};
    before.back().pryb = true;
    site.add(before);
    // The second column is the one that the analyses compare: 100 for the holding and 40 for each
    // of the others.
    for (const Organization& row : before) site.add(Balance, row.key, {{"300", {1, row.key == holding ? 100 : 40}}});

    site.choose({2024, 2});
    addDirectories(site);
    site.add({organization({"8"}, "Новый"), organization({"8", " 1"}, "Новый филиал")});
    for (const OrgKey key : {plant, shop, OrgKey{"8", " 1"}}) site.add(Balance, key, {{"300", {15, 2}}});
    site.add(BalanceChange, holding, {{"100", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 130}}});
    site.add(BalanceChange, plant, {{"100", {3}}});
    // This year's 45 against last year's 40 gives the institute a difference of 5, which the
    // summaries show.
    site.add(BalanceChange, institute, {{"100", {45, 1}}});
    // Names for the two department codes that addDirectories hands out; they become the headings
    // of the ministry's list.
    site.workstation.commit([](PeriodChange& change) {
        change.create(std::vector<CodeName>{{"01", "Наука"}, {"02", "Производство"}}, TableId::f0250107);
    });
}

TEST(LineData, ListsLinesInPrintOrderUntilAChooserIsLeft) {
    TestInstallation site;
    addDirectories(site);
    site.add(Balance, institute, {{"110", {5, -2}}, {"115", {1}}, {"300", {0, 0}}});
    site.add(Balance, plant, {{"110", {1, 2}}, {"300", {7, 8}}});
    site.add(Balance, shop, {{"110", {9, 9}}});
    site.add(Equity, plant, {{"200", {1, 0, 0, 0, 0, 0, 0, 8}}, {"201", {1}}});
    playLineData(site, [](User& user) {
        // Enter takes the first form and opens its line chooser. After a list the form chooser
        // keeps the form chosen last as its current row. Leaving the line chooser at the end
        // finishes strok without a third list.
        user.types("\n").sees("Выберите строку");
        EXPECT_THAT(user.rows(), ElementsAre("300  Баланс", "110  Здания", "111        продолжение"));
        user.presses("Выбрать все").selects("капитала").doubleClicks().types("\n");
        EXPECT_THAT(user.currentRow().toStdString(), HasSubstr("капитала"));
        user.presses("Выбрать").presses("Выход");
    });

    ASSERT_EQ(site.opened.size(), 2);
    EXPECT_THAT(
        rowsInFile(site.opened[0], 2),
        ElementsAre("на 30 ИЮНЯ   2024 г.|||тыс.руб.(BYN)", testing::_, testing::_, "*300  Баланс", "1.1|Завод|#8|#7",
                    "|*ИТОГО по строке|*#8|*#7", "*110  Здания", "1.1|Завод|#2|#1", "2.|Институт|#-2|#5",
                    "|*ИТОГО по строке||*#6", "*115  ", "2.|Институт||#1", "|*ИТОГО по строке||*#1"));
    EXPECT_THAT(rowsInFile(site.opened[1], 5),
                ElementsAre("*200  Остаток", "1.1|Завод|#1|||||||#8", "|*ИТОГО по строке|*#1|||||||*#8"));
    const QString pper = joinPath(site.workstation.paths.start, "pper.dbf");
    // Three records, as many as the organizations that playLineData picks.
    EXPECT_EQ(dbf::Table::parse(pper, readFile(pper)).recordCount(), 3);
}

TEST(LineData, AnOlderEditionHasItsOwnColumnsAndForm5) {
    TestInstallation site(Variant::Ministry, {{2010, 4}});
    addDirectories(site);
    site.add(Balance, plant, {{"110", {1, 2}}});
    site.add(Appendix, plant, {{"510", {1, 2, 3, 4}}});
    playForm(site, "Бухгалтерский баланс", allLines);
    playForm(site, "Приложение", allLines);

    // value() gives an empty path when no list was opened, where an index out of range would be
    // undefined. In this edition the start of the year comes first, so {1, 2} keeps its order.
    const QStringList balance = rowsInFile(site.opened.value(0), 3);
    EXPECT_THAT(balance.value(0).toStdString(), HasSubstr("|*На начало года|*На отчетную дату"));
    EXPECT_THAT(balance, Contains("1.1|Завод|#1|#2"));
    EXPECT_THAT(rowsInFile(site.opened.value(1), 5).mid(0, 2), ElementsAre("*510  Резервы", "1.1|Завод|#1|#2|#3|#4"));
}

TEST(LineData, TheMinistryGetsBalanceChangesByDepartmentWithTheirAnalysis) {
    TestInstallation site(Variant::Ministry, {{2023, 4}, {2024, 2}});
    addTwoYears(site);
    playForm(site, balanceChange);

    // The institute's department 01 comes before 02 of the holding and the plant. The departments
    // total 45 and 100 + 3 = 103, together 148.
    EXPECT_THAT(rowsInFile(site.opened.value(0), 6),
                ElementsAre("*Наука", "2.|Институт|#45|#1", "*ИТОГО по управлению||*#45|*#1", "*Производство",
                            "1.|Холдинг|#100|||||||||||#130", "1.1|Завод|#3",
                            "*ИТОГО по управлению||*#103|||||||||||*#130", "*ВСЕГО||*#148|*#1||||||||||*#130"));
    // The analysis starts from the list's total of 148; 143 - 148 gives the -5 beside it. The 130
    // is the holding's twelfth column.
    const QStringList analysis = rowsInFile(site.opened.value(0), 4, "Анализ валюты");
    EXPECT_THAT(analysis.mid(0, 2), ElementsAre("*#148|*#-5|*#143|*#130", ""));
    // The member "1 9" is in last year's directory alone and appears with its 40. The shop is new
    // among the holding's members and appears with this year's opening 15. The new organization is
    // named without a figure, and its own member is not listed.
    EXPECT_THAT(
        analysis.mid(8),
        ElementsAre(
            "2. Институт||#40", "*ВСЕГО||*#40", "", "", "",
            "Наименование||Были входящие и нет в отч.периоде (должна быть гр.9 -изменение структуры)|Примечание",
            "1.9 Бывший||#40", "*ВСЕГО||*#40", "", "", "", testing::_, "1.2 Магазин||#15", "*ВСЕГО||*#15", "", "", "",
            "Добавились в отчетном году №(графа 1 справки должна быть = 0)", "8. Новый"));
}

TEST(LineData, TheAnalysisSaysWhenLastYearIsInAnotherUnit) {
    // Amounts are in thousands from the third quarter of 2016 on and in millions before, so the
    // two periods differ in unit. Last year's period exists here without any organizations, and
    // that is enough for the analysis to be made.
    TestInstallation site(Variant::Ministry, {{2015, 4}, {2016, 3}});
    addDirectories(site);
    playForm(site, balanceChange);
    EXPECT_THAT(rowsInFile(site.opened.value(0), 5, "Анализ валюты").value(0).toStdString(), HasSubstr("в млн.руб."));
}

TEST(LineData, WithoutLastYearsDirectoryTheListComesWithoutAnAnalysis) {
    TestInstallation site;
    addDirectories(site);
    // B234 is the folder of the fourth quarter of 2023, which this installation lacks. The failure
    // is read as a message, and the list is still opened with a note in place of the analysis.
    playForm(site, balanceChange, [](User& user) { user.reads("B234"); });
    EXPECT_EQ(rowsInFile(site.opened.value(0), 4, "Анализ валюты").value(0), "*Анализ не выполнен");
}

TEST(LineData, AnEnterprisesStatementsStandUnderTheirOwnHeadings) {
    TestInstallation site(Variant::Enterprise, {{2015, 4}});
    addDirectories(site);
    // The holding's 3 stands in the third column, which this list does not show, so the holding
    // gets no row. The institute comes before the plant by its department code, though no
    // department headings are printed.
    site.add(BalanceChange, holding, {{"100", {0, 0, 3}}});
    site.add(BalanceChange, plant, {{"100", {0, 2}}});
    site.add(BalanceChange, institute, {{"100", {1}}});
    site.add(InnovationFund, plant, {{"100", {0, 0, 3}}});
    playForm(site, balanceChange);
    playForm(site, innovationFund);

    const QStringList changes = rowsInFile(site.opened.value(0));
    EXPECT_THAT(changes.value(3).toStdString(), HasSubstr("за предыдущий год|*Прирост|"));
    EXPECT_THAT(changes.mid(5), ElementsAre("2.|Институт|#1", "1.1|Завод||#2", "*ВСЕГО||*#1|*#2"));
    EXPECT_THAT(rowsInFile(site.opened.value(1)).join('\n').toStdString(),
                AllOf(HasSubstr("Сальдо"), HasSubstr("Тыс.руб."), HasSubstr("1.1|Завод|||#3"), Not(HasSubstr("алют"))));
}

TEST(LineData, TheMinistrysInnovationFundsArePrintedAsASumAndListed) {
    TestInstallation site;
    addDirectories(site);
    site.add(InnovationFund, plant, {{"100", {1000, 0, 0, 0, 0, 0, 7}}});
    site.add(InnovationFund, institute, {{"100", {500}}});
    playForm(site, innovationFund, [](User& user) {
        EXPECT_THAT(user.sees("Введите сумму").buttons(), IsEmpty());  // the box is confirmed by Enter alone
        // The 9 is replaced by what is typed after the double click, Escape does not close the
        // box, and the letter is refused: 12345 remains and is printed as "12 345".
        user.types("9").doubleClicks().hits(Qt::Key_Escape).types("12x345\n");
        // The opening balance is the sum 1000 + 500 = 1 500. The figure stored seventh is printed
        // under number 6, as it is in the sheet, where it stands in the sixth column. The
        // signature is the holding's fio1.
        EXPECT_THAT(
            readPrintout(user),
            AllOf(Contains("Сальдо на начало года|1|1 500"), Contains("в том числе по договорам НИОКР|6|7"),
                  Contains("Справочно: введенная сумма||12 345"), Contains("Руководитель" + blanks(82) + "Иванов"),
                  Contains("Должностное лицо, ответственное")));
    });
    EXPECT_THAT(rowsInFile(site.opened.value(0)),
                AllOf(Contains("за январь - июнь    2024 г."), Contains("    1. Завод|#1000|||||#7"),
                      Contains("*2. Институт|*#500||||||||*")));
}

TEST(LineData, AFormWithoutAListAndAFailedListLeadBackToTheFormChooser) {
    TestInstallation site;
    addDirectories(site);
    site.add(std::vector<FormSetRow>{{site.workstation.current.period.stamp(), 17, 7, "Седьмая"}});
    playForm(site, "Седьмая", [](User& user) { user.reads("не формируются"); });
    // Without its template the list cannot be made. The message has to name the missing file, and
    // playForm then expects the form chooser again.
    QFile::remove(joinPath(site.workstation.paths.uw(), "str_n.xlt"));
    playForm(site, "Бухгалтерский баланс", [](User& user) { user.presses("Выбрать все").reads("str_n.xlt"); });
}

TEST(FormChooser, AnEmptyFormSetGivesNoForm) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        change.edit(FormSetRow::table, [](dbf::Table& table) {
            // The predicate accepts every row, so the form set exists but is empty. Pressing the
            // button without a current row must give 0 and not a form.
            dbf::deleteRows<FormSetRow>(table, [](const FormSetRow&) { return true; });
        });
    });
    play([&] { EXPECT_EQ(p_form(site.workstation, 6), 0); },
         [](User& user) {
             EXPECT_THAT(user.sees("Выберите форму").rows(), IsEmpty());
             user.presses("Выбрать");
         });
}

TEST(LineChooser, AnEmptyListGivesNoRange) {
    // The button is pressed although there is no row to take, and the result must be empty.
    play([] { EXPECT_FALSE(p_str1({})); }, [](User& user) { user.sees("Выберите строку").presses("Выбрать"); });
}

/// Stores the holding's last year's report anew, so that last year's form 1 holds it after the institute's.
void resaveLastYearsHolding(TestInstallation& site) {
    // The figures are the same as before; what changes is the order of the rows in the table. The
    // current period is set back at the end, because callers go on in 2024/2.
    site.choose({2023, 4});
    site.workstation.commit([](PeriodChange& change) {
        change.replaceRows(Balance, holding,
                           std::array{ReportRow{change.period().stamp(), {}, holding, "300", {1, 100}}});
    });
    site.choose({2024, 2});
}

TEST(BalanceAnalysis, PrintsBothListsAndTheSummary) {
    TestInstallation site(Variant::Ministry, {{2023, 4}, {2024, 2}});
    addTwoYears(site);
    resaveLastYearsHolding(site);
    // The holding is left out of the data, so the first list has last year's 100 for it and no
    // figure of this year. Its totals are 100 + 40 = 140 and 45; those of the second are 3 + 45 =
    // 48 and 40.
    const std::vector fx5 = chosen(site, {plant, institute});
    const std::vector fxx = statementData(site.workstation.read(), fx5, BalanceChange);
    const QStringList firstByKey = {"1.|Холдинг|100|", "2.|Институт|40|45", "ВСЕГО|140|45"};
    const QStringList secondByKey = {"1.1|Завод|3|", "2.|Институт|45|40", "ВСЕГО|48|40"};
    // One table serves all three printing functions, which must therefore have the same signature.
    // They differ in the order of the rows, with the total last in each case, and in the column
    // named in the summary.
    const struct {
        decltype(&strok_izm) print;
        QStringList first, second;
        QString column;
    } cases[] = {
        {strok_izm, firstByKey, secondByKey, "4"},
        {strok_izm_g,
         {firstByKey[1], firstByKey[0], firstByKey[2]},
         {secondByKey[1], secondByKey[0], secondByKey[2]},
         "4"},
        {strok_izm_gn, firstByKey, secondByKey, "3"},
    };

    for (const auto& each : cases) {
        play([&] { each.print(site.workstation, fxx); },
             [&](User& user) {
                 // Each run prints three documents in turn: two lists and a summary. The first
                 // three rows of a list are skipped as its heading.
                 EXPECT_EQ(readPrintout(user).mid(3), each.first);
                 EXPECT_EQ(readPrintout(user).mid(3), each.second);
                 EXPECT_THAT(
                     readPrintout(user),
                     AllOf(Contains("Есть в отч.периоде (справка гр.1), не было в прошлом году|8"),
                           Contains("Валюта по данным отчета за прошлый год (ф1.стр.300 гр." + each.column + ")|143")));
             });
    }
}

}  // namespace
}  // namespace korvint
