/*
 * Runs the link check and the screens for its stored results against scripted user input.
 * controlnew evaluates organizations, replaces their Mismatch rows and reports by messages and a
 * printout, while neyvall, neyvallizm and neyvallizmyd work on rows that are already stored. Each
 * play call pairs one of these with the steps of a user, which have to follow the order in which
 * the windows appear. What was printed is compared as text, and storedIn reads back what the run
 * left in the tables.
 */
#include "entry/ui/link_check.h"

#include <QLineEdit>
#include <QPushButton>

#include "entry/ui/mismatch_selection.h"
#include "entry/ui/mismatch_views.h"
#include "entry_site.h"
#include "support/printout.h"

namespace korvint {
namespace {

constexpr OrgKey head{"1"};
// The second part of a key is two characters wide, hence the leading space; in head it is blank,
// and storedIn shows that key as "1/".
constexpr OrgKey member{"1", " 2"};

/// "nopr/noprv kdok-kod" of each stored row.
QStringList storedIn(const TestInstallation& site) {
    QStringList rows;
    // Rows are listed in table order without sorting, and the expectations below depend on that
    // order.
    for (const Mismatch& row : site.workstation.read().rows<Mismatch>()) {
        rows << QString("%1/%2 %3-%4")
                    .arg(row.key.nopr.text(), row.key.noprv.text().trimmed(), row.kdok.text())
                    .arg(row.kod);
    }
    return rows;
}

/// "kdok-kod" of each mismatch in a printout with the codes.
QStringList printedCodes(User& user) {
    QStringList codes;
    for (const QString& line : readPrintout(user)) {
        // The line of a finding starts with its one-character document code, which puts the first
        // bar at index 1; other lines are passed over. From "2|7|..." the first two sections
        // remain and become "2-7".
        if (line.indexOf('|') == 1) codes << line.section('|', 0, 1).replace('|', '-');
    }
    return codes;
}

/// The rows of the table without its headings.
QStringList printedRows(User& user, const QString& title) {
    const QStringList lines = readPrintout(user);
    EXPECT_EQ(lines.value(0), title);
    // Takes off three lines at the top and one at the bottom: ten lines leave the six in between,
    // four leave none.
    return lines.mid(3, lines.size() - 4);
}

// Shared ground of the tests: two organizations in the fourth quarter of 2024, of which just the
// head has figures for the year before. A derived fixture passes another variant.
class LinkCheck : public testing::Test {
protected:
    explicit LinkCheck(Variant variant = Variant::Ministry) : site(variant, {{2023, 4}, {2024, 4}}) {
        site.choose({2023, 4});
        // These empty lines are enough to count as last year's data for the head. The member gets
        // none, so a check of it yields the notices 0-14 and 0-16.
        site.add(Form::Balance, head, {{"410", {}}});
        site.add(Form::ProfitLoss, head, {{"010", {}}});
        // The later period has to be chosen again here: the organizations and everything the tests
        // add go to the period that is current.
        site.choose({2024, 4});
        site.add(fx5);
    }

