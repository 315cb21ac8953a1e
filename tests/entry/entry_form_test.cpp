/*
 * Tests the report form from typing to storage: moving between cells and pages, totals, the
 * question on leaving, comparison with member organizations, and export to documents.
 * EntrySite.work opens the form from the chooser and expects each script to end back in the
 * chooser. Expected figures are in stored order, which for the balance of some periods is the
 * reverse of the order on screen. Several tests compare all files before and after to prove that
 * nothing was written.
 */
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtestkeyboard.h>

#include "entry_site.h"
#include "platform/files/paths.h"
#include "support/documents.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

using enum Form;
using enum EntryMode;

// Asked on leaving when there is something unsaved. A script that leaves without answering it
// thereby checks that it was not asked.
constexpr auto question = "Вы желаете сохранить изменения?";

/// Unlike `User::hits`, this goes through the window's shortcuts.
User& shortcut(User& user, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return user.does([&] { QTest::keyClick(user.window().focusWidget(), key, modifiers); });
}

TEST(EntryForm, AWholeReportIsTypedWithoutTheMouse) {
    EntrySite site;
    site.work(Entry, "Завод", [](User& user) {
        user.sees("2024  январь-июнь        2.             Завод тыс.руб.").types("1200\n-34\n5").hits(Qt::Key_Down);
        EXPECT_EQ(user.rows()[0], "Основные средства|110|1 200|-34");
        // F9 totals the current line from the lines above it: 1200 + 5 = 1205, and -34 with
        // nothing to add.
        shortcut(user.selects("190"), Qt::Key_F9);
        EXPECT_EQ(user.currentRow(), "ИТОГО по разделу I|190|1 205|-34");

        shortcut(user, Qt::Key_Tab, Qt::ControlModifier).types("7");
        // On this page the total runs across the line: 1 and 2 give the 3 stored as the eighth
        // figure.
        shortcut(user, Qt::Key_Tab, Qt::ControlModifier).types("1\n2");
        shortcut(user, Qt::Key_F9);
        // Enter passes over the first cell, so 9 becomes the second figure. It is still being
        // typed when Ctrl+S comes, and the save must include it.
        shortcut(user, Qt::Key_Tab, Qt::ControlModifier).types("\n9");
        shortcut(user, Qt::Key_S, Qt::ControlModifier).presses("Выход");
    });
    // The first column on screen is the second stored figure: 1200 and -34 are kept as -34, 1200.
    EXPECT_EQ(site.stored(Balance, site.plant), (Figures{{"110", {-34, 1200}}, {"120", {0, 5}}, {"190", {-34, 1205}}}));
    EXPECT_EQ(site.stored(ProfitLoss, site.plant), (Figures{{"010", {7}}}));
    EXPECT_EQ(site.stored(Equity, site.plant), (Figures{{"010", {1, 2, 0, 0, 0, 0, 0, 3}}}));
    EXPECT_EQ(site.stored(CashFlow, site.plant), (Figures{{"020", {0, 9}}}));
}

TEST(EntryForm, LongLineNamesWrapOnAPageThatIsOpenedLater) {
    EntrySite site;
    site.work(Entry, "Завод", [](User& user) {
        const auto& pages = *user.opensPage("Форма 3").selects("053").window().findChild<QTabWidget*>();
        // The cast relies on the pages of the tab widget being table views themselves.
        const auto& lines = static_cast<const QTableView&>(*pages.currentWidget());
        EXPECT_GT(lines.rowHeight(lines.currentIndex().row()), 2 * lines.fontMetrics().height());
        user.presses("Выход");
    });
}

TEST(EntryForm, AsksOnLeavingOnlyAfterAChangeOrAComputedTotal) {
    EntrySite site;
    site.add(Balance, site.plant, {{"131", {4}}});
    const auto before = filesUnder(site.root());
    site.work(Entry, "Завод", [](User& user) {
        user.presses("Итог по строке").reads("Для строки 110 итог не расчитывается").presses("Выход");
        // The form was just left, so this Enter reopens it from the chooser and the 5 goes into
        // its first cell.
        user.types("\n5").presses("Выход").answers(question, "Нет");
    });
    site.work(View, "Завод",
              [](User& user) { user.selects("131").types("5\n").hits(Qt::Key_Delete).presses("Выход"); });
    EXPECT_EQ(filesUnder(site.root()), before);

    site.work(Entry, "Завод", [](User& user) {
        user.selects("130").presses("Итог по строке").presses("Выход").answers(question, "Да");
    });
    EXPECT_EQ(site.stored(Balance, site.plant), (Figures{{"130", {4}}, {"131", {4}}}));
}

TEST(EntryForm, AFailedSaveChangesNothingAndKeepsWhatWasTyped) {
    EntrySite site;
    const auto before = filesUnder(site.root());
    site.work(Entry, "Завод", [&](User& user) {
        user.types("5").opensPage("Форма 4").types("6");
        // Makes a file operation fail during the save. Two forms have changes by then, so a
        // partial write would show up in the file comparison.
        site.files.failAt(9);
        user.presses("Выход").answers(question, "Да").sees("Ошибка").reads("f02501");
        EXPECT_EQ(filesUnder(site.root()), before);
        // The form is still open with both entries, so a second attempt stores them without
        // retyping.
        user.presses("Выход").answers(question, "Да");
    });
    EXPECT_EQ(site.stored(Balance, site.plant), (Figures{{"110", {0, 5}}}));
    EXPECT_EQ(site.stored(CashFlow, site.plant), (Figures{{"020", {6}}}));
}

