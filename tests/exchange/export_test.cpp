/*
 * Exports the data of one group from the enterprise's site and examines the result with
 * independent tools: dbfread for the tables, Python's zipfile and unzip for the archive. Two sites
 * with known figures come from TwoSites; writeLooseSet() gives the bare tables, while
 * exportsByMail() goes through the dialog to a finished archive. The remaining cases cover
 * failure, refusal and what becomes of files already in the folder.
 */
#include "archives.h"
#include "exchange/ui/export_dialog.h"
#include "platform/files/paths.h"
#include "two_sites.h"

namespace korvint {
namespace {

/// The field names and then the rows, as dbfread sees them.
QStringList tableIn(const QString& path) {
    constexpr auto script = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1], lowernames=True)
rows = [table.field_names] + [map(str, row.values()) for row in table]
sys.stdout.buffer.write('\n'.join(','.join(row) for row in rows).encode())
)";
    return runPython(script, {path}).split('\n');
}

// The outcome is the message expected at the end. If it contains "Успешного", the dialog must also
// report three exported organizations; for any other message it must not, so one helper serves
// success and failure.
void exportsByMail(TwoSites& sites, const QString& outcome) {
    play([&] { vnadisk(sites.enterprise.workstation); },
         [&](User& user) {
             picks(user, "Холдинг").presses(exportByMail).answers("Выбрано для выгрузки  3 орган. c шифром 15", "Да");
             namesPath(user, sites.folder).reads(outcome);
             EXPECT_EQ(user.texts() == "Информация выгружена  ( 3 орган.)", outcome.contains("Успешного"));
             user.presses("Выход");
         });
}

TEST(Export, TheSetHoldsTheGroupsRowsOfThePeriod) {
    TwoSites sites;
    sites.enterprise.workstation.commit([](PeriodChange& change) {
        change.edit(Form::Balance, [](ReportTable& table) { table.append({{"2023", "4"}, {}, {"1"}, "130", {{9}}}); });
    });
    sites.writeLooseSet();
    EXPECT_THAT(filesIn(sites.folder), ElementsAre("f0250101.dbf", "f0250102.dbf", "f0250103.dbf", "f0250105.dbf",
                                                   "f0250113.dbf", "f0250116.dbf", "f0250121.dbf"));
    // The sender numbers its organizations 1, 2, 3 in nopr and leaves noprv blank; the form tables
    // refer to them by the same numbers.
    EXPECT_THAT(tableIn(sites.folder + "f0250105.dbf"),
                ElementsAre("god,kv,nopr,noprv,npr,noysl,shifr,fiog,fioz,tel,pryb", "2024,2,1,,Холдинг,1.,15,,,,False",
                            "2024,2,2,,Завод,2.,15,,,,False", "2024,2,3,,Цех,3.,15,,,,False"));
    EXPECT_THAT(tableIn(sites.folder + "f0250101.dbf"),
                ElementsAre("god,kv,nopr,noprv,kstr,sumn,sumk", "2024,2,1,,110,11,22", "2024,2,2,,110,10,20",
                            "2024,2,3,,110,1,2"));
    // A statement row is sent even when all twelve amounts are zero.
    EXPECT_THAT(tableIn(sites.folder + "f0250121.dbf"), Contains("2024,2,3,,100,0,0,0,0,0,0,0,0,0,0,0,0"));
}

