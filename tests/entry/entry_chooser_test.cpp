/*
 * Covers the organization chooser that leads to the report form, and its counterpart for the IVS
 * data set. The tests check on which row it opens, how searching narrows it, and what a choice
 * writes into the workstation's header and current period. Dialogs run through play, while
 * chooseForEntry is also called directly, since its whole result can be read from the workstation.
 */
#include "entry/chosen_organization.h"
#include "entry_site.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

TEST(EntryChooser, OpensOnTheKeyFileOrElseOnTheLastChoice) {
    EntrySite site;
    // Leaves Второй behind as the last choice, which the case with an empty key file falls back
    // on.
    site.work(EntryMode::View, "Второй", [](User& user) { user.presses("Выход"); });
    const QString keyFile = joinPath(site.newFolder("korv/progs"), "KEYKORV.TXT");
    // Only the first line counts, with blanks trimmed, and it must be a code as a whole. A code
    // that is not found leads to the first row, not to the last choice.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1.2  Второй"},
        {" 2 \r\n1", "2.  Завод"},
        {"\xEF\xBB\xBF"
         "2",
         "2.  Завод"},
        {"77", "1.  Холдинг (свод.)"},
        {"2 и еще что-то", "1.  Холдинг (свод.)"},
    };
    for (const auto& test : cases) {
        writeFile(keyFile, test.first);
        play([&] { vvpr(site.workstation, EntryMode::Entry); },
             [&](User& user) {
                 EXPECT_EQ(user.currentRow(), test.second) << test.first;
                 user.presses("Выход");
             });
    }
}

TEST(EntryChooser, SearchesAndKeepsItsPlaceUnderTheForm) {
    EntrySite site;
    const QString leftOver = joinPath(site.workstation.read().folder(), "f02501s5.cdx");
    writeFile(leftOver, "x");
    play([&] { vvpr(site.workstation, EntryMode::Entry); },
         [](User& user) {
             // A search without a match leaves nothing to open, so the chooser is still in front
             // after Показать данные.
             user.presses("Поиск").types("нет такого\n").presses("Показать данные").sees("Выберите организацию");
             user.presses("Поиск").types("1.\n").hits(Qt::Key_Down).doubleClicks().sees("Первый").presses("Выход");
             // The search for 1. still holds after the form closes: the holding and its two
             // members are listed, the plant is not. The cursor is still on Первый, so one Down
             // reaches Второй.
             EXPECT_EQ(user.rows().size(), 3);
             user.hits(Qt::Key_Down).types("\n").sees("Второй").presses("Выход").presses("Выход");
         });
    EXPECT_FALSE(fileExists(leftOver));
}

TEST(EntryChooser, GivesTheMinistryHeaderToAConsolidatedOrganizationInViewModeOnly) {
    EntrySite site({2016, 2});
    Workstation& workstation = site.workstation;
    workstation.settings.ministry.r_unn = "УНП министерства";
    const std::vector rows = workstation.read().organizations();
    // chooseForEntry changes the workstation in place, so the text is read back from it after each
    // call.
    const auto headerAfter = [&](const Organization& row, EntryMode mode) {
        chooseForEntry(workstation, row, mode);
        const CurrentPeriod& current = workstation.current;
        return workstation.header.r_npr + ", " + workstation.header.r_unn + ", " + current.r_kedi + ' ' + current.r_edi;
    };
    EXPECT_EQ(headerAfter(rows[0], EntryMode::View), "Холдинг (свод.), УНП министерства, 408 млн.руб.");
    EXPECT_EQ(headerAfter(rows[0], EntryMode::Entry), "Холдинг (свод.), УНП 1., 408 млн.руб.");
    EXPECT_EQ(headerAfter(rows[3], EntryMode::View), "Завод, УНП 2., 408 млн.руб.");

    // One period later the currency code and the unit change, from 408 and millions to 933 and
    // thousands.
    EntrySite later({2016, 3});
    chooseForEntry(later.workstation, rows[3], EntryMode::Entry);
    EXPECT_EQ(later.workstation.current.r_kedi + ' ' + later.workstation.current.r_edi, "933 тыс.руб.");
}

TEST(IvsChooser, ShowsTheConsolidatedReportsOfTheDataSet) {
    EntrySite site;
    const auto choose = [&] { vvprivs(site.workstation); };
    // The data set is still empty, so Показать данные has nothing to open and the chooser stays.
    play(choose, [](User& user) { user.presses("Показать данные").presses("Выход"); });

    site.add<FormSetRow>({{{}, FormSetRow::head, 0, " Иванов"}, {{}, FormSetRow::chiefAccountant, 0, "Петрова"}});
    site.workstation.commit([&](PeriodChange& change) {
        // Copies just the lines and the organizations, and the next statement adds balance rows.
        // The four buttons tried below therefore find no table of their own.
        for (const TableId id : {Line::table, Organization::table}) change.ivs().put(id, change.open(id));
        const std::vector rows = {ReportRow{change.period().stamp(), "s", site.holding, "110", {1, 2}}};
        change.ivs().replaceRows(Form::Balance, site.holding, rows);
    });
    play(choose, [](User& user) {
        // All four organizations were copied, but only the one marked as consolidated is offered.
        EXPECT_THAT(user.reads("Подписи: Иванов Петрова  Дата отчета: \" 5 \"").rows(),
                    ElementsAre("1.  Холдинг (свод.)"));
        // The figures were stored as 1, 2 and are shown as 2, 1, because this edition's balance
        // puts the second stored figure first.
        EXPECT_THAT(user.types("\n").rows(), Contains("Основные средства|110|2|1"));
        for (const char* button : {"Изменение валюты", "Инновац.фонд", "Показ.неувязки", "Бланк ф.5"}) {
            user.presses(button).reads("В данных для ИВС нет таблицы");
        }
        user.presses("Выход").presses("Выход");
    });
    // The leading blank of the stored name is dropped before the 31 blanks are put in front.
    EXPECT_EQ(site.workstation.header.r_fio1, blanks(31) + "Иванов");
    const ReportHeader& header = site.workstation.header;
    EXPECT_EQ(header.r_kvdeyt + ' ' + header.r_formm + ' ' + header.r_kformm,
              "97300 ЦЕНТРАЛЬНЫЙ ОРГАН УПРАВЛЕНИЯ 2500|110");
}

}  // namespace
}  // namespace korvint
