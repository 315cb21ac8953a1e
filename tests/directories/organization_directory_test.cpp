#include "directories/ui/organization_directory.h"

#include <QLineEdit>

#include "directories/organization_changes.h"
#include "platform/files/paths.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

constexpr OrgKey holding{"10001"};
constexpr OrgKey member{"10001", " 1"};
constexpr OrgKey institute{"10003"};

void addOrganizations(TestInstallation& site) {
    std::vector rows = {organization(institute, "Институт"), organization(holding, "ХОЛДИНГ"),
                        organization(member, "Завод")};
    rows[0].nprf = "Институт металлов";
    rows[1].id = 41;
    rows[1].kfos = "30";
    rows[1].adress = "Минск";
    site.add(rows);
}

/// Gives the head and its member a row in every table that knows organizations.
void addReports(TestInstallation& site) {
    std::vector forms = formsAndStatements(site.workstation.current.edition());
    forms.push_back(Form::Ministry);
    for (const OrgKey key : {holding, member}) {
        for (const Form form : forms) site.add(form, key, {{"100", {5}}});
        site.add<Mismatch>({{site.workstation.current.period.stamp(), key, "1"}});
    }
}

/// The endings of the tables that have a row of the key, such as "01 02 11".
QString tablesWith(const TestInstallation& site, OrgKey key) {
    QStringList endings;
    for (int number = formNumber(Form::Balance); number <= formNumber(Form::InnovationFund); ++number) {
        const auto form = static_cast<Form>(number);
        if (!site.stored(form, key).empty()) endings << fileName(tableOf(form)).mid(6, 2);
    }
    for (const Mismatch& row : site.workstation.read().rows<Mismatch>()) {
        if (row.key == key) endings << "11";
    }
    endings.sort();
    return endings.join(' ');
}

Organization storedRow(const TestInstallation& site, OrgKey key) {
    const std::vector all = site.workstation.read().organizations();
    const Organization* found = findOrganization(all, key);
    return found ? *found : Organization();
}

void inDirectory(TestInstallation& site, const std::function<void(User&)>& script) {
    play([&] { sprpr(site.workstation); },
         [&](User& user) {
             script(user.sees("Справочник организаций"));
             user.sees("Справочник организаций").presses("Выход");
         });
}

TEST(Directory, OpensNearTheLastChosenStampsTheRowsAndClearsUp) {
    TestInstallation site;
    addOrganizations(site);
    site.add<Organization>({organization({"10000"}, "Без периода")});
    const QString leftover = joinPath(site.workstation.read().folder(), "F02501S5.DBF");
    writeFile(leftover, "?");
    const std::pair<OrgKey, const char*> cases[] = {
        {{}, "Без периода"}, {member, "Завод"}, {{"10002"}, "Институт"}, {{"99999"}, "Институт"}};
    for (const auto& start : cases) {
        site.workstation.lastChosen = start.first;
        inDirectory(site, [&](User& user) { EXPECT_THAT(user.currentRow().toStdString(), HasSubstr(start.second)); });
    }
    EXPECT_EQ(storedRow(site, {"10000"}).stamp, (Stamp{"2024", "2"}));
    EXPECT_FALSE(fileExists(leftover));
}

TEST(Directory, SearchesTheShortNames) {
    TestInstallation site;
    addOrganizations(site);
    inDirectory(site, [](User& user) {
        EXPECT_THAT(user.fills("Поиск", " олди").types("\n").rows(), ElementsAre("10001.  ХОЛДИНГ"));
        EXPECT_EQ(user.fills("Поиск", "металл").types("\n").reads("Подстрока не найдена").rows().size(), 3);
        EXPECT_THAT(user.fills("Поиск", "завод").selects("Институт").rows(), ElementsAre("10001.1  Завод"));
        user.presses("Добавить").fills("№ организации", "10002").fills("Наименование", "Фабрика").presses("Сохранить");
        EXPECT_EQ(user.currentRow(), "10001.1  Фабрика");
        EXPECT_EQ(user.fills("Поиск", "завод").types("\t").fills("Поиск", "з").doubleClicks().rows().size(), 4);
    });
    EXPECT_EQ(site.workstation._filter, "");
}