    TestInstallation site;
    std::vector<Organization> fx5 = {organization(head, "Завод"), organization(member, "Цех")};
};

TEST_F(LinkCheck, EntryChecksWhatIsTypedAndReplacesOnlyThatOrganizationsRows) {
    // One old row for each organization. Checking the head must remove its 0-999 and leave the
    // member's 2-1 in place.
    site.add<Mismatch>({{{}, head, "0", 999}, {{}, member, "2", 1}});
    std::vector cursors = {formCursor(site.workstation.read(), Form::Balance, head)};
    // Changed in the cursor alone and not stored, so the finding 0 - 1 500 = -1 500 can come just
    // from what was passed in.
    std::ranges::find(cursors[0].lines, LineCode("131"), &Line::kstr)->amounts[sumk] = 1500;

    play([&] { controlnew(site.workstation, fx5[0], cursors); },
         [](User& user) {
             // No balance mismatch was found, so a message says so first; the link mismatches
             // follow as a printout after Enter.
             EXPECT_THAT(user.sees("2024  январь-декабрь  Завод").texts(),
                         HasSubstr("НЕСООТВЕТСТВИЯ ОСТАТКОВ НЕ НАЙДЕНЫ"));
             user.types("\n");
             EXPECT_THAT(printedRows(user, "НЕСООТВЕТСТВИЯ УВЯЗОК"),
                         ElementsAre("1.  Завод", "Бухгалтерский баланс",
                                     "Ф.1 гр.3: стр.130 не равна стр.131 + 132 + 133|0|1 500|-1 500"));
         });
    EXPECT_THAT(storedIn(site), ElementsAre("1/2 2-1", "1/ 1-1"));
    EXPECT_EQ(site.workstation.read().rows<Mismatch>().back().stamp, (Stamp{"2024", "4"}));
}

TEST_F(LinkCheck, PublicationWarnsOfMissingDataAndNamesEachKindThatWasNotFound) {
    // The notices belong to document 0 and count as balance mismatches, so the one message that
    // appears is about links. The printout that follows lists the notices all the same.
    play([&] { controlnew(site.workstation, fx5, CheckMode::Publication); },
         [](User& user) {
             user.reads("Обратите внимание! Не найдены данные для сверки1      2 Цех");
             EXPECT_EQ(user.texts(), "НЕУВЯЗКИ НЕ НАЙДЕНЫ");
             EXPECT_THAT(printedRows(user.presses("Выход"), "НЕСООТВЕТСТВИЯ УВЯЗОК"),
                         Contains("Не найдены данные годового отчета за прошлый год|0|0|0"));
         });
    EXPECT_THAT(storedIn(site), ElementsAre("1/2 0-14", "1/2 0-16"));

    // With the head alone neither kind turns up: two messages come one after the other, and then a
    // printout without rows.
    play([&] { controlnew(site.workstation, std::span(fx5).first(1), CheckMode::Publication); },
         [](User& user) {
             EXPECT_THAT(user.texts(), HasSubstr("ОСТАТКОВ"));
             EXPECT_THAT(user.presses("Выход").texts(), HasSubstr("НЕУВЯЗКИ"));
             EXPECT_THAT(printedRows(user.presses("Выход"), "НЕСООТВЕТСТВИЯ УВЯЗОК"), IsEmpty());
         });
}

// The check sees the typed 5 before it is saved. The user then declines to save, yet the view form
// still shows the finding, because the check stored its mismatches on its own.
TEST(LinkCheckOfTheEntryForm, SeesUnsavedAmountsAndTheViewFormShowsItsResult) {
    EntrySite site;
    const auto finding = Contains("Ф.1 гр.3: стр.130 не равна стр.131 + 132 + 133|0|5|-5");
    site.work(EntryMode::Entry, "Завод", [&](User& user) {
        user.selects("131").types("5").presses("Контроль остатков, ув.").reads("Не найдены данные для сверки");
        EXPECT_THAT(readPrintout(user), finding);
        user.presses("Выход").answers("сохранить изменения", "Нет");
    });
    site.work(EntryMode::View, "Завод", [&](User& user) {
        EXPECT_THAT(readPrintout(user.presses("Показ.неувязки").reads("Не контроль увязок")), finding);
        user.presses("Выход");
    });
}

class LinkCheckAtAnEnterprise : public LinkCheck {
protected:
    LinkCheckAtAnEnterprise() : LinkCheck(Variant::Enterprise) {}
};

TEST_F(LinkCheckAtAnEnterprise, EntryChecksEveryonesStatementAndDoesNotWarn) {
    fx5[1].prvh = false;
    site.add(Form::BalanceChange, member, {{"100", {5}}});
    // readPrintout is the whole script here, so a warning window ahead of the printout would break
    // the test.
    play([&] { controlnew(site.workstation, fx5[1], {}); }, readPrintout);
    EXPECT_THAT(storedIn(site), ElementsAre("1/2 7-3", "1/2 0-14", "1/2 0-16"));

    play([&] { controlnew(site.workstation, fx5, CheckMode::LinksOnly); },
         [](User& user) {
             EXPECT_EQ(user.texts(), "НЕУВЯЗКИ НЕ НАЙДЕНЫ");
             readPrintout(user.presses("Выход"));
         });
    // The run over links alone clears the rows of both kinds, including the two notices, which it
    // does not look for itself.
    EXPECT_THAT(storedIn(site), IsEmpty());
}

TEST_F(LinkCheck, TheViewsPrintWhatIsStoredOrSayThatThereIsNothing) {
    // The second row belongs to a key that no organization has. It is neither printed nor counted,
    // which is why the view goes on to say that there are no link mismatches.
    site.add<Mismatch>({{{}, head, "0", 14}, {{}, {"gone"}, "1", 1}});
    play([&] { neyvall(site.workstation, std::nullopt); },
         [](User& user) {
             EXPECT_EQ(printedRows(user, "НЕСООТВЕТСТВИЯ ОСТАТКОВ").size(), 3);
             user.reads("Сообщений по несоответствию увязок нет");
         });
    play([&] { neyvall(site.workstation, member); },
         [](User& user) { user.reads("Не контроль увязок").reads("увязок нет"); });

    // Decimals count in thousandths, so 1500 is printed as 1,5. The notice 0-14 from above is
    // still stored and appears in the same printout.
    site.add<Mismatch>({{{}, head, "9", 1, {}, {1500}}});
    play([&] { neyvall(site.workstation, head); },
         [](User& user) {
             EXPECT_THAT(
                 printedRows(user.reads("Не контроль увязок"), "НЕСООТВЕТСТВИЯ УВЯЗОК"),
                 AllOf(Contains("Не найдены данные годового отчета за прошлый год|0|0|0"), Contains("|1,5|0|0")));
         });
}

class MismatchChoice : public LinkCheck {
protected:
    MismatchChoice() {
        // Deliberately out of order: the printouts list the head before the member and the codes
        // ascending, while storedIn keeps this order.
        site.add<Mismatch>({{{}, member, "2", 12},
                            {{}, head, "8", 1},
                            {{}, head, "7", 80},
                            {{}, head, "2", 30},
                            {{}, head, "2", 7},
                            {{}, head, "0", 900},
                            {{}, head, "0", 14}});
    }

