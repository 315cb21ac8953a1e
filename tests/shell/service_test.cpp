/*
 * Runs the service operations of the menu on tables that hold empty lines, double lines or a
 * damaged header. Most tests write rows or raw bytes first, then start the operation through play,
 * whose script must match the messages in their order, and at last read the tables again. Repair
 * is also tried without its dialog, by listing its targets and mending each one. setRecordCount
 * supplies the fault for the repair tests by making a header disagree with the rows in the file.
 */
#include "shell/ui/service.h"

#include "model/layouts.h"
#include "model/row_parts.h"
#include "platform/dbf/header.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

// Changes the number in the header alone; the rows stay, so a repair can count them again.
void setRecordCount(const QString& path, int count) {
    QByteArray file = readFile(path);
    dbf::writeRecordCount(file, count);
    writeFile(path, file);
}

TEST(EmptyLines, AreRemovedByTheRulesOfEachTableAndEdition) {
    for (const Period period : {Period{2024, 2}, Period{2011, 2}}) {
        TestInstallation site(Variant::Ministry, {period});
        // Stamps rows as if they belonged to the next quarter, which makes them foreign to the
        // period being tidied.
        const Stamp other = period.next().stamp();
        for (const Form form : formsAndStatements(period.edition())) {
            site.workstation.commit([&](PeriodChange& change) {
                // Must come before the add below, since replacing the rows would take away those
                // already added.
                change.replaceRows(form, {"1"}, std::vector<ReportRow>{{other, {}, {"1"}, "oth", {{1}}}});
            });
            // One row without a line number, one without amounts and one that is good, although
            // its first amount is zero.
            site.add(form, {"1"}, {{"", {1}}, {"nil", {}}, {"110", {0, 2}}});
        }
        site.add<Mismatch>({{period.stamp(), {"1"}, "1"}, {period.stamp(), {"1"}, " "}, {other, {"1"}, "1"}});

        play([&] { ydalpus(site.workstation); }, [](User& user) { user.reads("Пустые строки из базы"); });
        EXPECT_EQ(site.stored(Form::Balance, {"1"}), (Figures{{"110", {0, 2}}}));
        EXPECT_EQ(site.stored(Form::BalanceChange, {"1"}), (Figures{{"110", {0, 2}}}));
        // Here the foreign row "oth" stays, while the blank and the zero line go as in the other
        // forms.
        EXPECT_EQ(site.stored(Form::InnovationFund, {"1"}), (Figures{{"oth", {1}}, {"110", {0, 2}}}));
        EXPECT_EQ(site.stored(Form::Equity, {"1"}).size(), period.god == 2011 ? 4 : 1);
        // Of the three mismatches, the one with a blank line number and the one with a foreign
        // stamp are removed.
        EXPECT_EQ(site.workstation.read().rows<Mismatch>().size(), 1);
    }
}

TEST(DuplicateLines, AreThoseOfOneOrganizationAndForm) {
    TestInstallation site;
    site.add({organization({"2"}, "Завод")});
    site.add(Form::Balance, {"2"}, {{"110", {1}}});
    site.add(Form::Balance, {"2", " 1"}, {{"110", {1}}});
    site.add(Form::Equity, {"2"}, {{"110", {1}}});
    const auto check = [&] { ydvoen(site.workstation, DuplicateCheck::Spoken); };
    play(check, [](User& user) { user.reads("Двойных строк нет"); });

    // The amounts differ from the first row, 2 against 1, yet the line counts as double: form,
    // organization and line number decide.
    site.add(Form::Balance, {"2"}, {{"110", {2}}});
    site.add(Form::CashFlow, {"1"}, {{"020", {1}}, {"020", {1}}});
    play(check, [](User& user) {
        // Both rows of each pair are listed. Organization "1" isn't in the directory, so its name
        // is left blank.
        EXPECT_THAT(user.sees("Двойные строки!").rows(),
                    ElementsAre("ф.4|020|1||", "ф.4|020|1||", "ф.1|110|2||Завод", "ф.1|110|2||Завод"));
        user.hits(Qt::Key_Escape).reads("Перенесите информацию");
    });
}

