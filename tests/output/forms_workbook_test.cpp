/*
 * Fills the Excel template of the forms and checks the rows, page breaks and borders of the
 * resulting sheets. The fixture keeps one context and one workbook for a test, so whatever a test
 * writes into the template is still there when the forms are written over it. One test goes
 * through the e-mail package instead and reads the workbook back from a file.
 */
#include "output/forms_workbook.h"

#include "output/documents/email_package.h"
#include "platform/files/paths.h"
#include "support/test_installation.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

using enum Form;

// Builds a form line without a database. The default vych of 1 leaves the sign alone, while -1
// marks a deduction, whose positive amount prints in brackets.
FormLine line(Code<2> pstr, Code<3> npp, LineCode kstr, const QString& nstr, Amounts amounts = {}, int pri = 0,
              int vych = 1) {
    return {{.pstr = pstr, .npp = npp, .kstr = kstr, .nstr = nstr, .pri = pri, .vych = vych}, amounts};
}

class FormsWorkbook : public testing::Test {
protected:
    FormsWorkbook() {
        // The name mixes RTF control characters, something shaped like a placeholder and something
        // shaped like a formula, and it must reach the cell unchanged.
        context.header = {
            .key = {"1"}, .r_npr = R"(Завод {\b №7} <npr> & =1+1)", .r_fio1 = "Иванов", .r_fio = "Петрова"};
        context.current.ndatot = "дата";
    }

    // The sheet is found by form number, so form 1 is at index 0. The reference points into the
    // fixture's workbook.
    const excel::Sheet& written(Form form, std::vector<FormLine> lines) {
        writeForms(workbook, context, std::vector{FormCursor{form, std::move(lines)}});
        return workbook.sheets().at(formNumber(form) - 1);
    }

    TestInstallation site;
    // Must be declared before the workbook, whose initializer takes the template folder from it.
    DocumentContext context{site.workstation};
    excel::Workbook workbook = excel::readTemplate(joinPath(context.uw, formsTemplate));
};

TEST_F(FormsWorkbook, TheBalanceSheetHasItsSidesOnTwoPagesAndTheReportingDateFirst) {
    const excel::Sheet& sheet = written(
        Balance, {line("1", "100", "", "АКТИВЫ", {{9}}, 1), line("1", "110", "110", " Средства", {{1000, -1'234'567}}),
                  line("2", "420", "420", "Неоплачено", {{999'999'999'999}}, 1, -1), line("3", "800", "", "Справочно"),
                  line("3", "810", "810", "", {{5}})});
    const QString titles = "||Код строки|На 30 ИЮНЯ 2024г.|На 31 декабря 2023г.", numbers = "1||2|3|4";
    const QString liabilities = "Собственный капитал и обязательства" + titles;
    EXPECT_THAT(rowsOf(sheet, 26),
                ElementsAre("Активы" + titles, numbers, "*АКТИВЫ", "Средства||110|( 1 234 567)|1 000", liabilities,
                            numbers, "*Неоплачено||*420|*-|*( 999 999 999 999)", liabilities, numbers, "||810||5", "",
                            "*       Руководитель|||*Иванов", "*       Главный бухгалтер |||*Петрова", "       дата"));
    EXPECT_THAT(rowsOf(sheet), AllOf(Contains("||Приложение 1"), Contains("*на 30 ИЮНЯ  2024 г."),
                                     Contains("Организация|" + context.header.r_npr)));
    EXPECT_THAT(sheet.pageBreaks(), ElementsAre(30));
    EXPECT_EQ(sheet.rows()[28].height, 19);
    EXPECT_EQ(sheet.rows()[31].height, 15);
    EXPECT_TRUE(sheet.style({35, 5}).borders.bottom);
    EXPECT_FALSE(sheet.style({36, 5}).borders.right);
}

TEST_F(FormsWorkbook, FormThreeHasThreePagesAndNoAmountsOnANamelessLine) {
    const excel::Sheet& sheet =
        written(Equity, {line("42", "058", "058", "", {{1}}), line("42", "059", "059", "Прочее", {{1, 0, 3}}),
                         line("42", "159", "159", "Итог", {{0, 0, 0, 0, 0, 0, 0, 8}})});
    const QStringList rows = rowsOf(sheet);
    EXPECT_EQ(rows[4], "*ОТЧЕТ ОБ ИЗМЕНЕНИИ СОБСТВЕННОГО КАПИТАЛА");
    EXPECT_THAT(
        (QStringList{rows[18], rows[19], rows[22], rows[25]}),
        ElementsAre("1||2|3|4|5|6|7|8|9|10", "||058", "Прочее||059|1|-|3|-|-|-|-|-", "Итог||159|-|-|-|-|-|-|-|8"));
    EXPECT_THAT(rows.mid(27), ElementsAre("||*       Руководитель|||||*Иванов",
                                          "||*       Главный бухгалтер |||||*Петрова", "|||дата"));
    // Each break falls on a repeated heading: the list index counts from 0, so the headings at
    // indexes 20 and 23 are sheet rows 21 and 24.
    EXPECT_THAT(sheet.pageBreaks(), ElementsAre(21, 24));
}

TEST_F(FormsWorkbook, SpareRowsStayUnderAFormThatTheSetLacks) {
    context.current.formSet = {6};
    for (const char* name : {"Форма 3", "Форма 4"}) {
        // The markers show what happens to the spare rows. In form 3 the rows up to 62 go and 63
        // moves up to row 22; form 4 is not in set 6, so all 42 rows from 22 to 63 remain.
        for (const int row : {22, 62, 63}) workbook.select(name).write({row, 1}, row);
    }
    EXPECT_THAT(rowsOf(written(Equity, {}), 22), ElementsAre("#63"));
    EXPECT_EQ(rowsOf(written(CashFlow, {}), 22).size(), 42);
}

TEST_F(FormsWorkbook, TakesThePlaceOfTheFormsDocumentsInThePackage) {
    site.add(ProfitLoss, context.header.key, {{"020", {500}}});
    const EmailPackage package = emailPackage(site.workstation.read(), context, PackageForms::Excel);
    EXPECT_FALSE(package.documents.contains("_Форма_1.doc"));
    const QString path = joinPath(site.root(), "forms.xls");
    writeFile(path, package.documents.at("_Форма_1_4.xls"));
    EXPECT_EQ(rowsInFile(path).value(0), "||Приложение 1");
    EXPECT_EQ(rowsInFile(path, 1, "Форма 2").filter("|020|( 500)|-").size(), 1);
}

}  // namespace
}  // namespace korvint