TEST(EntryForm, ComparesAConsolidatedReportWithItsMembers) {
    EntrySite site;
    site.add(Balance, site.first, {{"120", {1, 2000}}});
    site.work(Entry, "Холдинг", [&](User& user) {
        user.presses("Инф. по строке вх.").reads("ПО ВХОДЯЩИМ ИНФОРМАЦИИ НЕТ по выбранной строке");
        user.hits(Qt::Key_Down).presses("Инф. по строке вх.").sees("ф.1 стр. 120");
        EXPECT_THAT(user.rows(), ElementsAre("2 000|1|Первый"));
        user.presses("Выход").types("2000").presses("Отклонения свода").sees("(формы 1-4)");
        // A deviation is the holding's figure less the sum of its members: 2000 - 2000 is left
        // blank and 0 - 1 gives -1.
        EXPECT_THAT(user.rows(), ElementsAre("ф.1|120||-1||||||"));

        // With this value the comparison first shows a message about the control sum, with the
        // phone number from the settings, and then still gives its result.
        site.workstation.current.formSet.r_sumcheck = 7;
        site.workstation.settings.supportPhone = "12-34";
        user.presses("Выход").types("\n1").presses("Отклонения свода").reads("контрольную сумму,позвоните 12-34");
        user.reads("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ").presses("Выход").answers(question, "Нет");
    });
}

TEST(EntryForm, SendsAllFourFormsToExcel) {
    EntrySite site({2024, 2});
    site.add(CashFlow, site.plant, {{"021", {1234, 5}}});
    site.work(View, "Завод", [](User& user) { user.presses("Пересылка в Excel").presses("Выход"); });
    // The balance page is the one on show, yet the workbook has a sheet for form 4 too. If no file
    // was opened, value(0) gives an empty path instead of reading out of bounds.
    const QStringList rows = rowsInFile(site.opened.value(0), 1, "Форма 4");
    EXPECT_THAT(rows, AllOf(Contains("Организация|Завод"), Contains("Единица измерения|тыс.руб.")));
    EXPECT_EQ(rows.filter("|021|1 234|5").size(), 1);
}

TEST(EntryForm, From2008HasFivePagesAndBeginsWithTheStartOfTheYear) {
    EntrySite site({2010, 4});
    site.work(Entry, "Холдинг", [](User& user) {
        user.selects("101").types("10\n20\n3").selects("110").presses("Итог");
        user.opensPage("Форма 5").selects("011", "Графа 6").types("4").presses("Отклонения свода").sees("(формы 1-5)");
        // The members have no figures, so whatever the holding has appears as a deviation, its
        // total included.
        EXPECT_THAT(user.rows(), ElementsAre("ф.1|101|10|20||", "ф.1|102|3|||", "ф.1|110|7|20||", "ф.5|011||||4"));
        user.presses("Выход").presses("Выход").answers(question, "Да");
    });
    EXPECT_EQ(site.stored(Balance, site.holding), (Figures{{"101", {10, 20}}, {"102", {3}}, {"110", {7, 20}}}));
    // Графа 6 is the fourth stored figure, so three zeros come before the 4.
    EXPECT_EQ(site.stored(Appendix, site.holding), (Figures{{"011", {0, 0, 0, 4}}}));
}

TEST(EntryForm, From2008GoesOnWithTheOrganizationAfterTheMinistrysForm) {
    EntrySite site({2010, 4});
    site.add(Appendix, site.plant, {{"072", {5}}});
    site.work(View, "Завод", [](User& user) {
        EXPECT_EQ(user.window().windowTitle(), "2010  год" + blanks(16) + "2." + blanks(13) + "Завод");
        // The blank is made first, so that its header would show up in the Word document if it
        // were left in place.
        user.presses("Бланк ф.6").opensPage("Форма 5").presses("Пересылка в Word").presses("Выход");
    });
    ASSERT_EQ(site.opened.size(), 2);
    EXPECT_THAT(documentLines(readFile(site.opened[0])),
                AllOf(Contains("Приложение 6"), Contains("Организация|*ОРБЕЛЛ")));
    EXPECT_THAT(documentLines(readFile(site.opened[1])),
                AllOf(Contains("Организация|*Завод"), Contains("ценные бумаги|072|5|-")));
}

TEST(EntryForm, ALineThatCannotBeStoredCannotBeTyped) {
    EntrySite site;
    // The code begins with a blank. The line is shown with its stored 7 but takes no input.
    site.add(std::vector{Line{site.workstation.current.period.stamp(), "1 ", "000", " 15", "Без кода"}});
    site.add(Balance, site.plant, {{" 15", {7}}});
    site.work(Entry, "Завод", [](User& user) {
        user.types("5").hits(Qt::Key_Delete).types("\n1200\n");
        EXPECT_THAT(user.rows(), AllOf(Contains("Без кода| 15||7"), Contains("Основные средства|110|1 200|")));
        user.presses("Сохранить").presses("Выход");
    });
    // The save leaves the figure of the locked line as it was.
    EXPECT_EQ(site.stored(Balance, site.plant), (Figures{{" 15", {7}}, {"110", {0, 1200}}}));
}

TEST(EntryForm, Before2008ALineThatIsStruckOutIsNotSaved) {
    EntrySite site({2007, 4});
    site.add(Balance, site.plant, {{"110", {1}}, {"120", {2}}});
    // Striking out a line counts as a change, so leaving asks, and saving then removes the stored
    // figures of 110.
    site.work(Entry, "Завод", [](User& user) { user.marks("110").presses("Выход").answers(question, "Да"); });
    EXPECT_EQ(site.stored(Balance, site.plant), (Figures{{"120", {2}}}));
}

}  // namespace
}  // namespace korvint
