/*
 * Checks how list sheets are framed, numbered and filled, first on a bare sheet and then through a
 * template that is opened for the user as a workbook. In the latter case the caller's function
 * fills the sheet, and the file is opened once that has succeeded.
 */
#include "output/list_sheet.h"

#include "output/ui/show_workbook.h"
#include "support/test_installation.h"
#include "support/user.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

TEST(ListSheet, RulesTheRowsOfAListOnlyFromThreeRowsOn) {
    using excel::Borders;
    // The list starts at row 4 and has two columns. With two rows the line between them is
    // missing, hence the single false; with one row that edge belongs to the outer frame.
    const std::pair<int, Borders> firstRowOf[]{
        {0, {}}, {1, {true, true, true, true}}, {2, {true, true, true, false}}, {3, {true, true, true, true}}};
    for (const auto& [rows, borders] : firstRowOf) {
        excel::Sheet sheet("Лист");
        ListSheet list(sheet, 4, 2);
        for (int row = 0; row < rows; ++row) list.addRow();
        list.drawBorders();
        EXPECT_EQ(sheet.style({4, 2}).borders, borders) << rows;
        EXPECT_EQ(sheet.style({3 + rows, 1}).borders.bottom, rows > 0) << rows;
        EXPECT_EQ(sheet.style({3, 1}).borders, Borders{}) << rows;
        EXPECT_EQ(sheet.style({4, 3}).borders, Borders{}) << rows;
    }
}

TEST(ListSheet, ACountWiderThanItsPlaceIsWrittenWhole) {
    // The number is padded to two places after three blanks, so 1 and 12 line up while 123 pushes
    // the name one place to the right.
    EXPECT_EQ(numberedMember(1, " Цех "), "    1. Цех");
    EXPECT_EQ(numberedMember(12, "Цех"), "   12. Цех");
    EXPECT_EQ(numberedMember(123, "Цех"), "   123. Цех");
    EXPECT_EQ(rightAligned(5, 4), "   5");
    EXPECT_EQ(rightAligned(12345, 4), "12345");
}

TEST(ListSheet, OpensAsAWorkbookWithItsGroupsInTheOrderGiven) {
    struct Row {
        int group;
        QString name;
        Amounts amounts;
    };
    // Group 1 comes back after group 2 and gets a second heading, since runs are taken as they
    // stand and not sorted. Text such as =1+1 and 007 must stay text. The list has three columns
    // with amounts from the second on, so the third amount, 7, has no place.
    const std::vector<Row> rows{{1, " =1+1 ", {{0, -999'999'999'999, 7}}}, {1, "007"}, {2, "Б", {{5}}}, {1, "В"}};
    TestInstallation site;
    const auto fill = [&](excel::Workbook& workbook) {
        ListSheet list(workbook.active(), 4, 3);
        for (const auto run : runsOf(rows, &Row::group)) {
            list.addHeading(QString::number(run.front().group));
            for (const Row& row : run) list.addRow().text(1, row.name).amounts(2, row.amounts);
        }
    };
    play([&] { vexespr(site.workstation, "SPRR.XLT", fill); }, [](User&) {});

    ASSERT_EQ(site.opened.size(), 1);
    EXPECT_THAT(rowsInFile(site.opened[0], 4),
                ElementsAre("*1", "=1+1||#-999999999999", "007", "*2", "Б|#5", "*1", "В"));
}

TEST(ListSheet, NamesTheTemplateThatLacksASheetAndOpensNothing) {
    TestInstallation site;
    // The failure arises while the sheet is being filled, so the message must name the template
    // and no half-filled workbook may open.
    play([&] { vexespr(site.workstation, "sprr.xlt", [](excel::Workbook& workbook) { workbook.select("Свод"); }); },
         [](User& user) { user.reads("sprr.xlt нет листа «Свод»"); });
    EXPECT_THAT(site.opened, IsEmpty());
}

}  // namespace
}  // namespace korvint
