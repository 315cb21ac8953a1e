/*
 * Tries the window that shows received documents: it unpacks an archive, opens the documents,
 * clears them away again and prints stored tables. Each document holds its own name, and the
 * ministry's site records the paths it was told to open, so reading those paths back shows which
 * documents were opened and in what order. The fixture adds the head's header to the two sites;
 * view() opens the window and leaves it, so a script must end in a state where "Выход" can be
 * pressed.
 */
#include "exchange/ui/archive_viewer.h"

#include "platform/files/paths.h"
#include "support/printout.h"
#include "two_sites.h"

namespace korvint {
namespace {

struct ArchiveViewer : testing::Test, TwoSites {
    // The default period lets the test framework create the fixture without arguments; a derived
    // fixture passes another.
    explicit ArchiveViewer(Period period = {2024, 2}) : TwoSites(period) {
        ministry.workstation.header = headerOf(inGroup(head, "Холдинг"));
    }

    void receive(const QStringList& names) const {
        for (const QString& name : names) writeFile(folder + name + ".doc", name.toUtf8());
        packFolder();
    }

    void view(const std::function<void(User&)>& script) {
        play([&] { vnasmotr(ministry.workstation); },
             [&](User& user) {
                 script(user.sees("Просмотр документов электронной почты"));
                 user.presses("Выход");
             });
    }

    /// What the documents opened since the last call hold.
    QStringList takeOpened() {
        QStringList contents;
        // The exchange empties the record while reading it, so a later call cannot report the same
        // documents again.
        for (const QString& path : std::exchange(ministry.opened, {})) contents << readFile(path);
        return contents;
    }
};

// The documents open in the viewer's own order, whatever the order in receive(). The letter is
// unpacked but neither opened nor deleted.
TEST_F(ArchiveViewer, OpensAGroupsDocumentsAndClearsThemAway) {
    receive({"_Форма_1", "_Форма_4", "Изменение_валюты", "Инновационный_фонд", "Свод_форм", "Письмо"});
    view([&](User& user) {
        namesPath(user.presses("Открыть документы"), ministry.newFolder("empty")).reads("Не найден Zip-файл");
        namesPath(user.presses("Открыть документы"), folder).answers("Смотреть сводный?", "Да");
        EXPECT_THAT(takeOpened(), ElementsAre("Свод_форм", "Изменение_валюты", "_Форма_1", "Инновационный_фонд"));
        // While documents are open, only closing them or going on to the data is possible. This
        // keeps the folder from being left or unpacked into again before it is cleared.
        EXPECT_THAT(user.buttons(), ElementsAre("[Просмотр]", "[Открыть документы]", "Закрыть документы",
                                                "Открыть данные(.dbf)", "[Выход]"));
        user.presses("Закрыть документы").reads("закройте все документы");
        EXPECT_THAT(filesIn(folder), ElementsAre("f24215.zip", "Письмо.doc"));

        // The letter is still there from the first round, so unpacking asks before overwriting it;
        // "Нет" keeps the file and goes on with the rest.
        user.presses("Просмотр").types("\n").answers("Письмо.doc уже существует", "Нет");
        user.reads("Ok").reads("Ok").answers("Смотреть сводный?", "Нет");
        EXPECT_THAT(takeOpened(), ElementsAre("Свод_форм", "Изменение_валюты"));
    });
    EXPECT_THAT(filesIn(folder), ElementsAre("f24215.zip", "Письмо.doc"));
}

// Without "Свод_форм" in the archive the question about the summary does not come up.
TEST_F(ArchiveViewer, OpensASingleReportWithoutAQuestionAndNeverClearsTheLiveTables) {
    receive({"Инновационный_фонд", "Изменение_валюты", "_Форма_3", "_Форма_2"});
    view([&](User& user) {
        namesPath(user.presses("Открыть документы"), folder);
        EXPECT_THAT(takeOpened(), ElementsAre("_Форма_2", "_Форма_3", "Изменение_валюты", "Инновационный_фонд"));
        // Points the exchange folder at the live tables while documents are open. Clearing deletes
        // files there, so it must check the folder again at that moment and refuse.
        ministry.workstation.folders.ue = folderOf(ministry.pathOf(Organization::table));
        user.presses("Закрыть документы").reads("закройте все документы").reads("другую папку");
    });
    EXPECT_TRUE(fileExists(ministry.pathOf(Organization::table)));
}

// Number 80 lies outside the head's number 70, so its 8 must not be printed. The group line "11."
// is left out as well. Rows are ordered by line and then by organization: 100 of the plant comes
// before 110 of the head.
TEST_F(ArchiveViewer, PrintsTheStoredDataOfTheNumber) {
    ministry.add({organization({"80"}, "Далекий")});
    ministry.add(Form::Balance, {"80"}, {{"110", {8}}});
    ministry.add(Form::Balance, plant, {{"11.", {5}}, {"100", {1, 2}}});
    ministry.add(Form::Equity, head, {{"010", {0, 0, 0, 0, 0, 0, 0, 8}}});
    ministry.add(Form::InnovationFund, shop, {{"100", {3}}});
    ministry.add(Form::BalanceChange, head, {{"100", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}}});
    view([](User& user) {
        const QStringList forms = readPrintout(user.presses("Открыть данные(.dbf)"));
        EXPECT_THAT(forms.mid(3, 5),
                    ElementsAre("Ф.1", "100|70  1|70.1|Завод|1|2||||||", "110|70 |70.|Холдинг|11|30||||||", "Ф.3",
                                "010|70 |70.|Холдинг||||||||8"));
        // The fund and the currency statement follow as printouts of their own and have to be read
        // in this order.
        EXPECT_THAT(readPrintout(user), AllOf(Contains("Инновационный фонд"), Contains("70  2|70.2|Цех|3|||||||||||")));
        EXPECT_THAT(readPrintout(user), AllOf(Contains("Валюта баланса"), Contains("70 |70.|Холдинг||||||||||||12")));
    });
}

struct ArchiveViewerBefore2012 : ArchiveViewer {
    ArchiveViewerBefore2012() : ArchiveViewer({2010, 4}) {}
};

TEST_F(ArchiveViewerBefore2012, PrintsForm5AndTheFourAmountsOfTheEdition) {
    ministry.add(Form::ProfitLoss, plant, {{"020", {0, 0, 0, 6}}});
    ministry.add(Form::Appendix, head, {{"010", {1, 2, 3, 4}}, {"020", {}}});
    view([](User& user) {
        const QStringList forms = readPrintout(user.presses("Открыть данные(.dbf)"));
        EXPECT_THAT(forms, AllOf(Contains("020|70  1|70.1|Завод||||6||||"), Contains("Ф.5"),
                                 Contains("010|70 |70.|Холдинг|1|2|3|4||||")));
        // The bar after the single blank matches the head only; the plant's row 020 reads "70  1|"
        // at that place and does not trip the check.
        EXPECT_FALSE(forms.join('\n').contains("020|70 |"));  // the empty line
        // Two more printouts follow the forms and must be taken before the window can be left.
        readPrintout(user);
        readPrintout(user);
    });
}

}  // namespace
}  // namespace korvint
