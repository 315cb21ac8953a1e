/*
 * Checks the reading of spreadsheet templates, the changes made to their sheets and the writing of
 * both workbook formats. Most of the file tests start from one XML template, which is saved to a
 * temporary folder, read, filled in and written as xlsx or xls; Python and LibreOffice then tell
 * what other programs see in the result. Other tests give the writers too little disk space, the
 * binary format too much data, and the reader damaged templates. The Sheet tests at the end need
 * no files and look only at merges, deleted rows and row heights.
 */
#include "platform/excel/workbook.h"

#include <QTemporaryDir>

#include <clocale>

#include "platform/excel/measures.h"
#include "platform/files/paths.h"
#include "support/documents.h"
#include "support/full_disk.h"
#include "support/workbooks.h"

namespace korvint::excel {
namespace {

// Positions are partly implied, as the format allows: the column entry covers columns 2 and 3
// through its span, the only row is row 2, so row 1 stays empty, and the cell after the merged
// pair lands in column 3. The title style is bold only through its parent.
constexpr auto twoSheets = R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
 <Styles>
  <Style ss:ID="Default"><Font ss:FontName="Arial" ss:Size="9"/></Style>
  <Style ss:ID="bold"><Font ss:Bold="1"/></Style>
  <Style ss:ID="title" ss:Parent="bold"><Alignment ss:Horizontal="Center" ss:WrapText="1"/></Style>
  <Style ss:ID="amount"><NumberFormat ss:Format="#,##0"/></Style>
 </Styles>
 <Worksheet ss:Name="Первый"/>
 <Worksheet ss:Name="Второй лист">
  <Names><NamedRange ss:Name="Print_Titles" ss:RefersTo="='Второй лист'!R1:R2"/></Names>
  <Table>
   <Column ss:Index="2" ss:Span="1" ss:Width="110.25" ss:StyleID="amount"/>
   <Row ss:Index="2" ss:Height="24.25">
    <Cell ss:MergeAcross="1" ss:StyleID="title"><Data ss:Type="String">Ит<B>ог</B>и</Data></Cell>
    <Cell><Data ss:Type="Number">3</Data></Cell>
   </Row>
  </Table>
  <WorksheetOptions>
   <PageSetup><Layout Orientation="Landscape"/></PageSetup><FreezePanes/><SplitHorizontal>2</SplitHorizontal>
  </WorksheetOptions>
 </Worksheet>
</Workbook>)";

// Prints one line for each workbook, so that two files can be compared as text. It looks at the
// active sheet, cuts the alpha part off the fill colour and rounds the column width.
constexpr auto printLooks = R"(
import openpyxl, sys
for path in sys.argv[1:]:
    s = openpyxl.load_workbook(path).active
    a, b = s['A3'], s['B3']
    print(s.title, s.merged_cells, s['A2'].alignment.horizontal, s['A2'].font.sz, a.font.sz, a.fill.fgColor.rgb[2:],
          b.number_format, b.border.left.style, b.border.bottom.style, s['B4'].border.bottom.style,
          round(s.column_dimensions['B'].width), s.row_dimensions[2].height, [r.id for r in s.row_breaks.brk],
          s.page_setup.orientation, s.print_title_rows.replace('$', ''), s.freeze_panes)
)";

