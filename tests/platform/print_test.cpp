/*
 * Checks the path of a report from a text layout to paper: readLayout() parses the file,
 * paginate() fills it with the report's rows and cuts it into sheets, and paint() sends the sheets
 * to a printer. The fixture keeps one layout path and one report, which the tests change between
 * calls. Results are read back as lines of cells joined by a bar, as text extracted from a PDF, or
 * from the preview window. Failures must name the file concerned.
 */
#include <QPrinterInfo>

#include "model/ui/show_report.h"
#include "platform/files/paths.h"
#include "platform/print/painting.h"
#include "support/full_disk.h"
#include "support/printout.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

// The group line holds a heading and a subtotal for each run of equal kotr values. The share
// column has no total, so its cell stays empty in the total lines.
constexpr auto ledger = R"(; a comment
page landscape
title {r_zag}
right 4 | № | {number}
left 30 | Название | {npr}
amount 8 | {r_zag1} | {sum1}
right 8 | Доля | {share}
group {kotr} | Отрасль {kotr} | Итого {kotr}: {count}
total Всего
text Сумма {sum:sum1}
)";

class Printing : public testing::Test {
protected:
    // Writes and parses the layout anew and uses the report as it stands, so a test may change the
    // form or the rows between two calls.
    print::Pages pagesOf(const QByteArray& layout) {
        writeFile(path, layout);
        return print::paginate(print::readLayout(path), report);
    }