TEST(Directory, LeavingTheSearchBoxConfirmsATextThatAnotherListLeftThere) {
    TestInstallation site;
    addOrganizations(site);
    site.workstation._filter = "завод";
    inDirectory(site, [](User& user) {
        EXPECT_EQ(user.rows().size(), 3);
        EXPECT_THAT(user.hits(Qt::Key_Backtab).types("\t").rows(), ElementsAre("10001.1  Завод"));
    });
    site.workstation._filter = "металл";
    inDirectory(site, [](User& user) {
        EXPECT_EQ(user.hits(Qt::Key_Backtab).types("\t").reads("Подстрока не найдена").rows().size(), 3);
        user.hits(Qt::Key_Backtab).types("\t");  // the same text again, no second message
    });
}

TEST(Directory, TabGoesFromTheSearchBoxOverTheListToTheButtons) {
    TestInstallation site;
    addOrganizations(site);
    inDirectory(site, [](User& user) {
        user.hits(Qt::Key_Backtab).types("инст\t\t\t\n").sees("Дополнительные данные");
        EXPECT_EQ(user.field("Наименование").text(), "Институт");
        user.presses("Выход");
    });
}

TEST(Directory, SaysWhenAnotherWorkstationHasDeletedWhatIsBeingChanged) {
    TestInstallation site;
    addOrganizations(site);
    inDirectory(site, [&](User& user) {
        user.selects("Институт").types("\n").fills("Наименование", "Академия");
        user.does(
            [&] { site.workstation.commit([](PeriodChange& change) { deleteOrganization(change, institute); }); });
        user.presses("Сохранить").reads("больше нет этой организации");
        EXPECT_EQ(user.field("Наименование").text(), "Академия");
        user.presses("Выход").answers("сохранить изменения?", "Нет");
        user.presses("Изменить номер").fills("Новый № ", "10009").presses("Изменить и в базе отч.периода");
        user.reads("больше нет этой организации").presses("Выход");
    });
    EXPECT_EQ(site.workstation.read().organizations().size(), 2);
}

TEST(Directory, AnEnterpriseAddsItsFirstOrganizationAndEditsIt) {
    TestInstallation site(Variant::Enterprise);
    inDirectory(site, [&](User& user) {
        EXPECT_THAT(user.buttons(),
                    AllOf(Contains("[Удалить]"), Not(Contains(testing::AnyOf("[Дополн.данные]", "[Изменить номер]")))));
        user.types("\n").presses("Добавить").presses("Сохранить").reads("Нет изменений!");
        user.fills("Наименование", "Завод").presses("Сохранить").reads("Не заполнено поле- № предприятия!");
        user.fills("№ организации", "7").types("\n0.7.").presses("Сохранить");
        user.presses("Добавить").types("7").presses("Выход").answers("сохранить изменения?", "Да");
        user.reads("Дублирование № предприятия!");

        site.files.failAt(1);
        user.types("\n").sees("Данные по организации").types("0.8.\nФабрика").presses("Сохранить").reads("");
        user.presses("Сохранить");
        EXPECT_THAT(user.rows(), ElementsAre("0.8.  Фабрика"));
    });
    EXPECT_EQ(storedRow(site, {"7"}).stamp, (Stamp{"2024", "2"}));
    EXPECT_EQ(storedRow(site, {"7"}).id, 0);
    EXPECT_EQ(site.workstation.lastChosen, OrgKey{"7"});
}