class Workbooks : public testing::Test {
protected:
    // Returns the path, so that a call can stand where a reader or a script expects a file name.
    QString saved(const QString& name, const QByteArray& bytes) const {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    Workbook filled() const {
        Workbook workbook = readTemplate(saved("two.xlt", twoSheets));
        Sheet& sheet = workbook.select("Второй лист");
        // Must stay text: a writer that took the equals sign for a formula would make other
        // programs show 2.
        sheet.write({3, 1}, "=1+1");
        sheet.write({3, 2}, -999'999'999'999);
        sheet.write({4, 1}, "  007 <&>");
        sheet.setBold({{4, 1}, {3, 1}});
        sheet.setFontSize(Position{3, 1}, 13);
        sheet.fillGrey(Position{3, 1});
        // Draws the lines between columns but not between rows: printLooks finds a left border at
        // B3, none below it, and a bottom border only at B4, in the last row of the range.
        sheet.ruleColumns({{3, 1}, {4, 3}});
        // The files number a break by the row before it, so a break above row 4 is read back as
        // [3].
        sheet.breakPageAbove(4);
        return workbook;
    }

    const QTemporaryDir folder;
};

TEST_F(Workbooks, OtherProgramsReadTheSameFromBothFormats) {
    const QStringList paths{saved("shown.xlsx", toXlsx(filled())), saved("saved.xls", toXls(filled()))};
    for (const QString& path : paths) {
        // In these rows an asterisk marks bold, # a number and | the next cell. The second cell of
        // row 2 is empty because the merge covers it.
        EXPECT_THAT(rowsInFile(path), ElementsAre("", "*Итоги||#3", "*=1+1|#-999999999999", "*  007 <&>"));
    }
    // openpyxl does not read the binary format, so LibreOffice first turns the xls into an xlsx;
    // its looks must then equal those of the file written directly.
    convertWithOffice({paths[1]}, "xlsx", folder.path());
    const QString looks =
        "Второй лист A2:B2 center 9.0 13.0 C0C0C0 #,##0 thin None thin 21 24.25 [3] landscape 1:2 A3\n";
    EXPECT_EQ(runPython(printLooks, {paths[0], folder.filePath("saved.xlsx")}), looks + looks);
}

TEST_F(Workbooks, APictureInTheFooterIsLeftOut) {
    const Workbook workbook = readTemplate(saved("logo.xlt", R"(<Workbook><Worksheet Name="1"><WorksheetOptions>
        <PageSetup><Footer Data="&amp;L&amp;G&amp;C&amp;P&amp;R&amp;[Picture]"/></PageSetup>
        </WorksheetOptions></Worksheet></Workbook>)"));
    // Both spellings of the picture code, &G and &[Picture], are gone, while the section marks and
    // the page number stay.
    EXPECT_EQ(workbook.sheets()[0].page.footer, "&L&C&P&R");
    EXPECT_FALSE(toXlsx(workbook).isEmpty());
}

TEST_F(Workbooks, FractionsKeepTheirPointUnderARussianLocale) {
    runTool("localedef", {"-i", "ru_RU", "-f", "CP1251", folder.filePath("ru_RU")});
    // The C library looks for the locale just built in this folder. The variable is removed right
    // after setlocale, so that the programs started later do not inherit it.
    qputenv("LOCPATH", qUtf8Printable(folder.path()));
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "ru_RU"));
    qunsetenv("LOCPATH");
    const QString path = saved("shown.xlsx", toXlsx(filled()));
    // A writer that followed the locale would put a decimal comma into the height 24.25, and the
    // file would not read back with this value.
    EXPECT_THAT(runPython(printLooks, {path}).toStdString(), HasSubstr(" 21 24.25 "));
}

TEST_F(Workbooks, AFullDiskGivesAMessageAndNoCutWorkbook) {
    Workbook workbook = filled();
    // Almost three thousand more cells, so that the sheet no longer fits into the small disks
    // below.
    for (int row = 5; row < 3000; ++row) workbook.active().write({row, 1}, 1);
    // No room for the archive; room for it, but not for the sheet before it is packed.
    for (const int room : {2'000, 60'000}) {
        const QTemporaryDir disk;
        EXPECT_THAT(failureOnFullDisk(disk.path(), room, [&] { toXlsx(workbook); }), HasSubstr("two.xlt")) << room;
    }
}

TEST_F(Workbooks, AFullDiskOfTheTemporaryFolderIsNamed) {
    Workbook workbook = filled();
    for (int row = 5; row < 3000; ++row) workbook.active().write({row, 1}, 1);
    const QString disk = folder.filePath("disk");
    QDir().mkpath(disk);
    // A result means that the full disk could not be set up here, and its text becomes the reason
    // for skipping the test.
    const std::optional unmounted = expectAFullDiskNamed(disk, toXlsx(workbook).size(), [&] { toXlsx(workbook); });
    if (unmounted) GTEST_SKIP() << *unmounted;
}

TEST_F(Workbooks, ABinaryFileOutgrowsItsRecordsAndItsHeader) {
    constexpr int rows = 2000;
    // The row number at the end makes each text different, so that a table of shared strings
    // cannot fold them into one. Row 7 takes 18000 bytes at two bytes a letter, more than one xls
    // record holds, and has to continue in further records.
    const auto textOf = [](int row) { return QString(row == 7 ? 9000 : 1900, u'я') + QString::number(row); };
    Sheet sheet("Лист");
    for (int row = 1; row <= rows; ++row) {
        sheet.write({row, 1}, textOf(row));
        sheet.merge(Range::inRow(row, 1, 2));
    }
    const QByteArray file = toXls({"big.xlt", {sheet}});
    // The header of a compound file lists 109 allocation sectors, each with 128 entries for
    // sectors of 512 bytes, which covers 7143424 bytes. The texts alone take about 2000 * 1900 * 2
    // = 7600000, so the file needs allocation sectors beyond those in the header.
    EXPECT_GT(file.size(), 109 * 128 * 512);
    constexpr auto count = R"(
import sys, xlrd
s = xlrd.open_workbook(sys.argv[1], formatting_info=True).sheet_by_index(0)
print(sum(v == 'я' * (9000 if r == 7 else 1900) + str(r) for r, v in enumerate(s.col_values(0), 1)), len(s.merged_cells))
)";
    EXPECT_EQ(runPython(count, {saved("big.xls", file)}), "2000 2000\n");

