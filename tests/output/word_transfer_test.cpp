/*
 * Opens the forms, the two statements and the manual as Word documents and compares their text,
 * page breaks and templates with what each year should give. Most tests hand a cursor or amounts
 * straight to vword and read the document opened last, without storing figures. The tests of the
 * templates go further and pass documents through an office program, to see that amounts fit their
 * cells and that placeholders survive another save. The last test makes files fail and checks that
 * nothing is opened or left behind.
 */
#include "output/ui/word_transfer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "output/documents/forms_from_2012.h"
#include "output/documents/group_summary.h"
#include "output/documents/ministry_form.h"
#include "output/documents/statements.h"
#include "platform/files/paths.h"
#include "platform/word/document.h"
#include "support/documents.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

using testing::_;
using testing::IsSupersetOf;

// Holds braces and a backslash, which RTF treats as control characters, and text shaped like a
// placeholder. Written without escaping, it would damage the document or be typed over.
const QString awkwardName = R"(Завод {\b №7} <npr> & =1+1)";
const QString reportDate = "\" 5 \"   августа    2024 г.";

// Lets a test state a form's lines directly. With vych at -1 a positive amount prints in brackets,
// as a deduction.
FormLine line(Code<2> pstr, Code<3> npp, LineCode kstr, const QString& nstr, Amounts amounts = {}, int pri = 0,
              int vych = 1) {
    return {{.pstr = pstr, .npp = npp, .kstr = kstr, .nstr = nstr, .pri = pri, .vych = vych}, amounts};
}

class WordTransfer : public testing::Test {
protected:
    explicit WordTransfer(Variant variant = Variant::Ministry) : site(variant, {{2018, 1}}) {
        workstation.header = {.r_npr = awkwardName, .r_unn = "100", .r_fio1 = "Иванов", .r_fio = "Петрова"};
    }

    QStringList shown() const { return documentLines(readFile(site.opened.last()), awkwardName); }
    QStringList shownFrom(const QString& start) const {
        const QStringList lines = shown();
        // The start text is escaped because | has a meaning in expressions, and .* is added
        // because indexOf on a string list must match the whole line.
        return lines.mid(lines.indexOf(QRegularExpression(QRegularExpression::escape(start) + ".*")));
    }
    // Replaces the current period only in the workstation. The installation holds just the first
    // quarter of 2018, so this gives other years and quarters without their tables, which is
    // enough for documents made from given lines.
    void standIn(Period period) { workstation.current = describePeriod({period, "год"}, period, site.today); }

    TestInstallation site;
    Workstation& workstation = site.workstation;
};