TEST(Directory, TheMinistryAddsACopyWithoutHeaderDataOrEarlierKeys) {
    TestInstallation site;
    addOrganizations(site);
    inDirectory(site, [](User& user) {
        user.presses("Добавить").fills("Наименование", "Филиал");
        EXPECT_THAT(user.texts(), HasSubstr("Открытое акционерное общество"));
        EXPECT_THAT(user.fills("Форма собствен.", "77").texts(), Not(HasSubstr("акционерное")));
        user.presses("Сохранить").reads("Дублирование записи!");
        user.fills("№ организации", "").presses("Сохранить").reads("Не заполнено поле- № предприятия!");
        user.fills("№ организации", "10001").fills("№ входящей организации", "2").presses("Сохранить");
        EXPECT_EQ(user.currentRow(), "10001.  Филиал");
        user.selects("ХОЛДИНГ").presses("Дополн.данные");
        EXPECT_THAT(user.texts(), Not(HasSubstr("№пп")));
        user.presses("Признак убытия").presses("Сохранить");
        user.selects("Завод").presses("Дополн.данные").fills("№пп", "3");
        EXPECT_TRUE(user.field("№ входящей организации").isReadOnly());
        user.presses("Сохранить");
    });
    const Organization added = storedRow(site, {"10001", " 2"});
    EXPECT_EQ(std::tuple(added.nprf, added.kfos, added.prvv, added.id), std::tuple("ХОЛДИНГ", Code<2>("77"), true, 42));
    EXPECT_EQ(std::tuple(added.adress, added.oldg), std::tuple("", OrgKey()));
    const Organization edited = storedRow(site, holding);
    EXPECT_EQ(std::tuple(edited.pryb, edited.adress, edited.oldg), std::tuple(true, "Минск", holding));
    EXPECT_EQ(std::pair(storedRow(site, member).pryb, std::int64_t{storedRow(site, member).npp}),
              std::pair(false, std::int64_t{3}));
}

TEST(Directory, TheFirstOrganizationGetsAnIdentifierFromTheThirdQuarterOf2010) {
    for (const auto& [period, id] : {std::pair{Period{2010, 2}, 0}, std::pair{Period{2010, 3}, 1}}) {
        TestInstallation site(Variant::Ministry, {period});
        inDirectory(site,
                    [](User& user) { user.presses("Добавить").fills("№ организации", "1").presses("Сохранить"); });
        EXPECT_EQ(std::pair(storedRow(site, {"1"}).key, std::int64_t{storedRow(site, {"1"}).id}),
                  std::pair(OrgKey{"1"}, std::int64_t{id}));
    }
}

TEST(Directory, FieldsTakeWhatAnOldTableHolds) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        std::vector fields = dbf::fieldsOf<Organization>();
        std::erase_if(fields, [](const dbf::Field& field) { return field.isOptional; });
        for (dbf::Field& field : fields) {
            if (field.name == "npr") field.width = 6;
            if (field.name == "kpr") field = dbf::number("kpr", 3);
        }
        change.put(Organization::table, dbf::Table({}, fields));
    });
    inDirectory(site, [](User& user) {
        user.presses("Добавить").types("Заβводской").fills("Код организации статистики", "").types("1x2345");
        EXPECT_FALSE(user.field("№ объединения").isEnabled());
        user.fills("№ организации", "1").presses("Сохранить").presses("Изменить номер");
        EXPECT_THAT(user.buttons(), Contains("[Изменить  в справ. № годовой]"));
        user.presses("Выход");
    });
    EXPECT_EQ(storedRow(site, {"1"}).npr, "Заводс");
    EXPECT_EQ(storedRow(site, {"1"}).kpr, "123");
}

TEST(Directory, DeletesAHeadWithItsOwnDataWholeOrNotAtAll) {
    TestInstallation site(Variant::Ministry, {{2011, 4}});
    addOrganizations(site);
    addReports(site);
    const auto before = filesUnder(site.root());
    inDirectory(site, [&](User& user) {
        user.presses("Удалить").answers("удалить предприятие 10001. ?", "Нет");
        site.files.failAt(20);
        user.presses("Удалить").answers("удалить предприятие", "Да").reads("");
        EXPECT_EQ(filesUnder(site.root()), before);
        user.presses("Удалить").answers("удалить предприятие", "Да");
        EXPECT_THAT(user.rows(), ElementsAre("10001.1  Завод", "10003.  Институт"));
    });
    EXPECT_EQ(tablesWith(site, holding), "19");
    EXPECT_EQ(tablesWith(site, member), "01 02 03 11 13 16 18 19 21");
}