TEST(Export, TheArchiveFollowsTheFormSet) {
    struct Case {
        Period period;
        FormSet formSet;
        QString entries;
    };
    // The second number of the form set decides about the fund: its rows are stored in every case,
    // but its table and documents are packed only in the case with 8.
    const Case cases[] = {
        {{2024, 2}, {3, 0}, "05 01 _Форма_1 02 _Форма_2 Изменение_валюты 21 Свод_форм"},
        {{2024, 2},
         {10, 8},
         "05 01 _Форма_1 02 _Форма_2 _Форма_3 03 _Форма_4 13 Изменение_валюты 21 Инновационный_фонд 16 Свод_ин_фонда "
         "Свод_форм"},
        {{2010, 4}, {15, 0}, "05 01 _Форма_1 02 _Форма_2 _Форма_3 03 _Форма_4 13 Изменение_валюты 21 Свод_форм"},
    };
    for (const auto& [period, formSet, entries] : cases) {
        TwoSites sites(period);
        sites.enterprise.workstation.current.formSet = formSet;
        for (const OrgKey key : {sites.sentHead, sites.sentPlant}) {
            sites.enterprise.add(Form::InnovationFund, key, {{"100", {5}}});
        }
        // The last two look like parts of an export left from before and must be gone afterwards,
        // without having got into the archive; the letter is none of the program's files and
        // stays.
        for (const char* name : {"letter.txt", "f0250118.dbf", "Свод_ин_фонда.doc"})
            writeFile(sites.folder + name, "old");
        exportsByMail(sites, "Успешного согласования!");

        // The name is made of two digits of the year, the quarter and the group code: 2024, 2 and
        // 15 give f24215.
        const QString archive = period.god == 2024 ? "f24215.zip" : "f10415.zip";
        EXPECT_THAT(filesIn(sites.folder), ElementsAre(archive, "letter.txt"));
        // Removes the parts that all names share, so that the expected text shows just the table
        // numbers and document names, in archive order.
        EXPECT_EQ(entriesOf(sites.folder + archive).join(' ').remove("f02501").remove(".dbf").remove(".doc"), entries);
    }
}

TEST(Export, OnlyAFinishedArchiveReplacesTheEarlierOne) {
    TwoSites sites;
    sites.enterprise.workstation.folders.ue = sites.folder;
    writeFile(sites.folder + "f24215.zip", "earlier");
    const auto before = filesUnder(sites.folder);
    // Makes a file operation of the export fail. The folder must then be as before, with the
    // earlier archive in it, and the next attempt must succeed without any repair.
    sites.enterprise.files.failAt(1);
    exportsByMail(sites, "f24215.zip");
    EXPECT_EQ(filesUnder(sites.folder), before);
    exportsByMail(sites, "Успешного согласования!");
    EXPECT_THAT(entriesOf(sites.folder + "f24215.zip"), Contains("f0250101.dbf"));
}

TEST(Export, TheMailRouteNeedsAGroupCodeAndConsent) {
    TestInstallation site(Variant::Enterprise);
    std::vector rows = {organization({"1"}, "Без шифра"), organization({"2"}, "С путем"), organization({"3"}, "Один")};
    rows[0].shifr = "";
    // The group code becomes part of the archive's name, so a code with path characters could lead
    // out of the chosen folder and has to be refused.
    rows[1].shifr = "/../x";
    site.add(rows);
    const auto start = [&] { vnadisk(site.workstation); };
    play(start, [](User& user) { user.presses("Выход").reads("Не выбрана организация"); });
    play(start,
         [](User& user) { picks(user, "Без шифра").presses(exportByMail).reads("Не задан шифр").presses("Выход"); });
    play(start,
         [](User& user) { picks(user, "С путем").presses(exportByMail).reads("недопустимые").presses("Выход"); });
    play(start, [](User& user) {
        // "Нет" to the count ends the export before a folder is asked for.
        EXPECT_EQ(picks(user, "Один").presses(exportByMail).answers(" 1 орган.", "Нет").texts(), "Выгрузка прервана");
        user.presses("Выход");
    });

    TestInstallation alone(Variant::Enterprise);
    alone.add({organization({"1"}, "Один")});
    const QString folder = alone.newFolder("post");
    // When the installation has a single organization, the question about the count is skipped and
    // the folder is asked for at once.
    play([&] { vnadisk(alone.workstation); },
         [&](User& user) {
             namesPath(picks(user, "Один").presses(exportByMail), folder).reads("Успешного согласования!");
             EXPECT_EQ(user.texts(), "Информация выгружена  ( 1 орган.)");
             user.presses("Выход");
         });
}

}  // namespace
}  // namespace korvint
