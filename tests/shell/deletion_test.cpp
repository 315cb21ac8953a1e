/*
 * Plays a user's part through the two deletion dialogs and checks what is then left on disk and in
 * the tables. The script given to play presses buttons and answers questions while the opened
 * dialog runs, and the checks after play see the final state. One test deletes the latest period,
 * the other the report data of one organization and then of the whole period. Steps within a test
 * build on each other: a refused or failed deletion must leave the data that a later step deletes.
 */
#include "directories/ui/organization_choosers.h"
#include "platform/files/paths.h"
#include "shell/ui/deletion_dialogs.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

TEST(PeriodDeletion, ErasesTheFilesWholeOrNotAtAllAndSparesTheOnlyPeriod) {
    TestInstallation site(Variant::Ministry, {{2024, 1}, {2024, 2}});
    // Puts an empty Line table into the ivs folder inside the period's folder; it must outlive the
    // deletion of the period's own files.
    site.workstation.commit([](PeriodChange& change) { change.ivs().create(std::vector<Line>()); });
    const QString folder = site.workstation.read().folder();
    const auto before = filesUnder(site.root());
    const auto open = [&] { ydalp(site.workstation); };
    play(open, [&](User& user) {
        EXPECT_THAT(user.texts(), HasSubstr("январь-июнь     2024г."));
        user.presses("Удалить данные").answers("удалить период?", "Нет").reads("Период не удален");
        // The fourth file operation fails, so the deletion stops part way and the files must equal
        // the snapshot again. That attempt uses the failure up: the next one succeeds without a
        // reset.
        site.files.failAt(4);
        user.presses("Удалить данные").answers("удалить период?", "Да").reads("");
        EXPECT_EQ(filesUnder(site.root()), before);
        user.presses("Удалить данные").answers("удалить период?", "Да").reads("Период удален");
        EXPECT_THAT(user.rows(), ElementsAre("2024    январь-март"));
        user.presses("Выбрать");
    });
    EXPECT_THAT(filesIn(folder), IsEmpty());
    EXPECT_THAT(filesIn(joinPath(folder, "ivs")), Not(IsEmpty()));
    EXPECT_TRUE(site.workstation.current.pr_last);

    play(open, [](User& user) { user.presses("Удалить данные").reads("Единственный отчетный период").types("\n"); });
}

TEST(DataDeletion, TakesExactlyOneOrganizationOrAll) {
    TestInstallation site;
    // Both keys begin with "1", so a deletion that compared just the first part would take Завод
    // along with Холдинг.
    site.add({organization({"1"}, "Холдинг"), organization({"1", " 1"}, "Завод")});
    for (const OrgKey key : {OrgKey{"1"}, OrgKey{"1", " 1"}}) {
        for (const Form form : {Form::Balance, Form::InnovationFund, Form::Ministry})
            site.add(form, key, {{"100", {1}}});
        site.add<Mismatch>({{{}, key, "1"}});
    }
    const auto counts = [&] {
        const PeriodTables tables = site.workstation.read();
        return std::vector{tables.report(Form::Balance).rows().size(),
                           tables.report(Form::InnovationFund).rows().size(), tables.rows<Mismatch>().size(),
                           tables.report(Form::Ministry).rows().size(), tables.organizations().size()};
    };
    const std::pair<QStringList, QString> cases[] = {
        {{}, "Не выбрана организация"}, {{"Холдинг", "Завод"}, "Выбрано более одной"}, {{"Холдинг"}, "Данные удалены"}};
    for (const auto& choice : cases) {
        // Checked before each choice, so the two refused ones are shown to have left two rows
        // everywhere.
        EXPECT_THAT(counts(), testing::Each(2));
        play([&] { ydal(site.workstation, DeletionScope::OneOrganization, p_per); },
             [&](User& user) {
                 user.presses("Удаление данных по организации").reads("Выберите организацию, данные");
                 for (const QString& name : choice.first) user.marks(name);
                 user.presses("Выбрать").reads(choice.second);
             });
    }
    // The order is that of counts: the Ministry rows and the directory keep both entries.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 2, 2));
    EXPECT_THAT(site.stored(Form::Balance, {"1"}), IsEmpty());

    play([&] { ydal(site.workstation, DeletionScope::WholePeriod, p_per); },
         [](User& user) { user.presses("Удалить данные").reads("Данные удалены"); });
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 2, 2));
}

}  // namespace
}  // namespace korvint
