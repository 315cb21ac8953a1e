/*
 * Writes a publication set for marked organizations into an additions folder, merges it into the
 * shared folder above, and checks the tables as another program reads them. Publishing comes
 * first, since the merge takes its input from the files in the additions folder and clears them
 * once the set is taken over. Both steps find that folder through workstation.folders.u0z, which
 * the fixture sets and some tests overwrite. The last test goes the same way through the dialogs.
 */
#include "exchange/publication.h"

#include <QFile>

#include "exchange/ui/publication.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "shell/installation_settings.h"
#include "support/printout.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

using enum Form;
using enum TableId;

// A key with one part is a head; the second part, padded with a blank, numbers a member under it.
// 50010/1 is published in the 2011 annual fixture but not in the default period.
constexpr OrgKey holding{"50010"}, annualMember{"50010", " 1"}, member{"50010", " 2"}, plant{"7"};

class Publication : public testing::Test {
protected:
    explicit Publication(Period period = {2024, 2}) : site(Variant::Ministry, {period}) {
        // The organizations go in out of key order, so the sorted lists expected below must come
        // from the publication itself.
        site.add({organization(member, "Цех"), organization(annualMember, "Филиал"), organization(holding, "Холдинг"),
                  organization(plant, "Завод")});
        for (const OrgKey key : {member, annualMember, holding, plant})
            site.add(Balance, key, {{"120", {1}}, {"110", {0, 2}}, {"130", {}}});
        // Only the eighth amount is set, so a zero test that looked at fewer columns would lose
        // this row.
        site.add(Equity, holding, {{"010", {0, 0, 0, 0, 0, 0, 0, 8}}});
        workstation.folders.u0z = additions;
    }

    void publish(std::initializer_list<OrgKey> keys) {
        std::vector<Organization> fx5;
        for (const OrgKey key : keys) fx5.push_back({.key = key});
        writePublicationSet(workstation, fx5);
    }

    /// "nopr/noprv:FIELD" of each visible row, as another program reads it.
    static QStringList rowsOf(const QString& folder, TableId id, const QString& field = "KSTR") {
        return runPython(
                   "import dbfread, sys\n"
                   "for r in dbfread.DBF(sys.argv[1]): print(f\"{r['NOPR']}/{r['NOPRV'].strip()}:{r[sys.argv[2]]}\")",
                   {joinPath(folder, fileName(id)), field})
            .split('\n', Qt::SkipEmptyParts);
    }

    // The declaration order matters: workstation refers into site, and both folders are made by
    // it.
    TestInstallation site;
    Workstation& workstation = site.workstation;
    QString additions = site.newFolder("shared/1");
    QString shared = site.newFolder("shared");
};

TEST_F(Publication, TheSetHoldsTheMarkedHeadsWithTheirMembersInOrderAndWithoutZeroRows) {
    Organization unlisted = organization({"50010", " 3"}, "Не для ввода");
    unlisted.prvv = false;
    site.add({unlisted});
    // Codes 12 and 7 are stored in falling order and must come out as 7, 12. The rows of 50010/1
    // and of the plant must not come out at all.
    site.add<Mismatch>({{{}, member, "1", 12}, {{}, member, "1", 7}, {{}, annualMember, "1", 1}, {{}, plant, "1", 1}});
    publish({plant});
    // The second set replaces the first completely, so nothing of the plant may remain. The key
    // 7/1 is not a head and brings nothing in.
    publish({holding, {"7", " 1"}});

    EXPECT_THAT(rowsOf(additions, f0250101), ElementsAre("50010/:110", "50010/:120", "50010/2:110", "50010/2:120"));
    EXPECT_THAT(rowsOf(additions, f0250103, "SUM8"), ElementsAre("50010/:8"));
    EXPECT_THAT(rowsOf(additions, f0250111, "KOD"), ElementsAre("50010/2:7", "50010/2:12"));
    EXPECT_THAT(rowsOf(additions, f0250105, "NPR"), ElementsAre("50010/:Холдинг", "50010/2:Цех"));
    EXPECT_EQ(filesIn(additions).size(), 8);
}

