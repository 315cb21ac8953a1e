#include "directories/ui/directory_outputs.h"

#include <QTableView>

#include "directories/ui/organization_directory.h"
#include "platform/files/paths.h"
#include "support/printout.h"
#include "support/test_installation.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

constexpr OrgKey holding{"1"}, plant{"1", " 1"}, tenth{"1", "10"}, institute{"2"};

class DirectoryOutputs : public testing::Test {
protected:
    /// A sound row of department and activity "01"; `change` makes it special.
    void add(OrgKey key, const QString& name, const std::function<void(Organization&)>& change = {}) {
        Organization row = organization(key, name);
        row.kotr = row.kypr = "01";
        if (change) change(row);
        site.add({row});
    }

    void addHolding() {
        add(holding, "Холдинг (свод.)", [](auto& row) { row.probed = 0, row.kotr = row.kfos = "00"; });
        add(plant, "Завод", [](auto& row) { row.npp = 2, row.kfos = "30", row.unn = "007", row.tel = "12-34"; });
        add(tenth, "Цех", [](auto& row) { row.npp = 1, row.kfos = "10"; });
        add(institute, "Институт", [](auto& row) { row.probed = 2, row.kypr = "03", row.kotr = "06", row.kobl = "2"; });
    }

    void press(const QString& button, const std::function<void(User&)>& script = {}) {
        play([&] { sprpr(site.workstation); },
             [&](User& user) {
                 user.presses(button);
                 if (script) script(user);
                 user.sees("Справочник организаций").presses("Выход");
             });
    }

    static QStringList headingsOf(const QTableView& grid) {
        QStringList headings;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            headings << grid.model()->headerData(column, Qt::Horizontal).toString();
        return headings;
    }

    /// The printout's table rows without its headings.
    static QStringList readTable(User& user) { return readPrintout(user).filter("|").mid(1); }

    TestInstallation site{Variant::Ministry, {{2023, 2}, {2023, 4}, {2024, 2}}};
};

TEST_F(DirectoryOutputs, PrintingShowsTheDoubtfulRowsThenTheWorkbookThenThePrintout) {
    addHolding();
    add({"3"}, "Убывший", [](auto& row) { row.pryb = true; });
    add({"4"}, "В ЛИКВИДАЦИИ", [](auto& row) { row.prin = "l"; });
    add({"5"}, "Свод всех", [](auto& row) { row.probed = 11, row.kypr = "00"; });
    add({"6"}, "Без управления", [](auto& row) { row.kypr = "77"; });
    add({"7"}, "Без вида", [](auto& row) { row.kotr = "77"; });
    press("Печать", [](User& user) {
        for (const auto& [title, row] : {std::pair{"Признак убытия", "3.|.T.|Убывший"},
                                         {"Ликвидационные", "4.|1|В ЛИКВИДАЦИИ"},
                                         {"probed # 0", "5.|11|Свод всех"},
                                         {"kotr # 00", "5.|11|Свод всех|01|"},
                                         {"kypr = 00", "5.|11|Свод всех|01|00|"}}) {
            EXPECT_THAT(user.sees(title).rows(), ElementsAre(row));
            user.presses("Выход");
        }
        EXPECT_THAT(readTable(user), ElementsAre("1|1.1|Завод|||12-34", "2|1.10|Цех|||", "3|2.|Институт|||"));
    });
    const QString machines = "|Производство машин и оборудования";
    const QStringList rows = rowsInFile(site.opened.value(0));
    EXPECT_EQ(rows.value(1), "на 1 ИЮЛЯ   2024 г.");
    EXPECT_THAT(rows.mid(3), ElementsAre("*Управление машиностроения", "|* 1.|*Холдинг (свод.)",
                                         "#1||    1. Цех|||" + machines, "#1||    2. Завод|||12-34" + machines,
                                         "*Управление металлургии", "#2|* 2.|*Институт||||Прочие услуги"));
}

TEST_F(DirectoryOutputs, TaxpayerNumbersRunThroughAndNameTheGroup) {
    addHolding();
    add({"2", " 1"}, "Филиал", [](auto& row) { row.kypr = "03"; });
    add({"3", " 1"}, "Без головной", [](auto& row) { row.kypr = "03"; });
    press("Печать УНН");
    EXPECT_THAT(rowsInFile(site.opened.value(0), 4),
                ElementsAre("*Управление машиностроения", "#1|1.10|Цех||Холдинг", "#2|1.1|Завод|007|Холдинг",
                            "*Управление металлургии", "#3|2.|Институт", "#4|2.1|Филиал||  ", "#5|3.1|Без головной"));
}

TEST_F(DirectoryOutputs, StatisticsCountTheGroupsAndNameFiveOfTheTenth) {
    addHolding();
    for (const QChar digit : QString("345678")) {
        add({Code<5>(digit)}, QString("Фонд ") + digit, [=](auto& row) { row.probed = 10, row.pryb = digit == '3'; });
    }
    press("Статистика", [](User& user) {
        const QStringList lines = readPrintout(user.reads("Не ликвид.предприятий > 5"));
        EXPECT_THAT(lines.filter("Промышленные"),
                    ElementsAre("1|Промышленные организации|2", "1|Промышленные организации|3"));
        EXPECT_THAT(lines,
                    AllOf(Contains("5|Транспортные организации|0"), Contains("10|Некоммерческие организации|5")));
        EXPECT_THAT(lines.filter("Фонд"), ElementsAre("Фонд 3", "Фонд 4", "Фонд 5", "Фонд 6", "Фонд 7"));
        user.sees("Организации по группам статистики");
        EXPECT_THAT(headingsOf(user.grid()), ElementsAre("Усл.№", "Группа", "Наименование организации"));
        EXPECT_THAT(user.rows().mid(2, 3), ElementsAre("1.10|1|Цех", "2.|2|Институт", "3.|10|Фонд 3"));
        user.presses("Выход");
    });
}