    QTemporaryDir folder;
    // Built from `folder`, which therefore has to be declared first.
    QString path = folder.filePath("ledger.rep");
    // Decimal counts thousandths: -500 prints as -0,5 and 1234050 as 1 234,05. The braces in the
    // first name are data and must be printed as they are, not filled in.
    print::Report report{{"kotr", "npr", "sum1", "share"},
                         {{Code<2>("01"), "Завод {sum1}", 999'999'999'999, Decimal{-500}},
                          {Code<2>("01"), "Цех", 0, Decimal{1'234'050}},
                          {Code<2>("02"), "База", -7, Decimal{}}},
                         {{"r_zag", "Ведомость"}, {"r_zag1", "Гр.1"}}};
};

TEST_F(Printing, GroupsAndTotalsInFullAndSummaryFormAndOverAnEmptyList) {
    const auto lines = [&] { return linesOf(pagesOf(ledger).sheets.at(0)); };
    // Numbering runs on across groups. A zero amount leaves its cell empty in a detail line, and
    // the grand total is 999 999 999 999 + 0 - 7 = 999 999 999 992.
    EXPECT_THAT(lines(),
                ElementsAre("Ведомость", "№|Название|Гр.1|Доля", "Отрасль 01", "1|Завод {sum1}|999 999 999 999|-0,5",
                            "2|Цех||1 234,05", "Итого 01: 2|999 999 999 999|", "Отрасль 02", "3|База|-7|0",
                            "Итого 02: 1|-7|", "Всего|999 999 999 992|", "Сумма 999 999 999 992", "Стр. 1 из 1"));
    report.form = print::Report::Form::Summary;
    // Skips the title and the headings; only group headings, subtotals and the grand total are
    // left of the body.
    EXPECT_THAT(lines().mid(2, 5), ElementsAre("Отрасль 01", "Итого 01: 2|999 999 999 999|", "Отрасль 02",
                                               "Итого 02: 1|-7|", "Всего|999 999 999 992|"));
    report.rows.clear();
    // With no rows there are no groups, yet the total is still printed, here with a visible 0.
    EXPECT_THAT(lines(), ElementsAre("Ведомость", "№|Название|Гр.1|Доля", "Всего|0|", "Сумма 0", "Стр. 1 из 1"));
}

TEST_F(Printing, FixedRowsMakeATableWithoutDetailLines) {
    EXPECT_THAT(
        linesOf(pagesOf("\xEF\xBB\xBFleft 3 | Что\r\namount 1 | Сколько\r\nrow Первая | {sum1}\r\nrow Строк | {count}")
                    .sheets.at(0)),
        ElementsAre("Что|Сколько", "Первая|999 999 999 999", "Строк|3", "Стр. 1 из 1"));
}

TEST_F(Printing, ALongListWrapsRepeatsItsHeadingsAndReachesThePaperWhole) {
    report.rows.clear();
    for (int i = 0; i < 90; ++i) {
        // Two rows to a group, and names of up to 39 words that must wrap. Each name ends in the
        // same word, so counting it later shows whether a row was lost.
        report.rows.push_back({QString::number(i / 2), QString("слово ").repeated(i % 40) + "конец", i, Decimal{}});
    }
    const print::Pages pages = pagesOf(ledger);
    ASSERT_GT(pages.sheets.size(), 3U);
    for (const auto& sheet : pages.sheets) {
        // The first sheet has the title above its headings, the others start with them.
        EXPECT_THAT(linesOf(sheet).first(2), Contains("№|Название|Гр.1|Доля"));
        // The strip before the page number: it must not be a group heading cut off from its rows,
        // nor run into the page number.
        const print::Strip& last = sheet[sheet.size() - 2];
        EXPECT_NE(last.role, print::Band::Role::OuterGroup);
        EXPECT_LE(last.top + last.height, sheet.back().top);
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.filePath("out.pdf"));
    print::setUp(printer, pages);
    print::paint(pages, printer);
    const QString text = runTool("pdftotext", {"-layout", printer.outputFileName(), "-"});
    EXPECT_EQ(text.count("конец"), 90);
    // arg() replaces both %1 marks, so this looks for the last page's number, such as 5 of 5.
    EXPECT_TRUE(text.contains(QString("Стр. %1 из %1").arg(pages.sheets.size())));

    // A print that fails midway must leave an earlier file of that name with its old contents.
    writeFile(folder.filePath("full.pdf"), "old");
    printer.setOutputFileName(folder.filePath("full.pdf"));
    EXPECT_THAT(failureOnFullDisk(folder.path(), 20'000, [&] { print::paint(pages, printer); }), HasSubstr("full.pdf"));
    EXPECT_EQ(readFile(printer.outputFileName()), "old");

    printer.setOutputFileName(folder.filePath("missing/out.pdf"));
    EXPECT_THAT(failureOf([&] { print::paint(pages, printer); }), HasSubstr("out.pdf"));
}

TEST_F(Printing, AFullDiskIsNamedAndKeepsNoPartOfThePdf) {
    for (int i = 0; i < 600; ++i) report.rows.push_back({QString::number(i / 2), "строка", i, Decimal{}});
    const print::Pages pages = pagesOf(ledger);
    QPrinter printer(QPrinter::HighResolution);
    print::setUp(printer, pages);
    const auto printTo = [&](const QString& path) {
        printer.setOutputFileName(path);
        print::paint(pages, printer);
    };
    // Printed in full first, because the size of this file tells how much room the small disk must
    // fall short of.
    printTo(folder.filePath("whole.pdf"));
    const QString disk = folder.filePath("disk");
    QDir().mkpath(disk);
    const std::optional unmounted = expectAFullDiskNamed(disk, QFileInfo(folder.filePath("whole.pdf")).size(),
                                                         [&] { printTo(joinPath(disk, "out.pdf")); });
    // Holds the reason when no disk could be mounted.
    if (unmounted) GTEST_SKIP() << *unmounted;
}

TEST_F(Printing, ABadLayoutIsRefusedByName) {
    // Nothing has written the layout yet, so this is the refusal of an absent file.
    EXPECT_THAT(failureOf([&] { print::readLayout(path); }), HasSubstr("ledger.rep"));
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "ни одной графы"},
        {"\xD0\xCF\x11\xE0 binary", "UTF-8"},
        {"left 5 | А\ncolumn 5 | Б", "строке 2"},
        {"left wide | А", "строке 1"},
        {"left 5 | А\nrow 1 | 2", "строке 2"},
        {"left 5 | А | {nope}", "«nope»"},
        {"left 5 | А\namount 5 | Б | {npr}\ntotal Всего", "«npr» не суммируется"},
    };
    // Detail lines are not printed in this form, yet a bad field in a column must still be
    // reported.
    report.form = print::Report::Form::Summary;
    for (const auto& bad : cases) {
        EXPECT_THAT(failureOf([&] { pagesOf(bad.first); }), AllOf(HasSubstr("ledger.rep"), HasSubstr(bad.second)));
    }
}

TEST_F(Printing, ThePreviewShowsALayoutOfTheReportsDirectory) {
    const TestInstallation site;
    QDir().mkpath(site.workstation.paths.ur());
    // The name on disk is in capitals while the report is asked for as "ledger": letter case must
    // not matter.
    writeFile(joinPath(site.workstation.paths.ur(), "LEDGER.REP"), "title {r_zag} {today}\nleft 1 | Название | {npr}");
    play([&] { showReport(site.workstation, "ledger", report); },
         [](User& user) {
             user.presses("Крупнее");
             // The outcome depends on the machine: without a printer a message appears and the
             // preview stays open, otherwise a print dialog has to be dismissed.
             if (QPrinterInfo::availablePrinters().isEmpty()) {
                 user.presses("Печать").reads("Принтер не установлен").sees("Просмотр");
             } else {
#ifndef _WIN32  // there the printer's dialog is the system's own, which no script can close
                 user.presses("Печать").hits(Qt::Key_Escape);
#endif
             }
             EXPECT_THAT(readPrintout(user),
                         ElementsAre("Ведомость 05.08.2024", "Название", "Завод {sum1}", "Цех", "База"));
         });
}

}  // namespace
}  // namespace korvint
