/*
 * Drives the code list, line directory and signatory dialogs as a user would, then checks what
 * reached the tables. A test seeds a fresh installation through commit, hands play a dialog and a
 * script of keys and buttons, and reads the tables back afterwards. Row order in the expectations
 * matters, because it shows whether a save rewrote the table and in which order.
 */
#include "directories/ui/reference_editors.h"

#include "directories/reference_lists.h"
#include "support/printout.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

constexpr TableId activities = TableId::f0250106;

// Joins the fields in stored order, without sorting. An empty nodm leaves a closing bar, as in
// 01|Заводы|.
QStringList storedCodes(const TestInstallation& site, TableId list) {
    QStringList rows;
    for (const CodeName& row : site.workstation.read().rows<CodeName>(list)) {
        rows << row.kod.text() + '|' + row.nod + '|' + row.nodm;
    }
    return rows;
}

TEST(CodeList, DeletesAtOnceButKeepsOtherChangesOnlyWhenSaved) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        change.create<CodeName>({{"03", "Наука", "НИР"}, {"02", "Дубль"}, {"01", "Заводы"}, {"02", "Торговля"}},
                                activities);
    });
    const auto open = [&] { sprnaim(site.workstation, CodeList::Activities); };
    play(open, [](User& user) {
        // The typed 09 lands on 01 Заводы, which is shown first although it was stored third.
        // Deleting Дубль also takes Торговля, which shares code 02, so two rows are left to print.
        user.types("09\n").selects("Дубль").presses("Удалить").answers("удалить запись?", "Да");
        EXPECT_THAT(readPrintout(user.presses("Печать")), AllOf(Contains("Справочник видов деятельности"),
                                                                Contains("09|Заводы"), Contains("Всего записей: 2")));
        user.presses("Выход");
    });
    // The deletion is stored although nothing was saved, while the unsaved 09 is 01 again.
    EXPECT_THAT(storedCodes(site, activities), ElementsAre("03|Наука|НИР", "01|Заводы|"));

    play(open, [](User& user) { user.presses("Добавить").types("00\nСвод").presses("Сохранить"); });
    // Saving writes the rows as listed, by code, but the added one stays last: 00 does not move
    // ahead of 01.
    EXPECT_THAT(storedCodes(site, activities), ElementsAre("01|Заводы|", "03|Наука|НИР", "00|Свод|"));
}

TEST(CodeList, TheFirstCodeTakesWhatTheTableHolds) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        // The columns hold one and five characters and nodm is absent, so 12 and Минская come back
        // as 1 and Минск.
        change.put(TableId::f0250109, dbf::Table({}, std::vector{dbf::text("kod", 1), dbf::text("nod", 5)}));
    });
    play([&] { sprnaim(site.workstation, CodeList::Regions); },
         [](User& user) { user.presses("Удалить").presses("Добавить").types("12\nМинская").presses("Сохранить"); });
    EXPECT_THAT(storedCodes(site, TableId::f0250109), ElementsAre("1|Минск|"));
}

TEST(LineDirectory, ChangesOnlyNamesAndKeepsStampsAndUnknownFields) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        std::vector fields = dbf::fieldsOf<Line>();
        // Replaces the last field of Line, so the table lacks a column that Line has and holds one
        // that Line does not know.
        fields.back() = dbf::text("extra", 3);
        dbf::Table table({}, fields);
        dbf::appendRows<Line>(
            table, {{{"2001", "1"}, "40", "010", "010", "Выручка"}, {{"2024", "2"}, "1", "020", "110", "Средства"}});
        table.setText(0, table.column("extra"), "abc");
        change.put(Line::table, table);
    });
    play([&] { sprstr(site.workstation); },
         [](User& user) {
             // The 2024 row is listed first, so it takes the new name. The 999 typed over a line
             // code is ignored and 010 stays.
             user.types("Основные средства\n").selects("Выручка", "Код строки").types("999");
             EXPECT_THAT(user.rows(),
                         ElementsAre("2024|2|1|020|110|Основные средства||||0|", "2001|1|40|010|010|Выручка||||0|"));
             user.presses("Сохранить");
         });
    EXPECT_EQ(site.workstation.read().lines(Form::Balance).at(0).nstr, "Основные средства");
    const dbf::Table table = site.workstation.read().open(Line::table);
    ASSERT_EQ(table.records().size(), 2);
    // The save follows the listed order, so the 2001 row moves from index 0 to 1 and must bring
    // abc along.
    EXPECT_EQ(table.text(table.records()[1], table.column("extra")), "abc");
}

TEST(Signatories, StoresOnlyAChangedNameThatHasItsRow) {
    TestInstallation site;
    site.workstation.commit([](PeriodChange& change) {
        // Of two rows for the same signatory the later one, Иванов, counts. The chief accountant
        // has no row, so that name can only come from the header.
        change.create<FormSetRow>({{{}, FormSetRow::head, 0, "Прежний"}, {{}, FormSetRow::head, 0, "Иванов"}});
    });
    Workstation& workstation = site.workstation;
    workstation.header.r_fio = "Петрова";
    const auto open = [&] { ypodp(workstation); };
    const auto before = filesUnder(site.root());
    play(open, [](User& user) { user.types("\n\n\n").reads("Подписи: Иванов Петрова"); });
    EXPECT_EQ(filesUnder(site.root()), before);
    EXPECT_EQ(workstation.header.r_fio1, blanks(31) + "Иванов");

    play(open, [](User& user) { user.types("Константинопольский\nЯн\n1 мая\n").reads("Константинопольский Ян"); });
    // Only the head's name has a row to go to. Ян is kept in the header, and no row is created for
    // it.
    EXPECT_EQ(signatory(workstation.read(), FormSetRow::head), blanks(31) + "Константинопольский");
    EXPECT_EQ(signatory(workstation.read(), FormSetRow::chiefAccountant), std::nullopt);
    EXPECT_EQ(std::tuple(workstation.header.r_fio1, workstation.header.r_fio, workstation.current.ndatot),
              std::tuple("Константинопольский", "Ян", "1 мая"));
}

}  // namespace
}  // namespace korvint