    // One row past the 65536 that an xls sheet can have.
    sheet.write({65'537, 1}, 1);
    EXPECT_THAT(failureOf([&] { toXls({"big.xlt", {sheet}}); }), HasSubstr("не помещается"));
}

TEST_F(Workbooks, AnUnusableTemplateIsNamed) {
    const QByteArray good = twoSheets;
    // Works on a copy, so each case below carries just one change to the good template.
    const auto with = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // The cases include a repeated sheet name, a slash in a name, a merge width that would
    // overflow an int when added to a column, and row number 0. Row 9000 with a span of 1001
    // reaches row 10001, the same row that the case before it names directly. The last case nests
    // elements 100000 deep, which a reader that recurses without a limit would not survive.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("<html/>"), toXls(filled()), good.chopped(20), with("Первый", "Второй лист"),
          with("Первый", "1/2"), with("MergeAcross=\"1\"", "MergeAcross=\"2147483647\""),
          with("Row ss:Index=\"2\"", "Row ss:Index=\"0\""),
          with("</Table>", R"(<Row ss:Span="9999"><Cell ss:MergeDown="9999" ss:MergeAcross="200"/></Row></Table>)"),
          with("</Table>", R"(<Row ss:Index="10001"><Cell/></Row></Table>)"),
          with("</Table>", R"(<Row ss:Index="9000" ss:Span="1001"/></Table>)"),
          with("<Table>", R"(<Table><Column ss:Index="257"/>)"), QByteArray("<a>").repeated(100'000)}) {
        EXPECT_THAT(failureOf([&] { readTemplate(saved("bad.xlt", bad)); }), HasSubstr("bad.xlt поврежден"));
    }
    EXPECT_THAT(failureOf([&] { readTemplate(folder.filePath("none.xlt")); }), HasSubstr("none.xlt"));
}

TEST(Sheet, AMergeShowsItsCornerAndUndoesThoseThatItTouches) {
    Sheet sheet("Лист");
    for (const int column : {1, 2, 3, 4}) sheet.write({1, column}, column);
    sheet.merge(Range::inRow(1, 1, 2));
    // The columns are given from right to left and mean 2 to 3. This touches the merge of columns
    // 1 and 2 and undoes it; its corner keeps the 1, but the 2 that it covered is lost, so the new
    // merge shows an empty corner and the 3 disappears as well.
    sheet.merge(Range::inRow(1, 3, 2));
    EXPECT_THAT(rowsOf(sheet), ElementsAre("#1|||#4"));
    EXPECT_THAT(sheet.merges(), ElementsAre(Range::inRow(1, 2, 3)));
}

TEST(Sheet, DeletedRowsTakeTheirMergesAndBreaksAlong) {
    Sheet sheet("Лист");
    for (int row = 1; row <= 6; ++row) {
        sheet.write({row, 1}, row);
        sheet.setRowHeight(row, 10 + row);
        sheet.breakPageAbove(row);
    }
    for (const Range range : {Range({1, 2}, {3, 3}), Range({4, 2}, {4, 3}), Range({6, 2}, {6, 3})}) sheet.merge(range);
    // Row 6 becomes row 3 with its height 16, its merge and its break. The merge over rows 1 to 3
    // shrinks to rows 1 and 2, and the one in row 4 goes away with its row.
    sheet.deleteRows(3, 5);
    // Lies wholly below the three rows that are left, so it must change nothing.
    sheet.deleteRows(4, 40);
    EXPECT_THAT(rowsOf(sheet), ElementsAre("#1", "#2", "#6"));
    EXPECT_THAT(rowHeights(sheet), ElementsAre(11, 12, 16));
    EXPECT_THAT(sheet.merges(), ElementsAre(Range({1, 2}, {2, 3}), Range({3, 2}, {3, 3})));
    EXPECT_THAT(sheet.pageBreaks(), ElementsAre(1, 2, 3));
}

TEST(Sheet, ATextThatWrapsGetsRoomForItsLinesWithinItsMerge) {
    Sheet sheet("Лист", {.wraps = true});
    const QString longName = QString("организация ").repeated(3).trimmed();
    for (int row = 1; const QString& text : {QString("Завод"), longName, longName}) sheet.write({row++, 1}, text);
    for (const int row : {1, 2}) sheet.merge(Range::inRow(row, 1, 3));
    // The short name needs no height of its own, shown as 0. The long name takes two lines across
    // three merged columns and three lines in a single column, at about 13 points a line. The
    // tolerance of 3 is far less than a line, so a wrong number of lines still fails.
    EXPECT_THAT(rowHeights(sheet), ElementsAre(0, testing::DoubleNear(26, 3), testing::DoubleNear(39, 3)));
}

}  // namespace
}  // namespace korvint::excel