    /// Presses the "Удалить" that stands beside the selection's button.
    static User& deletes(User& user, const QString& selection) {
        // The delete buttons all carry the same text, so the right one is found by position, as
        // the next in findChildren after the button of the selection.
        const QList buttons = user.window().findChildren<QPushButton*>();
        QPushButton* beside = *(std::ranges::find(buttons, selection, &QPushButton::text) + 1);
        return user.does([=] { beside->click(); });
    }
};

TEST_F(MismatchChoice, EachButtonPrintsItsRowsAndResetsTheCodesThatItDidNotUse) {
    play([&] { neyvallizm(site.workstation); },
         [](User& user) {
             EXPECT_THAT(printedCodes(user.presses("По справке об изменени валюты")), ElementsAre("0-900", "8-1"));
             // Fills document 2, link 7 and last link 12. The range takes in 7 and 12 but not 30.
             user.types("2\n7\n12");
             EXPECT_THAT(printedCodes(user.presses("По коду документа и диапозону увязок")),
                         ElementsAre("2-7", "2-12"));
             EXPECT_THAT(printedCodes(user.presses("По коду документа и коду увязки")), ElementsAre("2-7"));
             // The button before it had no use for the end of the range and reset it, so the range
             // now runs from 7 to 0 and matches nothing.
             EXPECT_THAT(printedCodes(user.presses("По коду документа и диапозону увязок")), IsEmpty());
             EXPECT_THAT(printedCodes(user.presses("По коду документа ")), ElementsAre("2-7", "2-30", "2-12"));
             EXPECT_EQ(user.field("Код увязки").text(), "0");
             EXPECT_THAT(user.buttons(), Not(Contains("Удалить")));
             user.presses("Выход");
         });
}

TEST_F(MismatchChoice, DeletionTakesTheSelectionAfterAYes) {
    play([&] { neyvallizmyd(site.workstation); },
         [&](User& user) {
             // After a "no" everything must still be there; the later printouts would show a loss.
             deletes(user, "Все неувязки (не остатки)").answers("удалить все неувязки?", "Нет");
             deletes(user, "По справке об изменени валюты").answers("по справке об изм. вал.баланса ?", "Да");
             EXPECT_THAT(printedCodes(user.presses("Все неувязки (не остатки)")), ElementsAre("2-7", "2-30", "2-12"));

             // The range 13 to 30 takes 2-30 and spares 2-7 and 2-12. By now 7-80 is gone too,
             // although the currency selection does not list it when printing.
             user.fills("Код документа", "2").fills("Код увязки", "13").fills("Последний код диапазона", "30");
             deletes(user, "По коду документа и диапозону увязок").answers("кодов увязок 2  13  30 ?", "Да");
             EXPECT_THAT(storedIn(site), ElementsAre("1/2 2-12", "1/ 2-7", "1/ 0-14"));

             // The key has to match in both parts: the member's 2-12 goes, while the rows of the
             // head, which shares the first number, stay.
             user.fills("№ организации", "1").fills("№ входящей организации", "2");
             deletes(user, "По организации").answers("по организации1      2 ?", "Да");
             EXPECT_THAT(storedIn(site), ElementsAre("1/ 2-7", "1/ 0-14"));

             // Deleting reaches further than printing the same selection: the notice 0-14, which
             // that printout leaves out, goes as well, and the table ends up empty.
             deletes(user, "Все неувязки (не остатки)").answers("удалить все неувязки?", "Да").presses("Выход");
         });
    EXPECT_EQ(site.workstation.read().open(Mismatch::table).recordCount(), 0);
}

}  // namespace
}  // namespace korvint