class AnnualPublication : public Publication {
protected:
    AnnualPublication() : Publication({2011, 4}) {}
};

TEST_F(AnnualPublication, KeepsEveryMemberTheAmountsOfItsEditionAndASharedTableThatTheSetLacks) {
    site.add(ProfitLoss, annualMember, {{"010", {0, 0, 0, 4}}});
    site.add(Appendix, holding, {{"010", {5}}});
    // The shared folder already has the Appendix table with the holding's 5. The set brings no
    // such table, so the merge must leave that row alone even though it replaces the holding
    // elsewhere.
    ASSERT_TRUE(QFile::copy(site.pathOf(f0250118), joinPath(shared, fileName(f0250118))));
    publish({holding});
    EXPECT_EQ(mergePublicationSet(workstation).members, 2);
    EXPECT_THAT(rowsOf(shared, f0250102, "SUM4"), ElementsAre("50010/1:4"));
    EXPECT_THAT(rowsOf(shared, f0250118, "SUM1"), ElementsAre("50010/:5"));
}

TEST_F(Publication, TheMergeReplacesWholeOrganizationsOfTheFormSetAndErasesTheSet) {
    publish({holding, plant});
    mergePublicationSet(workstation);
    const QString index = dbf::indexPathOf(joinPath(shared, fileName(f0250101)));
    // A damaged index must not disturb the next merge, which has to leave a readable one behind.
    writeFile(index, "stale");

    workstation.commit([&](PeriodChange& change) {
        // With its balance gone at the source, the member must also lose its old balance rows in
        // the shared table; adding or overwriting rows would not be enough.
        change.replaceRows(Balance, member, {});
        change.replaceRows(Equity, holding, {});
    });
    // With this form set the merge does not touch Equity, so the holding keeps its shared row 010
    // although the source no longer has it.
    workstation.current.formSet.r_sumcheck = 3;
    publish({holding});
    mergePublicationSet(workstation);

    EXPECT_THAT(rowsOf(shared, f0250101), ElementsAre("7/:110", "7/:120", "50010/:110", "50010/:120"));
    EXPECT_THAT(rowsOf(shared, f0250103), ElementsAre("50010/:010"));
    // Eight entries equal the six balance rows of the first merge plus the two of the second,
    // while just four rows are visible above.
    EXPECT_EQ(runTool("index_dump", {"--type=char", index, "TAG1"}).count('\n'), 8);
    EXPECT_THAT(filesIn(additions), IsEmpty());
}

TEST_F(Publication, ASetWithoutAHeadStaysWhereItIs) {
    // A member alone marks no head, so the merge reports zero heads and must leave the set's files
    // in place.
    publish({member});
    const auto before = filesUnder(shared);
    EXPECT_EQ(mergePublicationSet(workstation).heads, 0);
    EXPECT_EQ(filesUnder(shared), before);
}

TEST_F(Publication, AFailingMergeIsWholeOrNotAtAll) {
    // Rounds 1, 5, 9 and so on up to 57 move the failure through the steps of the merge.
    for (int operation = 1; operation < 60; operation += 4) {
        // The additions folder lies inside the shared one and goes with it, so it has to be made
        // again before publishing.
        QDir(shared).removeRecursively();
        site.newFolder("shared/1");
        publish({plant});
        site.files.failFrom(operation);
        failureOf([&] { mergePublicationSet(workstation); });
        site.files.failAt(0);

        // The counts are taken after a snapshot of the folder is opened, so they describe what the
        // next reader finds. Either all eight files are still in additions or all eight are in
        // shared; a split such as 3 and 5 fails.
        const Snapshot next(shared, site.files);
        EXPECT_THAT(std::pair(filesIn(shared).size(), filesIn(additions).size()),
                    testing::AnyOf(testing::Pair(0, 8), testing::Pair(8, 0)))
            << operation;
    }
}

