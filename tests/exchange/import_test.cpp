/*
 * Reads sets of tables sent by one site into another along three routes: directly from a folder,
 * from a mail archive, and by a list that matches numbers to organizations. TwoSites plays both
 * sender and receiver with known figures. The scripts follow the dialog through folder,
 * confirmation, picker and lists of differences, and the checks then look at the stored rows and
 * at what is left in the exchange folder. Refusals must leave the receiver's files exactly as they
 * were.
 */
#include "exchange/import.h"

#include <QFile>

#include "exchange/ui/import_dialog.h"
#include "platform/files/paths.h"
#include "two_sites.h"

namespace korvint {
namespace {

using enum Form;

// Reads with the ministry's own period and form set, since a set is accepted or refused against
// these.
ReceivedSet setOf(TwoSites& sites) {
    const CurrentPeriod& current = sites.ministry.workstation.current;
    return readReceivedSet(sites.folder, current.period, current.formSet, sites.ministry.files);
}

// Takes the first Balance row; at() throws if the organization has none, so a test must be sure of
// one. An imported row carries "l" here.
Code<1> prinOf(const TestInstallation& site, OrgKey key) {
    return site.workstation.read().report(Balance).rows(key).at(0).prin;
}

/// Runs the script in the import dialog of the ministry's head, and leaves the dialog.
void atMinistry(TwoSites& sites, const std::function<void(User&)>& script) {
    play([&] { sbros(sites.ministry.workstation); },
         [&](User& user) {
             script(picks(user, "Холдинг"));
             user.sees("Ввод информации").presses("Выход");
         });
}

TEST(ReceivedSet, IsRefusedWhole) {
    struct Case {
        const char* table;
        std::function<void(const QString& path)> spoil;
        const char* failure;
    };
    // Year and quarter lie side by side in the table, so changing "20242" turns every stamp into
    // quarter 1 without shifting a byte.
    const auto age = [](const QString& path) { writeFile(path, readFile(path).replace("20242", "20241")); };
    // The damage goes from a wrong period and a missing or empty file to a shortened table, a
    // wrong header and an unreadable number. Byte 4 of a DBF header begins the record count, so
    // that case claims one record where there are three.
    const Case cases[] = {
        {"f0250105.dbf", age, "другому отчетному периоду (год 2024, квартал 1)"},
        {"f0250121.dbf", age, "другому отчетному периоду"},
        {"f0250102.dbf", [](const QString& path) { QFile::remove(path); }, "Нет файла"},
        {"f0250102.dbf", [](const QString& path) { writeFile(path, {}); }, "поврежден"},
        {"f0250101.dbf", [](const QString& path) { writeFile(path, readFile(path).chopped(9)); }, "поврежден"},
        {"f0250101.dbf", [](const QString& path) { writeFile(path, readFile(path).replace(4, 1, "\1")); }, "поврежден"},
        {"f0250101.dbf", [](const QString& path) { patchFile(path, "    22", "    2x"); }, "не читается"},
    };
    TwoSites sites;
    for (const auto& [table, spoil, failure] : cases) {
        // Written anew for each case, so the damage of the one before does not carry over. The
        // failure must name the table as well as the reason.
        sites.writeLooseSet();
        spoil(sites.folder + table);
        EXPECT_THAT(failureOf([&] { setOf(sites); }), AllOf(HasSubstr(table), HasSubstr(failure)));
    }
}

TEST(DirectImport, ReplacesTheFormSetOfOneOrganization) {
    TwoSites sites;
    TestInstallation& ministry = sites.ministry;
    ministry.workstation.current.formSet = {3, 0};
    for (const Form form : formsAndStatements(Edition::From2012)) ministry.add(form, sites.plant, {{"100", {7}}});
    sites.writeLooseSet();
    // A table outside the form set may be missing without the set being refused.
    QFile::remove(sites.folder + "f0250103.dbf");
    const auto import = [&](bool r_prvh) {
        // The set is read afresh on each call, before the change begins, and the sender's head is
        // stored under the receiver's plant.
        ministry.workstation.commit([&, set = setOf(sites)](PeriodChange& change) {
            importDirectly(change, set, sites.sentHead, {.key = sites.plant, .r_prvh = r_prvh});
        });
    };

    import(true);
    EXPECT_EQ(ministry.stored(Balance, sites.plant), (Figures{{"110", {11, 22}}}));
    EXPECT_EQ(ministry.stored(BalanceChange, sites.plant), (Figures{{"100", {11}}}));
    EXPECT_THAT(ministry.stored(ProfitLoss, sites.plant), IsEmpty());  // the sender left it empty
    for (const Form outside : {Equity, CashFlow, InnovationFund}) {
        EXPECT_EQ(ministry.stored(outside, sites.plant), (Figures{{"100", {7}}}));
    }
    EXPECT_EQ(ministry.stored(Balance, sites.head), (Figures{{"110", {11, 30}}}));
    EXPECT_EQ(prinOf(ministry, sites.plant), Code<1>("l"));

    import(false);
    // With r_prvh off, the statement that the first import brought is emptied rather than kept.
    EXPECT_THAT(ministry.stored(BalanceChange, sites.plant), IsEmpty());
}

TEST(DirectImport, ARefusedOrFailedImportChangesNothingAndSaysSo) {
    TwoSites sites;
    // Both exchange folders are set beforehand, so a bare Enter accepts the path that the prompt
    // offers.
    sites.ministry.workstation.folders.ud = sites.ministry.workstation.folders.ue = sites.folder;
    const auto before = filesUnder(sites.ministry.root());
    atMinistry(sites, [&](User& user) {
        user.presses("Ввод с диска").types("\n").reads("Нет файла");
        EXPECT_THAT(user.texts(), HasSubstr("Информация не  введена"));

        user.does([&] { sites.writeLooseSet(); }).presses("Ввод с диска").types("\n");
        // Leaving the picker without a choice gives a message but still asks whether to go on.
        user.presses("Выход").reads("Не выбрано предприятие").answers("Продолжить ввод входящих?", "Нет");

        // The failure is set only once the set has been read and the picker is open, so it strikes
        // during the import itself. The comparison of all files at the end shows that no part of
        // it was kept.
        user.presses("Ввод с диска").types("\n").does([&] { sites.ministry.files.failAt(8); });
        picks(user, "Холдинг").sees("Ошибка").reads("").answers("Продолжить ввод входящих?", "Нет");
        EXPECT_THAT(user.texts(), HasSubstr("Информация не  введена"));

        // The archive lacks form 2, and the table of an earlier set lies beside it.
        user.does([&] {
            const QByteArray earlier = readFile(sites.folder + "f0250102.dbf");
            QFile::remove(sites.folder + "f0250102.dbf");
            sites.packFolder();
            // Put back only after packing, so the folder offers a complete set although the
            // archive does not. The import must report form 2 as missing and not make do with the
            // older table.
            writeFile(sites.folder + "f0250102.dbf", earlier);
        });
        user.presses(importFromMail).types("\n").answers("Посмотрите файлы!", "Да").reads("f0250102.dbf");
        user.presses(importFromMail).types("\n").answers("Посмотрите файлы!", "Нет");
        EXPECT_THAT(user.texts(), HasSubstr("Информация не  введена"));
        user.presses(importFromMail).hits(Qt::Key_Escape).reads("Не найден(не выбран) Zip-файл");
    });
    EXPECT_EQ(filesUnder(sites.ministry.root()), before);
    // The stray table is cleared away too; only the archive remains.
    EXPECT_THAT(filesIn(sites.folder), ElementsAre("f24215.zip"));
}

TEST(DirectImport, ThePickerCountsAndFiltersByTheLocalGroupCode) {
    TwoSites sites;
    sites.writeLooseSet();
    // Gives the plant another group code. The replacement has the same length, since records of a
    // DBF table have fixed positions.
    patchFile(sites.folder + "f0250105.dbf", "2.             15", "2.             16");
    atMinistry(sites, [&](User& user) {
        // The count takes only organizations of the local group code 15, hence 2 although the
        // picker shows three rows; the filter then hides the third and leaves the count as it was.
        namesPath(user.presses("Ввод с диска"), sites.folder).presses("Кол-во").reads("предприятий -   2");
        EXPECT_EQ(user.rows().size(), 3);
        EXPECT_THAT(user.presses("Фильтр ").rows(), ElementsAre("1.  Холдинг", "3.  Цех"));
        EXPECT_EQ(user.presses("Кол-во").reads("предприятий -   2").rows().size(), 2);
        picks(user, "Цех").answers("Продолжить ввод входящих?", "Нет");
    });
    // The shop's figures went to the head, because the dialog imports for the organization picked
    // there, whatever the name of the sender.
    EXPECT_EQ(sites.ministry.stored(Balance, sites.head), (Figures{{"110", {1, 2}}}));
}

TEST(ArchiveImport, ListsTheChangesOfEveryNumberFromAnArchiveInCapitals) {
    TwoSites sites;
    sites.ministry.add({organization({"80"}, "Далекий")});
    sites.ministry.add(Balance, {"80"}, {{"110", {10, 20}}, {"130", {1}}});
    sites.writeLooseSet();
    writeFile(sites.folder + "Свод_форм.doc", "summary");
    // Puts every name into capitals, including the Cyrillic one, as some programs pack them.
    // Finding the tables and deleting them afterwards must both ignore case.
    for (const QString& name : filesIn(sites.folder)) QFile::rename(sites.folder + name, sites.folder + name.toUpper());
    sites.packFolder("F24215.ZIP");
    atMinistry(sites, [&](User& user) {
        namesPath(user.presses(importFromMail), sites.folder).answers("Посмотрите файлы!", "Да");
        picks(user, "Холдинг").answers("Продолжить ввод входящих?", "Да");
        user.presses("Выход").answers("Продолжить ввод входящих?", "Да");
        // The first pick changes the receiving organization, the second chooses whose figures it
        // gets.
        picks(picks(user, "Далекий"), "Завод").answers("Продолжить ввод входящих?", "Нет");
        EXPECT_THAT(user.sees("Перечень форм и строк").rows(), ElementsAre("Изм|100", "Изм|100", "ф.1|110", "ф.1|130"));
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");

        // The next route is again for the organization that the dialog names.
        picks(user.presses(importFromMail).types("\n").answers("Посмотрите файлы!", "Да"), "Холдинг");
        // The head already holds the received figures, so importing them again finds nothing to
        // list.
        EXPECT_THAT(user.answers("Продолжить ввод входящих?", "Нет").rows(), IsEmpty());
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
    });
    EXPECT_THAT(filesIn(sites.folder), ElementsAre("F24215.ZIP"));
}

TEST(ArchiveImport, AnEnterpriseNamesTheFileAndKeepsItsForm5) {
    TwoSites sites({2010, 4});
    TestInstallation& site = sites.enterprise;
    site.add(ProfitLoss, sites.sentPlant, {{"010", {1, 2, 3, 4}}});
    site.add(Appendix, {"4"}, {{"010", {5}}});
    sites.writeLooseSet();
    QFile::remove(sites.folder + "f0250118.dbf");
    // For an enterprise the name needs only to begin with year and quarter, here 10 and 4, in
    // either case. The copy named for quarter 3 is refused, and so is the one inside the program's
    // own folder.
    sites.packFolder("F104any.zip");
    QFile::copy(sites.folder + "F104any.zip", sites.folder + "f103any.zip");
    QFile::copy(sites.folder + "F104any.zip", site.workstation.paths.us() + "/B104/f104.zip");
    play([&] { sbros(site.workstation); },
         [&](User& user) {
             // An enterprise is not offered the route by numbers.
             EXPECT_THAT(picks(user, "Чужой").buttons(), ElementsAre("Ввод с диска", importFromMail, "Выход"));
             namesPath(user.presses(importFromMail), sites.folder + "f103any.zip").reads("не соответствует");
             namesPath(user.presses(importFromMail), site.workstation.paths.us() + "/B104/f104.zip")
                 .reads("другую папку");
             namesPath(user.presses(importFromMail), sites.folder + "F104any.zip").answers("Посмотрите файлы!", "Да");
             // The table of form 5 was removed before packing. The user is told that the stored
             // form stays, and the import goes on with the others.
             EXPECT_THAT(user.reads("форма 5 останется").buttons(), ElementsAre("Выбрать", "Выход"));
             EXPECT_THAT(picks(user, "Завод").rows(), ElementsAre("Изм|100", "ф.1|110", "ф.2|010"));
             user.hits(Qt::Key_Escape).presses("Выход");
         });
    // The sender's plant and the receiver are in the same installation here, so organization 4
    // gets the plant's form 2 while its Appendix keeps the 5.
    EXPECT_EQ(site.stored(ProfitLoss, {"4"}), (Figures{{"010", {1, 2, 3, 4}}}));
    EXPECT_EQ(site.stored(Appendix, {"4"}), (Figures{{"010", {5}}}));
}

// The folder's name looks like the beginning of an archive's name, which must not confuse the
// choice of where to unpack.
TEST(ArchiveImport, UnpacksBesideTheArchiveAlsoInAFolderNamedAfterThePeriodAndKeepsForm5AfterNo) {
    TwoSites sites;
    sites.writeLooseSet();
    for (const char* name : {"f0250118.dbf", "_Форма_5.doc"}) writeFile(sites.folder + name, "form 5");
    sites.packFolder();
    const QString quarter = sites.enterprise.newFolder("post/f242");
    QFile::rename(sites.folder + "f24215.zip", quarter + "f24215.zip");
    // A document of the same name as one in the archive, but in another folder; clearing up must
    // not reach it.
    writeFile(sites.folder + "_Форма_1.doc", "signed");
    play([&] { sbros(sites.enterprise.workstation); },
         [&](User& user) {
             namesPath(picks(user, "Чужой").presses(importFromMail), quarter + "f24215.zip");
             EXPECT_THAT(filesIn(quarter), Contains("f0250101.dbf"));
             user.answers("Посмотрите файлы!", "Нет").presses("Выход");
         });
    EXPECT_THAT(filesIn(sites.folder), ElementsAre("_Форма_1.doc"));
    // After "Нет" the unpacked files are deleted, except for the two of form 5.
    EXPECT_THAT(filesIn(quarter), ElementsAre("_Форма_5.doc", "f0250118.dbf", "f24215.zip"));
}

TEST(ArchiveImport, WarnsOfADamagedFormSetBeforeTheDifferenceList) {
    TwoSites sites;
    // With this form set the warning comes up and quotes the telephone number from the settings,
    // but it does not stop the import: the list of differences still follows.
    sites.ministry.workstation.current.formSet = {7, 0};
    sites.ministry.workstation.settings.supportPhone = "200-00-00";
    sites.writeLooseSet();
    sites.packFolder();
    atMinistry(sites, [&](User& user) {
        picks(namesPath(user.presses(importFromMail), sites.folder).answers("Посмотрите файлы!", "Да"), "Холдинг");
        EXPECT_THAT(user.reads("контрольную сумму,позвоните 200-00-00").rows(), ElementsAre("Изм|100", "ф.1|110"));
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
    });
}

TEST(ImportByCorrespondence, ReplacesTheListedOrganizationsOnly) {
    TwoSites sites;
    TestInstallation& ministry = sites.ministry;
    ministry.add(Balance, sites.shop, {{"110", {1, 2}}});
    ministry.add(BalanceChange, sites.plant, {{"100", {7}}});
    sites.writeLooseSet();
    sites.packFolder();
    atMinistry(sites, [&](User& user) {
        // The return type is written out because auto alone would return a copy of the user.
        const auto openPicker = [&]() -> User& {
            return namesPath(user.presses(importByNumbers), sites.folder).answers("Посмотрите файлы!", "Да");
        };
        EXPECT_EQ(openPicker().texts(), "Количество -   3, на эл.носителе -  3");
        // Typing a number is not yet a choice. Leaving discards it, and the next picker shows the
        // first column empty again.
        user.types("1\n").presses("Выход").reads("Не выбрано предприятие");
        EXPECT_THAT(openPicker().rows(), ElementsAre("|70.|Холдинг", "|70.1|Завод", "|70.2|Цех"));
        // The medium holds the numbers 1 to 3, so 9 matches nothing and counts as no choice.
        user.types("9\n").presses(chooseNumbers).reads("Не выбрано предприятие");
        EXPECT_EQ(ministry.stored(Balance, sites.head), (Figures{{"110", {11, 30}}}));

        // Both the head and the plant get a number, but after Tab only the plant is left in the
        // list, and only the plant is imported.
        openPicker().types("1\n2\n").selects("Завод").types("\t");
        EXPECT_THAT(user.rows(), ElementsAre("2|Завод"));
        EXPECT_THAT(user.presses(chooseNumbers).reads("ОТКЛОНЕНИЯ СВОДА!!!!").rows(),
                    ElementsAre("Изм|70||100|-11|||||||||||", "ф.1|70||110|8|||||||||||",
                                "ф.1|70| 1|110|-20|-10||||||||||", "ф.1|70| 2|110|2|1||||||||||"));
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
    });
    EXPECT_THAT(ministry.stored(BalanceChange, sites.plant), IsEmpty());
    EXPECT_EQ(ministry.stored(Balance, sites.stranger).size(), 1);
    // Still "s" and not "l", which shows that the head's rows were not replaced.
    EXPECT_EQ(prinOf(ministry, sites.head), Code<1>("s"));
}

TEST(ImportByCorrespondence, LeavingShowsTheLinesThatMembersOfOneNumberDoubled) {
    TwoSites sites;
    sites.enterprise.add({TwoSites::inGroup({"1", " 1"}, "Филиал")});
    sites.enterprise.add(Balance, {"1", " 1"}, {{"110", {5}}});
    sites.writeLooseSet();
    sites.packFolder();
    // Not run through atMinistry(), which expects the dialog to close at once, whereas here
    // another list and a message follow "Выход".
    play([&] { sbros(sites.ministry.workstation); },
         [&](User& user) {
             namesPath(picks(user, "Цех").presses(importByNumbers), sites.folder).answers("Посмотрите файлы!", "Да");
             user.types("1\n").presses(chooseNumbers).reads("ОТКЛОНЕНИЯ СВОДА").hits(Qt::Key_Escape);
             user.answers("Выкладывать данные?", "Нет").presses("Выход");
             EXPECT_THAT(user.sees("Двойные строки").rows(), Contains("ф.1|110|70||Холдинг"));
             user.hits(Qt::Key_Escape).reads("Перенесите информацию");
         });
}

}  // namespace
}  // namespace korvint