TEST(AmountText, GroupsDigitsAroundTheSign) {
    // A blank goes before each full group of three digits, also right after the minus: -1234 gives
    // -1 234 but -123 gives - 123. With brackets there is a blank after the opening one in both
    // cases.
    const std::tuple<Amount, const char*, const char*> cases[] = {
        {1'234'567, "1 234 567", "1 234 567"},
        {-1'234, "-1 234", "( 1 234)"},
        {-123, "- 123", "( 123)"},
        {-999'999'999'999, "- 999 999 999 999", "( 999 999 999 999)"},
    };
    for (const auto& [amount, withSign, withBrackets] : cases) {
        EXPECT_EQ(signedAmount(amount), withSign);
        EXPECT_EQ(bracketedAmount(amount), withBrackets);
    }
}

TEST_F(WordTransfer, ShowsTheBalanceSheet) {
    vword(workstation, {Form::Balance,
                        {line("1", "100", "", "Раздел", {}, 1), line("1", "105", "  .", "Заголовок"),
                         line("1", "110", "110", "Средства", {{1'000, -5}}),
                         line("1", "120", "120", "Вычет", {{0, 999'999'999'999}}, 1, -1),
                         line("3", "810", "810", "Справочно", {{7}})}});

    EXPECT_THAT(shown(), IsSupersetOf<QString>({"Приложение 1", "на 31 МАРТА 2018 года", "Организация|*" + awkwardName,
                                                "Учетный номер плательщика|100", "Единица измерения|тыс.руб.(BYN)"}));
    const QString headings = "|Код стр|На 31 МАРТА 2018 г.|На 31 декабря 2017 г.";
    EXPECT_THAT(
        shownFrom("---"),
        ElementsAre("---", "*Активы" + headings, "1|2|3|4", "*Раздел|*||", "Заголовок|  .||", "Средства|110|( 5)|1 000",
                    "*Вычет|*120|*( 999 999 999 999)|-", "---", "*Собственный капитал и обязательства" + headings,
                    "1|2|3|4", "", "", "*       Руководитель" + blanks(52) + "|Иванов", "",
                    "*       Главный бухгалтер" + blanks(43) + "|Петрова", "", "", blanks(7) + reportDate));
}

TEST_F(WordTransfer, KeepsTheLastLineOnThePageOfTheSignatures) {
    vword(workstation,
          {Form::CashFlow,
           {line("45", "010", "010", "first"), line("45", "070", "070", "second"), line("45", "080", "080", "last")}});
    // Works on the raw RTF, since the text helper shows no paragraph properties. The keepn word
    // holds a paragraph with the next one, so on the last row it ties that row to the signatures.
    // On all rows it would tie the whole table together.
    const QStringList keptRows = QString(readFile(site.opened.last())).split('\n').filter("\\intbl\\keepn");
    ASSERT_EQ(keptRows.size(), 1);
    EXPECT_TRUE(keptRows.front().contains("last"));
}

TEST_F(WordTransfer, StartsEachPageAtItsPrintOrder) {
    const std::pair<Form, const char*> cases[] = {{Form::ProfitLoss, "058 059 060 119 --- 120 159"},
                                                  {Form::Equity, "058 --- 059 060 119 120 --- 159 300"},
                                                  {Form::CashFlow, "058 059 --- 060 119 120 159 300"}};
    for (const auto& [form, pages] : cases) {
        FormCursor cursor{form};
        for (const Code<3> npp : std::vector<Code<3>>{"058", "059", "060", "119", "120", "159", "300"}) {
            // The print order also serves as the name, so the first three characters of a printed
            // row tell which line it is.
            cursor.lines.push_back(line(npp == "300" ? "41" : "40", npp, npp, npp.text()));
        }
        vword(workstation, cursor);
        QStringList starts = shown().filter(QRegularExpression(R"(^(\d{3}|---))"));
        for (QString& start : starts) start.truncate(3);
        EXPECT_EQ(starts.join(' '), pages);
        EXPECT_THAT(shown(), Contains("за январь-март      2018 г."));
    }
    // Reads the document of the last case, form 4.
    EXPECT_THAT(shown(), Contains("Наименование показателей|Код стр|За январь-март 2018 г.|За январь-март 2017 г."));
}

TEST_F(WordTransfer, FindsEachYearsTemplatesWithTheirPlaceholdersInOrder) {
    const std::pair<int, const char*> cases[] = {{2013, "wordf3n.dot wordf21.dot wordf6n.dot"},
                                                 {2014, "wordf3nn.dot wordf21n.dot wordf6nn.dot"},
                                                 {2015, "wordf3nn.dot wordf21nn.dot wordf6nn.dot"}};
    for (const auto& [god, yearsOwn] : cases) {
        standIn({god, 4});
        const DocumentContext context(workstation);
        QStringList templates;
        // The first three documents are those whose template changes between these years, and
        // first(3) below relies on that. The others are checked for their placeholders alone.
        for (const DocumentDescription& document :
             {p_pw3nn(context, {Form::Equity}), p_pw21(context, {}), p_pw6_nn(context, {Form::Ministry}),
              p_pw1nn(context, {Form::Balance}), p_pw2nn(context, {Form::ProfitLoss}),
              p_pw4nn(context, {Form::CashFlow}), p_pw16(context, {}), p_pw16sv(context, {}), p_pw15svn(context, {})}) {
            QStringList typed;
            for (const Placeholder& placeholder : document.placeholders) typed << placeholder.name;
            EXPECT_EQ(placeholdersIn(readFile(joinPath(context.uw, document.templateName))), typed);
            templates << document.templateName;
        }
        EXPECT_EQ(templates.first(3).join(' '), yearsOwn);
    }
}

/// Each amount cell of the form's lines, or of a statement's row, holds the largest amount in bold.
TEST_F(WordTransfer, NeverBreaksAnAmountOverTwoLines) {
    Amounts widest;
    widest.fill(-999'999'999'999);
    // The cursor is taken by value, so it can be changed and returned without touching the
    // caller's.
    const auto widestOf = [&](FormCursor cursor) {
        for (FormLine& line : cursor.lines) {
            line.amounts = widest;
            line.pri = 1;
        }
        return cursor;
    };
    const auto formOf = [&](Form form) { return widestOf(formCursor(workstation.read(), form, {"1"})); };
    const std::vector<PrintedLine> rows(3, {.nstr = awkwardName, .kstr = "110", .pri = true, .amounts = widest});
    const DocumentContext context(workstation);
    // Each document is kept with the context it was described in, because rendering needs both and
    // the later ones belong to other years.
    std::vector<std::pair<DocumentContext, DocumentDescription>> documents;
    for (const DocumentDescription& document :
         {p_pw1nn(context, formOf(Form::Balance)), p_pw3nn(context, formOf(Form::Equity)),
          p_pw6_nn(context, widestOf(ministryFormTotals(workstation.read()))), p_pw21(context, widest),
          p_pw16(context, widest), p_pw16sv(context, rows), p_pw15svn(context, {{{Form::Equity, rows}}})}) {
        documents.emplace_back(context, document);
    }
    // The document of p_pw21 has templates of its own for 2013 and 2014, so their cells have to be
    // measured as well.
    for (const int god : {2013, 2014}) {
        standIn({god, 4});
        const DocumentContext earlier(workstation);
        documents.emplace_back(earlier, p_pw21(earlier, widest));
    }

    const QTemporaryDir folder;
    QStringList paths;
    for (const auto& [documentContext, document] : documents) {
        paths << folder.filePath(QString("%1.doc").arg(paths.size()));
        writeFile(paths.back(), f__word(document, documentContext));
    }
    // The text has to be laid out before a line break can show, hence the PDF. All the files go
    // through one conversion.
    convertWithOffice(paths, "pdf", folder.path());
    for (int number = 0; const auto& [documentContext, document] : documents) {
        const QRegularExpression amount("^<s\\d+>$");
        // Counts the cells that should hold an amount. Statements have a placeholder such as <s1>
        // for each amount, while a form's table has one cell per line and column: 3 lines with 4
        // columns add 12.
        qsizetype cells = std::ranges::count_if(document.placeholders, [&](const Placeholder& placeholder) {
            return amount.match(placeholder.name).hasMatch();
        });
        for (const Section& section : document.sections) {
            cells += std::ssize(section.lines) * std::ssize(section.shape.columns);
        }
        const QString text = runTool("pdftotext", {"-layout", folder.filePath(QString("%1.pdf").arg(number++)), "-"});
        // An amount split over two lines no longer matches the unbroken text, so the count would
        // fall below the number of cells.
        EXPECT_EQ(text.count("999 999 999 999"), cells) << document.templateName.toStdString();
    }
}

TEST_F(WordTransfer, TemplatesKeepTheirPlaceholdersAfterAWordProcessorSavesThemAgain) {
    const QTemporaryDir folder;
    QStringList copies;
    for (const QString& name : QDir(workstation.paths.uw()).entryList({"*.dot"})) {
        // With the rtf extension the converted file has the same name as the copy, so the two can
        // be paired by name.
        copies << folder.filePath(QFileInfo(name).baseName() + ".rtf");
        QFile::copy(joinPath(workstation.paths.uw(), name), copies.last());
    }
    // Without this check a wrong folder would give an empty list and the loop below would pass
    // without testing anything.
    ASSERT_GT(copies.size(), 20);
    convertWithOffice(copies, "rtf", folder.filePath("saved"));

    for (const QString& copy : copies) {
        const QString saved = joinPath(folder.filePath("saved"), QFileInfo(copy).fileName());
        const QStringList placeholders = placeholdersIn(readFile(copy));
        EXPECT_EQ(placeholdersIn(readFile(saved)), placeholders) << copy.toStdString();
        word::Document document(saved);
        // Replacing the opening < with = leaves text that no longer counts as a placeholder. They
        // are typed over in template order, and the check after it proves that each one was found
        // in the saved file.
        for (const QString& placeholder : placeholders) document.typeOver(placeholder, "=" + placeholder.mid(1));
        EXPECT_THAT(placeholdersIn(document.rtf()), IsEmpty()) << copy.toStdString();
    }
}

TEST_F(WordTransfer, ShowsTheStatements) {
    const Amounts fx0 = {{1, 0, -123, 4'000, 5, 6, 7, 8, 9, 10, 11, 12}};
    vword(workstation, Form::InnovationFund, fx0);
    EXPECT_THAT(shown(), IsSupersetOf<QString>({"за январь - март  2018 года", "Единица измерения|Тыс.руб."}));
    // The fund's statement leaves out the sixth amount and those after the ninth, so 5 is followed
    // by 7. The other statement below prints all twelve. In both a zero gives a cell with one
    // blank, and a negative amount keeps its minus.
    EXPECT_THAT(shownFrom("1| |"), ElementsAre("1| |- 123|4 000|5|7|8|9", "", "", "", "", "",
                                               "*       Руководитель" + blanks(77) + "|Иванов", "",
                                               "*       Должностное лицо, ответственное" + blanks(40) + "|Петрова",
                                               "*       за составление отчета", "", "", blanks(7) + reportDate));

    vword(workstation, Form::BalanceChange, fx0);
    EXPECT_THAT(shown(), IsSupersetOf<QString>({"на 31 МАРТА 2018 года", "Единица измерения|тыс.руб.(BYN)"}));
    const QString indent = blanks(17);
    EXPECT_THAT(shownFrom("1| |"),
                ElementsAre("1| |- 123|4 000|5|6|7|8|9|10|11|12", "", "",
                            "*" + indent + "Руководитель" + blanks(77) + "|Иванов", "", "",
                            "*" + indent + "Должностное лицо, ответственное" + blanks(40) + "|Петрова",
                            "*" + indent + "за составление отчета", "", indent + reportDate, _));
    // The last line is the time of printing, which differs from run to run, so only its shape is
    // checked.
    EXPECT_THAT(shown().last().toStdString(), ContainsPattern("^ {17}[0-2][0-9]:[0-5][0-9]$"));

    // The third quarter ends on 30 September; the same amounts are shown again to check the dates
    // in the headings.
    standIn({2018, 3});
    vword(workstation, Form::BalanceChange, fx0);
    EXPECT_THAT(shown(), Contains("на 30 СЕНТЯБРЯ 2018 года"));
    vword(workstation, Form::InnovationFund, fx0);
    EXPECT_THAT(shown(), Contains("за январь - сентябрь  2018 года"));
}

TEST_F(WordTransfer, SumsTheMinistrysFormUnderAHeaderOfItsOwn) {
    workstation.settings.ministry.r_npr = "ОРБЕЛЛ";
    site.add(Form::Ministry, {"1"}, {{"220", {10, 1}}, {"330", {5}}});
    site.add(Form::Ministry, {"2"}, {{"220", {20}}});
    showMinistryForm5(workstation);
    EXPECT_THAT(shown(), IsSupersetOf<QString>({"Приложение 5", "Организация|*ОРБЕЛЛ", "членские взносы|220|30|1",
                                                "целевые взносы|230|-|-", "на иные цели|330|( 5)|-"}));
    // Shows that the ministry's header was used for its own form and did not stay in the
    // workstation.
    vword(workstation, {Form::Balance});
    EXPECT_THAT(shown(), Contains("Организация|*" + awkwardName));
}

struct WordTransferAtEnterprise : WordTransfer {
    WordTransferAtEnterprise() : WordTransfer(Variant::Enterprise) {}
};

TEST_F(WordTransferAtEnterprise, LeavesTheMinistrysFormBlank) {
    site.add(Form::Ministry, {"1"}, {{"220", {10, 1}}});
    showMinistryForm5(workstation);
    EXPECT_THAT(shown(), IsSupersetOf<QString>({"Организация|*" + awkwardName, "членские взносы|220|-|-"}));
}

TEST_F(WordTransfer, ShowsTheManualOrNamesTheFileThatCannotBeMadeOrWritten) {
    p_rp(workstation);
    EXPECT_THAT(shown().join(' ').toStdString(), HasSubstr("Просмотр и печать"));

    QFile::remove(joinPath(workstation.paths.uw(), "3ff.dot"));
    EXPECT_THAT(failureOf([&] { p_rp(workstation); }), HasSubstr("3ff.dot"));

    const auto shownFolders = [] { return QDir(QDir::tempPath()).entryList({"korvint-*"}); };
    // Listed after the manual was shown, so folders that exist by now do not count against the
    // failing call.
    const QStringList before = shownFolders();
    // Makes the next file operation fail. The message must name the document, the folder made for
    // it must be gone again, and the manual must remain the only document opened.
    site.files.failAt(1);
    EXPECT_THAT(failureOf([&] { vword(workstation, {Form::Balance}); }), HasSubstr("_Форма_1.doc"));
    EXPECT_EQ(shownFolders(), before);
    EXPECT_EQ(site.opened.size(), 1);
}

}  // namespace
}  // namespace korvint