TEST_F(DirectoryOutputs, EnteredAndIncludedAreJudgedDifferently) {
    addHolding();
    for (const QChar digit : QString("345")) add({Code<5>(digit)}, QString("Фабрика ") + digit);
    add({"6"}, "Убывший", [](auto& row) { row.pryb = true; });
    for (const OrgKey key : {holding, OrgKey{"3"}})
        site.add(Form::BalanceChange, key, {{"100", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}});
    for (const OrgKey key : {OrgKey{"3"}, OrgKey{"5"}}) site.add(Form::Balance, key, {{"300", {1, 0}}});
    site.add(Form::Balance, institute, {{"300", {0, 1}}});
    site.add(Form::Balance, {"4"}, {{"410", {0, 1}}});
    site.add(std::vector<Mismatch>{{{}, plant, "1"}, {{}, tenth, "0"}, {{}, institute, "0"}});

    press("Статистика ввода", [](User& user) {
        EXPECT_THAT(readTable(user).replaceInStrings(" ", "").mid(0, 5),
                    ElementsAre("1|1.|Холдинг(свод.)|___|неувязки|_", "2|2.|Институт|введен|_|несоотв.",
                                "3|3.|Фабрика3|введен|_|_", "4|4.|Фабрика4|___|_|_", "5|5.|Фабрика5|___|_|_"));
    });
    press("Вошед.в свод и нет");
    const auto list = [&](const QString& sheet) { return rowsInFile(site.opened.value(0), 4, sheet); };
    const QString total = '|' + blanks(26) + "Всего -   ";
    EXPECT_THAT(list({}),
                ElementsAre("1.|Холдинг (свод.)", "2.|Институт", "3.|Фабрика 3", "4.|Фабрика 4", "", "", total + '4'));
    EXPECT_THAT(list("Несдавшие отчет"), ElementsAre("5.|Фабрика 5", "", "", total + '1'));
    EXPECT_EQ(list("Вошедшие унитарные").value(0), "1.10|Цех");
    EXPECT_EQ(list("Вошедшие акционерные").value(0), "1.1|Завод");
}

TEST_F(DirectoryOutputs, TheListForEntryIsPrintedThriceAndReplacesItsTables) {
    add(holding, "Не для ввода", [](auto& row) { row.prvv = false; });
    add(plant, "Завод");
    add(institute, "НИИ", [](auto& row) { row.nprf = "Институт", row.kobl = "2", row.fiog = "Петрова"; });
    const QStringList tables{joinPath(site.workstation.paths.start, "spis5.dbf"),
                             joinPath(site.workstation.paths.start, "spis6.dbf")};
    writeFile(tables[0], "older");
    press("Перечень для ввода", [](User& user) {
        for (const int rows : {1, 1, 3}) EXPECT_EQ(readTable(user).size(), rows);
    });
    constexpr auto print =
        "import dbfread, sys\nfor t in sys.argv[1:]: print(*dbfread.DBF(t, lowernames=True, recfactory=dict))";
    EXPECT_EQ(
        runPython(print, tables),
        "{'noysl': '2.', 'npr': 'НИИ', 'shifr': '2', 'nopr': '2', 'nobl': 'Брестская область', 'fiog': 'Петрова'}\n"
        "{'noysl': '2.', 'npr': 'Институт'}\n");
}

TEST_F(DirectoryOutputs, NamesAreComparedUnderTheEarlierKeys) {
    for (const Period period : {Period{2023, 2}, Period{2023, 4}}) {
        site.choose(period);
        add({"9"}, "Прежний");
        add(institute, period.kv == 2 ? "НИИ" : "Институт");
    }
    site.choose({2024, 2});
    add(holding, "Прежний", [](auto& row) { row.oldg = row.olda = {"9"}; });
    add(institute, "Институт");
    add({"3"}, "Новый");
    press("Проверка год, анал.", [](User& user) { user.reads("Закройте Excel"); });
    EXPECT_THAT(rowsInFile(site.opened.value(0), 3), ElementsAre("Институт|2.|Институт|НИИ", "Новый|3."));

    site.choose({2023, 4});
    press("Проверка год, анал.", [](User& user) { user.reads("B224"); });
    EXPECT_EQ(site.opened.size(), 1);
}

TEST_F(DirectoryOutputs, MarkedNamesGoToAWorkbook) {
    addHolding();
    play([&] { copyspr(site.workstation); },
         [](User& user) { user.reads("для выгрузки").presses("Выход").reads("Не выбраны организации"); });
    play([&] { copyspr(site.workstation); },
         [](User& user) {
             user.reads("для выгрузки").marks("Завод").marks("Институт").presses("Выбрать").reads("Выбрано    2");
         });
    ASSERT_EQ(site.opened.size(), 1);
    EXPECT_THAT(rowsInFile(site.opened[0], 4), ElementsAre("       Завод", "2. Институт"));
}

TEST(EnterpriseDirectory, HasOnePrintoutOfEverybody) {
    TestInstallation site(Variant::Enterprise);
    Organization departed = organization(plant, "Завод");
    departed.pryb = true;
    site.add({departed});
    play([&] { sprpr(site.workstation); },
         [](User& user) {
             EXPECT_THAT(user.buttons(),
                         ElementsAre("Данные по организации", "Добавить", "Удалить", "Печать", "Выход"));
             EXPECT_THAT(readPrintout(user.presses("Печать")), Contains("1.1|Завод||||"));
             user.presses("Выход");
         });
}

}  // namespace
}  // namespace korvint