TEST(Renumbering, MovesTheReportDataOnlyWhenAskedTo) {
    TestInstallation site(Variant::Ministry, {{2011, 4}});
    addOrganizations(site);
    addReports(site);
    inDirectory(site, [](User& user) {
        user.presses("Изменить номер").sees("Изменение номера");
        EXPECT_THAT(user.buttons(), Contains("[Изменить  в справ. № пр.прошлому года]"));
        user.types(" 2000").presses("Изменить и в базе отч.периода").reads("Неверная длина");
        user.fills("Новый № ", "10001").presses("Изменить и в базе отч.периода").reads("Дублирование записи");
        user.fills("Новый № ", "20000").presses("Изменить и в базе отч.периода");
        user.fills("Новый № ", "30000").presses("Изменить только в справочнике").presses("Выход");
        EXPECT_EQ(user.currentRow(), "10001.  ХОЛДИНГ");
    });
    EXPECT_EQ(tablesWith(site, holding), "19");
    EXPECT_EQ(tablesWith(site, {"20000"}), "01 02 03 11 13 16 18 21");
    EXPECT_EQ(tablesWith(site, member), "01 02 03 11 13 16 18 19 21");
    EXPECT_EQ(storedRow(site, {"30000"}).oldg, holding);
    EXPECT_EQ(site.workstation.lastChosen, OrgKey{"30000"});
}

TEST(Renumbering, WithTheDataRefusesANumberThatStillHoldsReports) {
    TestInstallation site;
    addOrganizations(site);
    addReports(site);
    site.add(Form::BalanceChange, {"20000"}, {{"100", {7}}});
    site.add<Mismatch>({{site.workstation.current.period.stamp(), {"20000", " 2"}, "1"}});
    inDirectory(site, [](User& user) {
        user.presses("Изменить номер").types("20000").presses("Изменить и в базе отч.периода");
        user.reads("под номером 20000 еще хранится отчетность: f0250121.dbf. Перенос данных");
        user.fills("Новый № входящей", " 2").presses("Изменить и в базе отч.периода");
        user.reads("под номером 20000 (входящая 2) еще хранится отчетность: f0250111.dbf.");
        user.fills("Новый № входящей", "").presses("Изменить только в справочнике").presses("Выход");
    });
    EXPECT_EQ(tablesWith(site, holding), "01 02 03 11 13 16 19 21");
    EXPECT_EQ(tablesWith(site, {"20000"}), "21");
    EXPECT_EQ(storedRow(site, {"20000"}).npr, "ХОЛДИНГ");
}

TEST(Renumbering, KeepsEachEarlierNumberUnique) {
    TestInstallation site;
    addOrganizations(site);
    inDirectory(site, [](User& user) {
        const QString annual = "Изменить  в справ. № годовой";
        user.presses("Изменить номер").types("20000").presses("Изменить только в справочнике");
        user.presses(annual).reads("Дублирование № . . .");
        user.fills("№ в годовом отчете", "555").presses(annual).reads("Неверная длина");
        user.fills("№ в годовом отчете", "55555").presses(annual);
        user.fills("№ в аналогичном периоде", "55555").presses("Изменить  в справ. № анал.периода");
        user.fills("№ в позапрошлом году", "").presses("Изменить  в справ. № пр.прошлому года").presses("Выход");
    });
    const Organization row = storedRow(site, {"20000"});
    EXPECT_THAT((std::vector{row.oldg, row.olda, row.oldp}), ElementsAre(OrgKey{"55555"}, OrgKey{"55555"}, OrgKey()));
}

}  // namespace
}  // namespace korvint
