#include "directories/ui/organization_choosers.h"

#include <QApplication>
#include <QPushButton>

#include "directories/organization_list.h"
#include "directories/quick_marks.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

void addOrganizations(TestInstallation& site) {
    std::vector rows = {organization({"1"}, "Холдинг (Свод)"), organization({"1", " 1"}, "Завод"),
                        organization({"2"}, "Убывший завод"),  organization({"3"}, "Десятая группа"),
                        organization({"4"}, "Институт"),       organization({"5"}, "Не для ввода")};
    rows[0].probed = 0;
    rows[1].kobl = "2";
    rows[2].pryb = true;
    rows[2].kfos = "30";
    rows[3].probed = 10;
    rows[4].probed = 11;
    rows[5].prvv = false;
    site.add(rows);
    const std::vector<Amount> entered = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    for (const OrgKey key : {OrgKey{"1"}, OrgKey{"2"}, OrgKey{"4"}})
        site.add(Form::BalanceChange, key, {{"100", entered}});
    site.add(Form::BalanceChange, {"3"}, {{"100", {7}}});
}

QString marksOf(const User& user) {
    QString marks;
    for (const QString& row : user.rows()) marks += row[0];
    return marks;
}

TEST(SingleChooser, SearchesChoosesAndRemembers) {
    TestInstallation site;
    addOrganizations(site);
    Workstation& workstation = site.workstation;
    play([&] { sprpr_vib(workstation); },
         [](User& user) {
             EXPECT_EQ(user.rows().size(), 5);
             user.presses("Поиск").sees("Введите подстроку для поиска").types("1.\n");
             EXPECT_THAT(user.rows(), ElementsAre("1.  Холдинг (Свод)", "1.1  Завод"));
             user.presses("Поиск").types("ЗАВОД\t");
             EXPECT_THAT(user.texts(), HasSubstr("Поиск :ЗАВОД"));
             user.hits(Qt::Key_Down).doubleClicks();
         });
    EXPECT_EQ(std::pair(workstation.header.r_npr, workstation.header.r_prin.text()),
              std::pair(QString("Убывший завод"), QString("l")));

    play([&] { EXPECT_FALSE(sprpr_vib(workstation)); },
         [](User& user) {
             EXPECT_EQ(user.currentRow(), "2.  Убывший завод");
             user.presses("Выход");
         });
    EXPECT_TRUE(workstation.header.key.isBlank());
    EXPECT_EQ(workstation.lastChosen, OrgKey{"2"});
}

TEST(SearchPrompt, TakesAsManyCharactersAsItWasOffered) {
    play([] { EXPECT_EQ(f_filter("  Иван"), "Петров"); },
         [](User& user) { user.sees("Измените данные, если желаете").types("Петровский\n"); });
    play([] { EXPECT_EQ(f_filter("Ян"), "Петровский"); },
         [](User& user) { user.doubleClicks().types("Петровский\n"); });
    play([] { EXPECT_EQ(f_filter(), QString(30, u'я')); },
         [](User& user) { user.sees("Введите подстроку для поиска").types(QString(31, u'я') + "\n"); });
}

TEST(MultipleChooser, QuickMarks) {
    TestInstallation site;
    addOrganizations(site);
    const std::pair<const char*, const char*> cases[] = {
        {"Выделить все", "++--+"}, {"Выд.без вход.", "+--++"},      {"Выд. введ. без вх.", "+---+"},
        {"Выд. введ.", "++---"},   {"Выд. вв..юр.лица", "-+---"},   {"Выд. kfos=30", "--+-+"},
        {"Выд. юр.лица", "-+-++"}, {"Выд. все с таким №", "++--+"}, {"Брестская юр.л.", "-+---"},
        {"Минск юр.л.", "-----"},  {"Выд. холдинги", "+---+"},      {"Выделить по предыд.перечню", "----+"},
    };
    for (const auto& mark : cases) {
        play([&] { EXPECT_THAT(p_per(site.workstation, "Кого"), IsEmpty()); },
             [&](User& user) {
                 user.marks("Институт").selects("Завод").presses(mark.first);
                 EXPECT_EQ(marksOf(user), mark.second) << mark.first;
                 user.presses("Выход");
             });
    }
}

TEST(MultipleChooser, TabGoesRoundEveryButtonAndShiftTabBack) {
    TestInstallation site;
    addOrganizations(site);
    const auto focused = [] {
        const auto* button = qobject_cast<const QPushButton*>(QApplication::focusWidget());
        return button ? button->text() : QString("список");
    };
    play([&] { p_per(site.workstation, "Кого"); },
         [&](User& user) {
             QStringList forward, backward;
             for (int step = 0; step < 21; ++step) {
                 user.hits(Qt::Key_Tab);
                 forward << focused();
             }
             for (int step = 0; step < 21; ++step) {
                 user.hits(Qt::Key_Backtab);
                 backward.prepend(focused());
             }
             QStringList ring = {"Выбрать", "Выход"};
             for (const QuickMark& mark : quickMarks(Variant::Ministry)) ring << mark.caption;
             ring << "список";
             EXPECT_EQ(forward, ring);
             EXPECT_EQ(backward, QStringList{"список"} + ring.mid(0, 20));
             user.presses("Выход");
         });
}

TEST(MultipleChooser, RemembersEveryChoiceButOfOne) {
    TestInstallation site;
    addOrganizations(site);
    std::vector<OrgKey> chosen;
    const auto choose = [&] { chosen = keysOf(p_per(site.workstation, "Кого")); };
    play(choose, [](User& user) { user.marks("Институт").marks("Завод").types("\n").presses("Выбрать"); });
    EXPECT_THAT(chosen, ElementsAre(OrgKey{"1", " 1"}, OrgKey{"4"}));
    play(choose, [](User& user) { user.hits(Qt::Key_Space).presses("Выбрать"); });
    EXPECT_THAT(chosen, ElementsAre(OrgKey{"2"}));  // where Enter had left the cursor
    play(choose, [](User& user) {
        EXPECT_EQ(marksOf(user.presses("Выделить по предыд.перечню")), "-+--+");
        user.presses("Выход");
    });
}

TEST(Choosers, AnEnterpriseListsAllAndHasNoSearchOrQuickMarks) {
    TestInstallation site(Variant::Enterprise);
    addOrganizations(site);
    const auto chooseTwice = [&] {
        sprpr_vib(site.workstation);
        p_per(site.workstation, "Кого");
    };
    play(chooseTwice, [](User& user) {
        EXPECT_THAT(user.buttons(), ElementsAre("Выбрать", "Выход"));
        EXPECT_THAT(user.presses("Выход").buttons(), ElementsAre("Выделить все", "Выбрать", "Выход"));
        EXPECT_EQ(user.rows().size(), 6);
        user.presses("Выход");
    });
}

}  // namespace
}  // namespace korvint
