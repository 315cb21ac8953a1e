/*
 * Checks the directories of rules and of their terms: what they list, what they print and which
 * rows a save touches. Most tests fill the two tables with setRules or addRules, run a dialog
 * through play and compare the stored rows. The rule window opens the terms of its current rule in
 * a second window, and the two are saved independently. One test skips the dialogs and lays out
 * the report of active rules directly.
 */
#include "directories/ui/rule_directories.h"

#include "directories/rule_lists.h"
#include "platform/files/paths.h"
#include "platform/print/pages.h"
#include "support/printout.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

// Rows stamped now belong to the period in which the dialogs open. Rows stamped stale must stay
// out of the lists and still survive each save.
constexpr Stamp now{"2024", "2"};
constexpr Stamp stale{"2001", "1"};
constexpr Decimal plus = Decimal::whole(1);

// Creates both tables in one commit, also when a list is empty, as the test of the first rule
// needs.
void setRules(TestInstallation& site, const std::vector<RuleHeader>& headers, const std::vector<RuleTerm>& terms) {
    site.workstation.commit([&](PeriodChange& change) {
        change.create(headers);
        change.create(terms);
    });
}

/// Rule 1.12 is repeated, 1.7 is switched off and has no terms, document 9 has no name, and 5.5 has no header.
void addRules(TestInstallation& site) {
    setRules(site,
             {{now, "9", 1, "Без документа", "#"},
              {now, "1", 12, "Баланс", "#"},
              {now, "1", 12, "Повтор", "#"},
              {now, "1", 7, "Выключена"},
              {stale, "1", 1, "Чужая", "#"}},
             {{now, "1", 12, 1, "700", 1, plus, 2},
              {now, "1", 12, 1, "300", 1, plus, 1},
              {now, "5", 5, 2, "010", 1, plus, 1},
              {stale, "1", 12, 3, "200", 1, plus, 1}});
}

// Gives year, document.rule, line and sign in stored order, for example 2024 1.12 300 1.
QStringList storedTerms(const TestInstallation& site) {
    QStringList terms;
    for (const RuleTerm& term : site.workstation.read().rows<RuleTerm>()) {
        terms << QString("%1 %2.%3 %4 %5")
                     .arg(term.stamp.god.text(), term.kdok.text())
                     .arg(term.kod)
                     .arg(term.kstr.text(), term.zn.text());
    }
    return terms;
}

TEST(RuleHeaders, PrintsTheActiveOnesAsTheyStandAndSavesOnlyThePeriods) {
    TestInstallation site;
    addRules(site);
    play([&] { spryv(site.workstation); },
         [](User& user) {
             // Rule 1.7 comes first because the list is ordered by document and number, not as
             // stored.
             EXPECT_EQ(user.sees("2024  январь-июнь     Справочник увязок").currentRow(), "-|1|7|Выключена|||");
             // The added row copies the selected Баланс, including its document and its # sign, so
             // typing a number and a message is enough to make it an active rule.
             user.marks("Повтор").selects("Баланс", "Код сообщения").presses("Добавить строку").types("3\nКопия");
             // The printout already reflects unsaved edits: Повтор is marked and left out, Копия
             // is in. Выключена has no # and document 9 has no name, so neither is printed. Rule 3
             // is sorted ahead of 12.
             EXPECT_THAT(readPrintout(user.presses("Печать")),
                         ElementsAre("Справочник увязок", "2024 январь-июнь", "Код документа|Код сообщения|Сообщение",
                                     "Форма 1. Бухгалтерский баланс", "1|3|Копия", "1|12|Баланс", "Всего увязок: 2"));
             user.presses("Выход").answers("сохранить изменения?", "Да");
         });
    QStringList messages;
    for (const RuleHeader& rule : site.workstation.read().rows<RuleHeader>()) messages << rule.soob;
    // The stale rule is untouched and now stands first, followed by the rewritten rows of the
    // period with the new one last.
    EXPECT_THAT(messages, ElementsAre("Чужая", "Выключена", "Баланс", "Без документа", "Копия"));
    EXPECT_EQ(storedTerms(site).size(), 4);
}

