/*
 * Works on the tables of one period through a test installation, where reads go through
 * workstation.read() and changes through workstation.commit(). Several tests spoil a file directly
 * on disk, by removing it, patching bytes or overwriting it, and then check how far the harm
 * reaches: to one organization, one field or the whole commit. Others check reindexing, the exact
 * match of keys and how period and variant change what is read. Each read or commit sees the files
 * as the step before left them, so the order of steps in a test matters.
 */
#include "model/form_cursor.h"
#include "model/layouts.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

TEST(PeriodTables, AMissingFormIsEmptyUntilWrittenButAMissingDirectoryIsNamed) {
    TestInstallation site;
    QFile::remove(site.pathOf(TableId::f0250102));
    EXPECT_THAT(site.stored(Form::ProfitLoss, {"1"}), IsEmpty());
    // Reindexing passes over the missing form and does not create it; the add below does.
    site.workstation.commit(reindex);
    EXPECT_FALSE(site.workstation.read().has(TableId::f0250102));
    site.add(Form::ProfitLoss, {"1"}, {{"010", {5}}});
    EXPECT_EQ(site.stored(Form::ProfitLoss, {"1"}), (Figures{{"010", {5}}}));

    // Unlike the form above, this table is required, and reindexing stops with its name.
    QFile::remove(site.pathOf(TableId::f0250114));
    EXPECT_THAT(failureOf([&] { site.workstation.commit(reindex); }), HasSubstr("f0250114.dbf"));
}

TEST(PeriodTables, AnUnreadableAmountStopsOnlyItsOwnOrganization) {
    TestInstallation site;
    site.add(Form::Balance, {"1"}, {{"110", {777}}});
    // The stars are as long as the number they replace, so the records keep their places in the
    // file.
    patchFile(site.pathOf(TableId::f0250101), "777", "***");
    site.add(Form::Balance, {"2"}, {{"110", {8}}});
    EXPECT_EQ(site.stored(Form::Balance, {"2"}), (Figures{{"110", {8}}}));
    // The stars are still there after the commit for organization 2, which wrote to the same
    // table.
    EXPECT_THAT(failureOf([&] { site.stored(Form::Balance, {"1"}); }), HasSubstr("***"));
}

TEST(PeriodTables, AnUnreadableNumberOfTheDirectoryStopsOnlyItsUsers) {
    TestInstallation site;
    Organization row = organization({"1"}, "А");
    row.id = 777;
    site.add({row});
    patchFile(site.pathOf(Organization::table), "777", "***");
    site.workstation.commit([](PeriodChange& change) {
        change.edit(Organization::table, [](dbf::Table& table) {
            // Updates the row whose id cannot be read. The change must go through without turning
            // that id into a number.
            dbf::updateRows<Organization>(table, [](Organization& stored) { stored.npr = "Б"; });
        });
    });
    row = site.workstation.read().organizations().at(0);
    EXPECT_EQ(row.npr, "Б");
    // Reading the row succeeded; the failure comes from the conversion to int, and its text names
    // both the table and the stored value.
    EXPECT_THAT(failureOf([&] { static_cast<void>(int{row.id}); }), AllOf(HasSubstr("f0250105.dbf"), HasSubstr("***")));
}

TEST(PeriodTables, ATableThatHidesRecordsIsNotRead) {
    TestInstallation site;
    site.add(Form::Balance, {"1"}, {{"110", {1}}, {"120", {2}}});
    QByteArray file = readFile(site.pathOf(TableId::f0250101));
    file[4] = 1;
    writeFile(site.pathOf(TableId::f0250101), file);
    EXPECT_THAT(failureOf([&] { site.stored(Form::Balance, {"1"}); }), HasSubstr("Исправление сбойных файлов"));
}

TEST(PeriodTables, ReplacingTouchesOnlyTheExactKey) {
    TestInstallation site;
    site.add(Form::Balance, {"1"}, {{"110", {1}}});
    // The second key has the same first part and differs in the second, " 1". Replacing the rows
    // of {"1"} must leave it alone.
    site.add(Form::Balance, {"1", " 1"}, {{"110", {2}}});
    const std::vector<ReportRow> rows = {{{}, {}, {"1"}, "120", {{3}}}};
    site.workstation.commit([&](PeriodChange& change) { change.replaceRows(Form::Balance, {"1"}, rows); });
    EXPECT_EQ(site.stored(Form::Balance, {"1"}), (Figures{{"120", {3}}}));
    EXPECT_EQ(site.stored(Form::Balance, {"1", " 1"}), (Figures{{"110", {2}}}));
}

TEST(PeriodTables, ReindexingRestoresTheIndexes) {
    TestInstallation site(Variant::Enterprise);
    const QString index = dbf::indexPathOf(site.pathOf(RuleHeader::table));
    writeFile(index, "spoiled");
    site.workstation.commit(reindex);
    // The pattern wants the key "2  7" and further down "2 12". The number is padded to three
    // places, so 7 comes before 12 in the order of text.
    EXPECT_THAT(runTool("index_dump", {"--type=char", index, "TAG1"}).toStdString(),
                ContainsPattern("\n2  7 [0-9]+\n(.*\n)*2 12 "));
}