TEST_F(Publication, AnUnfitFolderIsRefusedBeforeAnythingIsWritten) {
    // Each folder is paired with a part of the expected refusal. A path ending in "./" also has a
    // last part of one character, but it names the shared folder itself and must be refused.
    std::vector<std::pair<QString, const char*>> cases = {
        {"", "Не указана"},
        {shared + "2/", "не найдена"},
        {site.newFolder("shared/new"), "из одного знака"},
        {shared + "./", "из одного знака"},
        {site.newFolder("korv/1"), "самой программе"},
        {site.newFolder("korv/dbf/B242/1"), "самой программе"},
    };
#ifndef _WIN32  // Wine makes no symbolic links or junctions; QFile::link makes a shortcut there, which no path follows
    ASSERT_TRUE(QFile::link(shared, joinPath(shared, "s")));
    cases.emplace_back(shared + "s/", "из одного знака");
#endif
    // Taken after the cases, since preparing them creates folders and a link that would otherwise
    // count as changes.
    const auto before = filesUnder(site.root());
    for (const auto& [folder, refusal] : cases) {
        workstation.folders.u0z = folder;
        EXPECT_THAT(failureOf([&] { publish({plant}); }), HasSubstr(refusal));
        EXPECT_THAT(failureOf([&] { mergePublicationSet(workstation); }), HasSubstr(refusal));
    }
    EXPECT_EQ(filesUnder(site.root()), before);
}

TEST_F(Publication, ChecksAsksWritesAndMergesThroughItsDialogs) {
    workstation.folders.u0z.clear();
    const auto run = [&](const QString& answer, const std::function<void(User&)>& rest) {
        play([&] { vikladprnew(workstation); },
             [&](User& user) {
                 user.sees("Выберите организации для выкладывания").marks("Холдинг").presses("Выбрать");
                 user.reads("Выбрано    1 организации").reads("Не найдены данные для сверки50010");
                 EXPECT_THAT(readPrintout(user), Contains("50010.  Холдинг"));
                 rest(user.answers("Выкладывать?", answer));
             });
    };
    run("Нет", [](User&) {});
    // The check has stored its mismatches even though the user declined to publish.
    EXPECT_THAT(workstation.read().rows<Mismatch>(), Not(IsEmpty()));
    // The shared folder itself is refused as a target, and a refused path must not be saved as
    // p0z.
    run("Да", [&](User& user) { user.fills("Путь", shared).types("\n").reads("из одного знака"); });
    EXPECT_EQ(readPuti(workstation.paths.start, site.files).p0z, "");

    // Leaving without adding keeps the path but merges nothing, so the shared folder still has no
    // files.
    run("Да", [&](User& user) { user.fills("Путь", additions).types("\n").presses("Вернуться в меню"); });
    EXPECT_EQ(readPuti(workstation.paths.start, site.files).p0z, additions);
    EXPECT_THAT(filesIn(shared), IsEmpty());

    run("Да", [&](User& user) {
        user.hits(Qt::Key_Escape).sees("Добавление информации");
        // One failed file operation must be reported without losing the set: pressing the same
        // button again succeeds. It counts one head and one member, since 50010/1 is left out in
        // this period.
        site.files.failAt(3);
        EXPECT_THAT(user.presses("Добавить").reads("Нет места").texts(), HasSubstr("2024  январь-июнь"));
        EXPECT_EQ(user.presses("Добавить").texts(), "Информация добавлена по   1 предпр.(+   1 входящ.)");
        EXPECT_THAT(user.buttons(), ElementsAre("[Добавить]", "Вернуться в меню"));
        user.presses("Вернуться в меню");
    });
    EXPECT_THAT(rowsOf(shared, f0250111, "KOD"), Contains("50010/:14"));
}

}  // namespace
}  // namespace korvint