TEST(Repair, AsksForEachWrongCountAndRebuildsTheIndex) {
    TestInstallation site;
    for (const Form form : {Form::Balance, Form::ProfitLoss}) {
        site.add(form, {"1"}, {{"110", {1}}, {"120", {2}}});
        setRecordCount(site.pathOf(tableOf(form)), 9);
    }
    const QString index = dbf::indexPathOf(site.pathOf(TableId::f0250102));
    QFile::remove(index);
    // The first byte decides which message comes: "1" is refused as no DBF at all, while "0"
    // passes as a table type and the file then proves too short.
    writeFile(site.pathOf(TableId::f0250103), "1 is no table type");
    writeFile(site.pathOf(TableId::f0250113), "0 too short");
    // The script expects no message for this file, so examining it would upset the dialogue.
    writeFile(site.pathOf(TableId::f0250118), "not examined from 2012");

    play([&] { ydalsboj(site.workstation, RepairScope::CurrentPeriod); },
         [](User& user) {
             user.answers("f0250101.dbf\nИсправить файл?", "Отмена").answers("f0250102.dbf\nИсправить файл?", "Да");
             user.reads("f0250103.dbf не DBF").reads("f0250113.dbf поврежден").reads("Операция завершена");
         });
    // The cancelled repair leaves Balance with its wrong count, so reading it still fails, while
    // ProfitLoss has its two rows back.
    EXPECT_THAT(failureOf([&] { site.stored(Form::Balance, {"1"}); }), HasSubstr("Исправление сбойных файлов"));
    EXPECT_EQ(site.stored(Form::ProfitLoss, {"1"}).size(), 2);
    // Reads the rebuilt index with a separate tool, so the check doesn't rest on the index code
    // under test.
    EXPECT_EQ(runTool("index_dump", {"--type=char", index, "TAG1"}), "110 1\n120 2\n");
}

TEST(Repair, ReachesEveryTableThatAWrongCountKeepsFromBeingWritten) {
    TestInstallation site;
    QStringList paths;
    // Includes the table outside the period's folder, f0250100.dbf. A table missing from
    // repairTargets keeps its count of 9999 and fails to parse at the end.
    for (const TableId id : tablesOf(Edition::From2012, Variant::Ministry)) paths << site.pathOf(id);
    paths << joinPath(site.workstation.paths.us(), "f0250100.dbf");
    for (const QString& path : paths) setRecordCount(path, 9999);
    for (const RepairTarget& target : repairTargets(site.workstation, RepairScope::CurrentPeriod)) {
        mendRecordCount(target, site.files);
    }
    for (const QString& path : paths) EXPECT_EQ(failureOf([&] { dbf::Table::parse(path, readFile(path)); }), "");
}

TEST(Repair, ExaminesOnlyTheReportTablesOfTheFixedFolder) {
    TestInstallation site;
#ifdef _WIN32  // there the fixed folder is that of the usual installation, wherever this one is
    EXPECT_EQ(site.workstation.settings.repairFolder, "c:\\korv\\sv");
    site.workstation.settings.repairFolder = joinPath(site.root(), "korv/sv");
#endif
    // Neither file is a table, but just the first gets a message; f0250104 is passed over. The
    // capitals show that the folder and the names are matched whatever their case.
    for (const char* name : {"korv/SV/F0250121.DBF", "korv/SV/f0250104.dbf"})
        writeFile(joinPath(site.root(), name), "x");
    const QString received = joinPath(site.root(), "korv/SV/f0250105.dbf");  // without the field of the first tag
    writeFile(received, dbf::tableOf<KeyedRow>(received, {{{"1"}}}).toFile(false));
    setRecordCount(received, 9);
    play([&] { ydalsboj(site.workstation, RepairScope::FixedFolder); },
         [](User& user) {
             user.answers("f0250105.dbf\nИсправить файл?", "Да")
                 .reads("F0250121.DBF не DBF")
                 .reads("Операция завершена");
         });
    // The count of 9 is back to the one row present, although the index of this table can't be
    // built.
    EXPECT_EQ(dbf::Table::parse(received, readFile(received)).recordCount(), 1);
}

}  // namespace
}  // namespace korvint