TEST(PeriodTables, ReindexingRebuildsTheTablesOfTheEditionAndInstallationAndNoOthers) {
    for (const auto& [variant, period] :
         {std::pair{Variant::Ministry, Period{2011, 4}}, std::pair{Variant::Enterprise, Period{2012, 1}}}) {
        TestInstallation site(variant, {period});
        SCOPED_TRACE(period.god);
        const QString appendix = site.pathOf(TableId::f0250118);
        // Puts a table into the folder that does not belong to this edition. Reindexing must leave
        // its spoiled index as it is.
        if (period.edition() == Edition::From2012) QFile::copy(site.pathOf(TableId::f0250113), appendix);
        for (const QString& name : filesIn(site.workstation.read().folder())) {
            const QString path = joinPath(site.workstation.read().folder(), name);
            // Gives a spoiled index to each table of the folder, so that an index that can be read
            // afterwards must come from the reindexing.
            if (path.endsWith(".dbf")) writeFile(dbf::indexPathOf(path), "spoiled");
        }
        site.workstation.commit(reindex);
        // Each tag of each table that belongs to the edition and variant must be readable by the
        // outside tool.
        for (const TableId id : tablesOf(period.edition(), variant)) {
            for (const dbf::Tag& tag : tagsOf(id)) {
                runTool("index_dump",
                        {"--type=char", dbf::indexPathOf(site.pathOf(id)), QString(tag.name.data()).toUpper()});
            }
        }
        if (period.edition() == Edition::From2012) {
            EXPECT_EQ(readFile(dbf::indexPathOf(appendix)), "spoiled");
        }

        // Reindexing again must change nothing, so the result depends on the tables and not on the
        // indexes found before.
        const auto once = filesUnder(site.root());
        site.workstation.commit(reindex);
        EXPECT_EQ(filesUnder(site.root()), once);
    }
}

TEST(PeriodTables, AFailedReindexingNamesTheFirstTableInItsOrderAndChangesNothing) {
    TestInstallation site;
    // Two tables are faulty, one unreadable and one missing. The failure must name f0250103, which
    // comes first, and leave the whole installation as it was.
    writeFile(site.pathOf(TableId::f0250103), "no table");
    QFile::remove(site.pathOf(TableId::f0250104));
    const auto before = filesUnder(site.root());
    EXPECT_THAT(failureOf([&] { site.workstation.commit(reindex); }), HasSubstr("f0250103.dbf"));
    EXPECT_EQ(filesUnder(site.root()), before);
}

TEST(PeriodTables, AnEnterpriseUsesTheCurrentKeyForEarlierPeriods) {
    for (const Variant variant : {Variant::Ministry, Variant::Enterprise}) {
        TestInstallation site(variant);
        Organization renumbered = organization({"2"}, "Б");
        renumbered.oldg = {"9"};
        site.add({renumbered, organization({"1"}, "А")});
        // Index 1 is the renumbered organization: "1" comes back first although it was added last.
        // The ministry keeps the stored old key "9"; the enterprise gets its current key "2" in
        // its place.
        EXPECT_EQ(site.workstation.read().organizations()[1].oldg,
                  variant == Variant::Ministry ? OrgKey{"9"} : OrgKey{"2"});
    }
}

TEST(FormCursor, JoinsStoredRowsAndUsesTheSubtractFlagFromItsPeriodOn) {
    for (const auto& [variant, vych] : {std::pair{Variant::Ministry, -1}, std::pair{Variant::Enterprise, 1}}) {
        TestInstallation site(variant, {{2013, 4}});
        site.add(Form::ProfitLoss, {"1"}, {{"020", {1}}, {"020", {2}}});
        const std::vector lines = formCursor(site.workstation.read(), Form::ProfitLoss, {"1"}).lines;
        EXPECT_TRUE(lines[0].amounts.allZero());
        EXPECT_EQ(std::tuple(lines[1].amounts[0], lines[2].amounts[0], lines[2].vych), std::tuple(1, 2, vych));
    }
}

TEST(CurrentPeriod, DatesUnitAndBanner) {
    // The year and month are those of the day after the period, 1 January 2017, while datot is its
    // last day, 31 December 2016. The day in ndatot comes from the last argument, 3 February 2017.
    const CurrentPeriod annual = describePeriod({{2016, 4}, "январь-декабрь"}, {2017, 1}, {2017, 2, 3});
    EXPECT_THAT(
        (QStringList{annual.r_godr, annual.r_nmesrr, annual.datot, annual.ndatot, annual.r_kedi, annual.banner()}),
        ElementsAre("2017", "1 ЯНВАРЯ ", "2016.12.31", "\" 3 \"   февраля    2017 г.", "933",
                    "Отчетность за январь-декабрь    2016 года"));
    EXPECT_FALSE(annual.pr_last);
    EXPECT_EQ(describePeriod({{2016, 2}}, {}, {2017, 2, 3}).r_edi, "млн.руб.");
    // The name "год" follows the year, whereas "январь-декабрь" above goes before it.
    EXPECT_EQ(describePeriod({{2010, 4}, "год"}, {}, {2017, 2, 3}).banner().trimmed(), "Отчетность за 2010  год");
}

TEST(CurrentPeriod, TheFormSetSumsTheStampedRows) {
    TestInstallation site;
    // Reads the installation anew on each call, so the second comparison sees the committed
    // deletion.
    const auto sums = [&] {
        const FormSet set = formSetOf(site.workstation.read());
        return std::pair(set.r_sumcheck, set.r_sumcheckin);
    };
    EXPECT_EQ(sums(), std::pair(10, 8));
    site.workstation.commit([](PeriodChange& change) {
        // Deletes the rows whose kform divides by 4. They held 4 of the first sum, 10 - 6, and all
        // 8 of the second.
        change.edit(FormSetRow::table, [](dbf::Table& table) {
            dbf::deleteRows<FormSetRow>(table, [](const FormSetRow& row) { return row.kform % 4 == 0; });
        });
    });
    EXPECT_EQ(sums(), std::pair(6, 0));
}

}  // namespace
}  // namespace korvint