TEST(RuleTerms, OfOneRuleAreSavedApartFromItsHeaderAndTheOthers) {
    TestInstallation site;
    addRules(site);
    play([&] { spryv(site.workstation); },
         [](User& user) {
             user.selects("Баланс", "Знак").types(">").presses("Код").sees("Строки кода увязки Баланс");
             EXPECT_THAT(user.rows(), ElementsAre("-|1|300|1|1|1|", "-|1|700|1|1|2|"));
             // Answering no drops the mark on 300, so that term is there again when the window is
             // reopened.
             user.marks("300").presses("Выход").answers("сохранить изменения?", "Нет");
             user.presses("Код").selects("700", "Знак").types("-0,5").presses("Сохранить").presses("Выход");
             // The terms were saved in their own window, so refusing here loses only the > typed
             // into the header.
             user.presses("Выход").answers("сохранить изменения?", "Нет");
         });
    // Only the terms of 1.12 in the current period are rewritten, and they move to the end. The
    // 2001 term has the same rule number but another stamp and stays. The typed -0,5 is stored as
    // -0.5.
    EXPECT_THAT(storedTerms(site),
                ElementsAre("2024 5.5 010 1", "2001 1.12 200 1", "2024 1.12 300 1", "2024 1.12 700 -0.5"));
    EXPECT_EQ(site.workstation.read().rows<RuleHeader>()[1].zn, "#");
}

TEST(RuleTerms, TheFirstRuleNeedsNoRowToCopy) {
    TestInstallation site(Variant::Enterprise);
    setRules(site, {}, {});
    play([&] { spryv(site.workstation); },
         [](User& user) {
             // With no rule yet, the first Код opens nothing. The document keeps one character and
             // the number three, so 12 and 45678 become 1 and 456. The second Код works on the
             // rule before it is saved.
             user.presses("Код").presses("Добавить строку").types("12\n45678\nПервая").presses("Код");
             user.presses("Добавить строку").types("1\n300\n1\n1").presses("Сохранить").presses("Выход");
             user.presses("Сохранить").presses("Выход");
         });
    EXPECT_THAT(storedTerms(site), ElementsAre("2024 1.456 300 1"));
    EXPECT_EQ(site.workstation.read().rows<RuleHeader>().at(0).stamp, now);
}

TEST(RuleTerms, TheWholeListShowsEachOnceAndDropsThoseWithoutAHeader) {
    TestInstallation site;
    addRules(site);
    play([&] { spryvkod(site.workstation); },
         [](User& user) {
             // Two headers share 1.12, yet each term appears once. The term of 5.5 has no header
             // and is not listed.
             EXPECT_THAT(user.rows(), ElementsAre("-|1|12|1|300|1|1|1|", "-|1|12|1|700|1|1|2|"));
             EXPECT_THAT(user.buttons(), Contains("[Печать]"));
             user.selects("700", "№увязки").presses("Добавить строку").types("7\n");
             EXPECT_EQ(user.texts(), "Баланс");
             user.presses("Выход").answers("сохранить изменения?", "Да");
         });
    // Saving removes the hidden term of 5.5 for good but keeps the 2001 one. The new row is a copy
    // of 700 moved to rule 7, which is switched off but does have a header.
    EXPECT_THAT(storedTerms(site),
                ElementsAre("2001 1.12 200 1", "2024 1.12 300 1", "2024 1.12 700 1", "2024 1.7 700 1"));
}

TEST(RuleTerms, TheirLayoutFitsTheListOfActiveRules) {
    TestInstallation site;
    addRules(site);
    const PeriodTables tables = site.workstation.read();
    print::Report report = activeRules(listRuleHeaders(tables), tables.rows<RuleDocument>());
    // The report is built without a dialog here, so the test supplies the heading variables
    // itself.
    report.variables = {{"r_zag", QString("Заголовок")}, {"period", QString()}};
    const print::Layout layout = print::readLayout(joinPath(site.workstation.paths.ur(), "ryv1k.rep"));
    EXPECT_THAT(linesOf(print::paginate(layout, report).sheets[0]), Contains("Форма 1|1.12|Баланс"));
}

TEST(RuleView, TheLowerListFollowsTheUpper) {
    TestInstallation site;
    addRules(site);
    play([&] { spryvkod1(site.workstation); },
         [](User& user) {
             // The upper list opens on 1.7, which has no terms.
             EXPECT_THAT(user.types("\t").rows(), IsEmpty());
             // Down moves to 1.12 and the lower list follows. The 9 and Delete must change nothing
             // there, and leaving asks no question.
             user.hits(Qt::Key_Backtab).hits(Qt::Key_Down).types("\t9").hits(Qt::Key_Delete);
             EXPECT_THAT(user.rows(), ElementsAre("1|300|1|1|1|", "1|700|1|1|2|"));
             user.presses("Выход");
         });
}

}  // namespace
}  // namespace korvint
