/*
 * Plays a user who works in the entry window, its two statements, the breakdown of the fund by
 * member, and the choosers, then compares the stored rows. EntrySite supplies the organizations
 * and opens the window for the one named; the script then presses, types and answers in the order
 * in which windows and questions appear. Every window that a script opens must also be left by it,
 * so the number of presses on "Выход" is part of what is checked.
 */
#include "entry/statements.h"

#include <QTableView>

#include "entry/ui/statement_choosers.h"
#include "entry_site.h"

namespace korvint {
namespace {

using enum Form;
using enum EntryMode;

constexpr auto question = "Вы желаете сохранить изменения?";
// Shown after a breakdown is saved; a script has to take this message before it can press anything
// else.
constexpr auto reminder = "Проверьте увязки,остатки по вход.предпритиям";

// A report drops lines of zeros, but a statement saved untouched still stores its row 100. After
// that save, leaving asks nothing. Enter moves to the next cell, so "1\n\n3" gives 1, 0, 3. The 9
// is refused with "Нет", and the last press leaves the report without another question.
TEST(Statement, IsSavedEvenAsZerosAndAsksOnlyAboutItsOwnChanges) {
    EntrySite site;
    site.work(Entry, "Холдинг", [&](User& user) {
        EXPECT_THAT(user.presses("Изменение валюты").rows(), ElementsAre("0|||||||||||"));
        user.presses("Сохранить").presses("Выход");
        EXPECT_EQ(site.stored(BalanceChange, site.holding), (Figures{{"100", {}}}));
        user.presses("Изменение валюты").types("1\n\n3").presses("Выход").answers(question, "Да");
        user.presses("Изменение валюты").types("9").presses("Выход").answers(question, "Нет").presses("Выход");
    });
    EXPECT_THAT(site.workstation.read().report(BalanceChange).rows(),
                ElementsAre(ReportRow{{"2024", "2"}, "s", site.holding, "100", {1, 0, 3}}));
}

// Amounts 6, 10, 11 and 12 have no visible column. Five presses of Enter therefore lead from
// amount 1 to the sixth visible cell, which is amount 7, and the 70 must land there while the
// hidden amounts come back from the save unchanged.
TEST(Statement, OfTheFundKeepsItsHiddenAmounts) {
    EntrySite site;
    site.add(InnovationFund, site.first, {{"100", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}});
    site.work(Entry, "Первый", [](User& user) {
        EXPECT_THAT(user.presses("Инновац.фонд").rows(), ElementsAre("1|2|3|4|5|7|8|9"));
        QStringList hidden;
        // The column number stands after the last comma of a heading, so the hidden columns are
        // named by what the model says, not by their position.
        for (int column = 0; column < user.grid().model()->columnCount(); ++column) {
            const QString heading = user.grid().model()->headerData(column, Qt::Horizontal).toString();
            if (user.grid().isColumnHidden(column)) hidden << heading.section(',', -1);
        }
        EXPECT_THAT(hidden, ElementsAre(" гр.6", " гр.10", " гр.11", " гр.12"));
        EXPECT_THAT(user.buttons(), ElementsAre("Сохранить", "Выход"));
        user.types("\n\n\n\n\n70").presses("Сохранить").presses("Выход").presses("Выход");
    });
    EXPECT_EQ(site.stored(InnovationFund, site.first), (Figures{{"100", {1, 2, 3, 4, 5, 6, 70, 8, 9, 10, 11, 12}}}));
}

TEST(FundBreakdown, TotalsTheMembersAndHandsTheHeadsRowToTheStatement) {
    EntrySite site;
    Organization school = organization({"1", " 3"}, "Школа");
    // Puts the school in group 10, which keeps it out of the breakdown: its 500 must neither be
    // listed nor counted in the total, and must stay stored.
    school.probed = 10;
    site.add({school});
    site.add(InnovationFund, school.key, {{"100", {500}}});
    site.add(InnovationFund, site.first, {{"100", {1, 0, 0, 0, 0, 6}}});
    site.work(Entry, "Холдинг", [](User& user) {
        user.presses("Инновац.фонд").presses("Входящие").presses("Итог");
        EXPECT_THAT(user.rows(), ElementsAre("Холдинг (свод.)|1|||||||", "Первый|1|||||||", "Второй||||||||"));
        // The total was worked out but not saved, so the statement is still empty after the
        // breakdown is left.
        EXPECT_THAT(user.presses("Выход").rows(), ElementsAre("|||||||"));

        // The typed 999 999 999 999 and the 1 of the first member make a total one digit too long,
        // which is refused. With 20 instead, the total is 21, and after the save it replaces the 9
        // typed into the statement.
        user.types("9").presses("Входящие").selects("Второй").types("999999999999");
        user.presses("Итог").reads("Итог по входящим (1 000 000 000 000) не помещается");
        user.types("20").presses("Итог").presses("Сохранить").reads(reminder);
        EXPECT_THAT(user.presses("Выход").rows(), ElementsAre("21|||||||"));
        user.presses("Выход");

        // A figure typed in the breakdown makes the statement ask on leaving, and "Нет" drops it,
        // so the head keeps 21. The sixth amount of that row shows that hidden amounts are
        // totalled too.
        user.presses("Инновац.фонд").presses("Входящие").types("5").presses("Выход");
        user.presses("Выход").answers(question, "Нет").presses("Выход");
    });
    EXPECT_THAT(site.workstation.read().report(InnovationFund).rows(site.holding),
                ElementsAre(ReportRow{{"2024", "2"}, {}, site.holding, "100", {21, 0, 0, 0, 0, 6}}));
    EXPECT_EQ(site.stored(InnovationFund, site.second), (Figures{{"100", {20}}}));
    EXPECT_EQ(site.stored(InnovationFund, school.key), (Figures{{"100", {500}}}));
}

// The head is itself in group 10 and has no row in the breakdown, so the 4 goes to its first
// member. The statement keeps its 9 as an unsaved change and still asks about it.
TEST(FundBreakdown, WithoutTheHeadLeavesTheStatementAloneAndWithOneMemberDoesNotOpen) {
    EntrySite site;
    std::vector rows = {organization({"3"}, "Фонд"), organization({"3", " 1"}, "А"), organization({"3", " 2"}, "Б"),
                        organization({"3", " 3"}, "В"), organization({"2", " 1"}, "Филиал")};
    rows[0].probed = 10;
    site.add(rows);
    site.work(Entry, "Фонд", [](User& user) {
        user.presses("Инновац.фонд").types("9").presses("Входящие").types("4").presses("Итог").presses("Сохранить");
        user.reads(reminder).presses("Выход").presses("Выход").answers(question, "Да").presses("Выход");
    });
    EXPECT_EQ(site.stored(InnovationFund, {"3"}), (Figures{{"100", {9}}}));
    EXPECT_EQ(site.stored(InnovationFund, {"3", " 1"}), (Figures{{"100", {4}}}));

    // With a single member the button opens nothing: two presses on "Выход" are enough, one for
    // the statement and one for the window.
    site.work(Entry, "Завод",
              [](User& user) { user.presses("Инновац.фонд").presses("Входящие").presses("Выход").presses("Выход"); });
}

TEST(StatementChooser, OpensTheStatementsAndEndsOnAnyOtherRow) {
    EntrySite site;
    site.add<FormSetRow>({{site.workstation.current.period.stamp(), 7, 0, "Скрытая"}});
    play([&] { vvspr(site.workstation, View); },
         [](User& user) {
             EXPECT_EQ(user.sees("Выберите справку").rows().size(), 6);
             EXPECT_THAT(user.types("\n").rows(), ElementsAre("0|||||||||||"));
             EXPECT_THAT(user.buttons(), ElementsAre("Пересылка в Word", "Выход"));
             user.presses("Выход").hits(Qt::Key_Down).presses("Показать данные");
             EXPECT_THAT(user.rows(), ElementsAre("|||||||"));
             // Picking a row that is no statement closes the chooser, so the script ends without
             // "Выход".
             user.presses("Выход").selects("Бухгалтерский баланс").doubleClicks();
         });
}

TEST(FormList, MarksOrganizationsAndNamesThePickedForm) {
    EntrySite site;
    play([&] { EXPECT_EQ(vvform(site.workstation), "Отчет о прибылях и убытках"); },
         [](User& user) {
             // The plus marks the organization asked for, the minus the others. Tab then moves to
             // the list of forms, where one step down picks the second form, whose name vvform
             // returns.
             EXPECT_THAT(user.marks("Второй").rows(),
                         ElementsAre("-|Холдинг (свод.)", "-|Первый", "+|Второй", "-|Завод"));
             user.types("\t").hits(Qt::Key_Down).presses("Показать данные");
         });
}

}  // namespace
}  // namespace korvint
