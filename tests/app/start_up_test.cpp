/*
 * Runs the whole program against test installations to pin down how a run begins and ends: the
 * password, the choice of period, the settings with their stored root, and the menu that results.
 * Tests change the installation's files, then start the program with a script that reads its
 * messages. A run goes through the password and the period dialog to the main window, unless the
 * files stop it earlier. Where a run must leave the disk alone, the folder is compared before and
 * after.
 */
#include <QLineEdit>
#include <QMenuBar>

#include "platform/dbf/header.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "program.h"
#include "shell/installation_settings.h"

namespace korvint {
namespace {

// A pad without a menu of its own counts as 0, as the last one does in these tests. Separators
// would be counted along with the bars.
std::vector<qsizetype> barCounts(const User& user) {
    std::vector<qsizetype> counts;
    for (const QAction* pad : menuOf(user.window()).actions())
        counts.push_back(pad->menu() ? pad->menu()->actions().size() : 0);
    return counts;
}

TEST(StartUp, RunsFromThePasswordToQuitting) {
    TestInstallation site(Variant::Enterprise, {{2011, 4}, {2012, 1}});
    start(site, [&](User& user) {
        // "ЩЛ" is what the keys of "ok" give in the Russian layout, and the space before it does
        // not matter. Two refusals still leave a third try.
        user.types("\nOk\n").reads("Пароль неверен!").types("x\n").reads("Пароль неверен!").types(" ЩЛ\n");
        EXPECT_THAT(user.rows(), ElementsAre("2011    год", "2012    январь-март"));
        user.hits(Qt::Key_Escape).types("\n").sees("КОРВИНТ(Орбелл)(Версия - 26.4 )");
        EXPECT_THAT(user.texts(), HasSubstr("Отчетность за январь-март"));
        EXPECT_TRUE(site.workstation.current.pr_last);
        EXPECT_THAT(barCounts(user), ElementsAre(4, 3, 1, 1, 1, 6, 0));

        // Taken while the main window is in front: once the dialog opens, user.window() is another
        // window and the cast in menuOf would throw.
        QMenuBar& menu = menuOf(user.window());
        user.chooses("Отч.период", "Выбор отчетного периода");
        EXPECT_FALSE(menu.isEnabled());
        EXPECT_THAT(user.buttons(), ElementsAre("Выбрать"));
        user.selects("2011").presses("Выбрать");
        EXPECT_THAT(user.texts(), HasSubstr("Отчетность за 2011  год"));
        user.chooses("Сервис", "Индексирование").reads("Индексирование данных за отчетный период завершено");
        // Neither Enter at the question nor closing the window ends the program, since quit still
        // finds the menu to choose from.
        user.chooses("Выход").types("\n").does([&] { user.window().close(); });
        quit(user);
    });
}

TEST(StartUp, TheFullMenuOffersTheMinistrysFormByThePeriodChosenFirst) {
    TestInstallation site(Variant::Ministry, {{2013, 3}, {2013, 4}});
    switchToFullMenu(site);
    // The installation stays the same; the period picked at login alone changes the second pad,
    // from 15 bars to 16.
    for (const auto& period : {std::pair{"сентябрь", 15}, std::pair{"декабрь", 16}}) {
        start(site, [&](User& user) {
            logIn(user).selects(period.first).types("\n");
            EXPECT_THAT(barCounts(user), ElementsAre(4, period.second, 10, 1, 1, 13, 0));
            quit(user);
        });
    }
}

// The stages share one installation, so each change adds to the last. No script quits: the program
// has to end by itself after its message.
TEST(StartUp, EndsAfterThreeWrongPasswordsOrWithoutItsFiles) {
    TestInstallation site;
    start(site, [](User& user) {
        for (int i = 0; i < 3; ++i) user.types("no\n").reads("Пароль неверен!");
    });
    site.workstation.commit([](PeriodChange& change) { change.editPeriodList(&dbf::Table::clear); });
    start(site, [](User& user) { user.types("ok\n").reads("пуст"); });
    patchFile(joinPath(site.root(), "korv/korvint.ini"), "password.ministry", "password.enterprise");
    start(site, [](User& user) { user.reads("korvint-setup password"); });
    start(
        site, [](User& user) { user.reads("puti.dbf"); }, "korv/progs");
}

TEST(StartUp, LeavesAFolderWithoutItsSettingsFileAsItWas) {
    TestInstallation site;
    const QString programs = site.newFolder("programs");
    for (const QStringList& files : {QStringList(), QStringList{"korvint.exe", "qt.conf"}}) {
        for (const QString& name : files) writeFile(joinPath(programs, name), "x");
        start(
            site, [](User& user) { user.reads("Не найден файл настроек"); }, "programs");
        EXPECT_EQ(listing(programs), files);
    }
}

// A start in korv corrects a wrong root without asking, while one in a folder of another name
// asks. Refusing keeps the stored root; a path that does not fit may be retried, and the right one
// is stored in the end.
TEST(StartUp, StoresTheRootThatItDerivesOrIsGiven) {
    TestInstallation site;
    const auto storedRoot = [&](const QString& directory) {
        return readPuti(joinPath(site.root(), directory), site.files).p0.trimmed();
    };
    updatePuti(site.workstation.paths.start, site.files, [](PutiRow& row) { row.p0 = "D:\\ACC\\"; });
    start(site, [](User& user) { quit(logIn(user).types("\n")); });
    EXPECT_EQ(storedRoot("korv"), withClosingSeparator(site.root()));

    const QString elsewhere = site.newFolder("korv2");
    QFile::copy(joinPath(site.root(), "korv/puti.dbf"), joinPath(elsewhere, "puti.dbf"));
    updatePuti(elsewhere, site.files, [](PutiRow& row) { row.p0 = "D:\\ACC\\"; });
    start(
        site, [](User& user) { user.types("\n").answers("Путь для каталога KORV указан неверно", "Нет"); }, "korv2");
    EXPECT_EQ(storedRoot("korv2"), "D:\\ACC\\");
    start(
        site,
        [&](User& user) {
            EXPECT_EQ(user.field("Каталог KORV ").text(), shownPath(site.root() + "/k"));
            user.types("\n").answers("Повторить?", "Да");
            EXPECT_EQ(user.field("Каталог KORV ").text(), shownPath(site.root() + "/k"));
            user.fills("Каталог KORV ", site.root()).types("\n");
            quit(logIn(user).types("\n").sees("(Версия ... )"));
        },
        "korv2");
    EXPECT_EQ(storedRoot("korv2"), withClosingSeparator(site.root()));
}

TEST(StartUp, ADamagedTableStillLeadsToTheMenu) {
    TestInstallation site;
    // One byte is less than a table's header, so neither file can be read as a table.
    writeFile(site.pathOf(TableId::f02501p0), "x");
    writeFile(site.pathOf(TableId::f0250101), "x");
    start(site, [](User& user) { quit(logIn(user).types("\n").reads("f02501p0.dbf").reads("f0250101.dbf")); });
    EXPECT_FALSE(site.workstation.current.formSet.isValid());
}

TEST(StartUp, MigrationKeepsTheSettingsWhereverItFails) {
    TestInstallation site(Variant::Enterprise);
    const QString directory = site.workstation.paths.start;
    const QString pnti = joinPath(directory, "pnti.dbf");
    updatePuti(directory, site.files, [](PutiRow& row) { row.p0d = "/disk/"; });
    std::vector fields = dbf::fieldsOf<PutiRow>();
    fields.push_back(dbf::text("newer", 3));
    dbf::Table newer(pnti, fields);
    newer.append();
    writeFile(pnti, std::move(newer).toFile(false));

    // Each round lets one more file operation succeed before the failures begin, until the
    // migration gets through and pnti.dbf is gone. Whatever step was cut off, the old values must
    // still be readable from the folder.
    for (int n = 1; fileExists(pnti); ++n) {
        site.files.failFrom(n);
        failureOf([&] { migratePuti(directory, site.files); });
        site.files.failAt(0);
        const PutiRow puti = readPuti(directory, site.files);
        ASSERT_EQ(std::pair(puti.p0d, puti.var), std::pair(QString("/disk/"), 1));
    }
    EXPECT_TRUE(readFile(joinPath(directory, "puti.dbf")).contains("NEWER"));
}

TEST(StartUp, APeriodListWhoseHeaderHidesAPeriodIsMendedOrNotReadAtAll) {
    TestInstallation site(Variant::Enterprise, {{2011, 4}, {2012, 1}});
    const QString list = joinPath(site.workstation.paths.us(), "f0250100.dbf");
    const auto hideTheLastPeriod = [&] {
        QByteArray file = readFile(list);
        // The header now claims one record while the file still holds two, so the period of 2012
        // is hidden.
        dbf::writeRecordCount(file, 1);
        writeFile(list, file);
    };
    hideTheLastPeriod();
    const auto before = filesUnder(site.root());
    start(site, [](User& user) {
        user.types("ok\n")
            .answers("f0250100.dbf не соответствует его размеру", "Нет")
            .reads("Запустите программу заново");
    });
    EXPECT_EQ(filesUnder(site.root()), before);

    start(site, [&](User& user) {
        user.types("ok\n").answers("список отчетных периодов был бы неполным.\nИсправить файл?", "Да");
        EXPECT_THAT(user.rows(), ElementsAre("2011    год", "2012    январь-март"));
        user.types("\n");
        EXPECT_TRUE(site.workstation.current.pr_last);
        // Hidden again during the run: the list is now refused with advice, where at the start a
        // repair was offered.
        hideTheLastPeriod();
        user.chooses("Отч.период", "Выбор отчетного периода").reads("Выполните \"Исправление сбойных файлов\"");
        quit(user);
    });
}

TEST(StartUp, MigrationStopsAtASettingsFileWhoseHeaderHidesItsRow) {
    TestInstallation site(Variant::Enterprise);
    const QString directory = site.workstation.paths.start;
    const QString pnti = joinPath(directory, "pnti.dbf");
    writeFile(pnti, dbf::Table(pnti, dbf::fieldsOf<PutiRow>()).toFile(false));
    QByteArray puti = readFile(joinPath(directory, "puti.dbf"));
    // The row is still in the file but the header denies it. A migration that went by the header
    // would take the settings for empty, so it has to stop before touching either file.
    dbf::writeRecordCount(puti, 0);
    writeFile(joinPath(directory, "puti.dbf"), puti);

    const auto before = filesUnder(directory);
    start(site, [](User& user) {
        user.reads("puti.dbf не соответствует его размеру. Выполните \"Исправление сбойных файлов\"");
    });
    EXPECT_EQ(filesUnder(directory), before);
}

}  // namespace
}  // namespace korvint
