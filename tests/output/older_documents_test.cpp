/*
 * Renders the forms for periods of 2007 and 2010 and compares their text, layout and crossed cells
 * with what each edition should print. A test picks a period, stores figures for the chosen
 * organization and opens the document through the workstation; the helpers then read the document
 * opened last. Because of that, a check on cells or outline belongs directly after the call that
 * showed the form. The ministry's form 6 and the e-mail package are covered too, and a variant of
 * the fixture repeats form 6 at an enterprise.
 */
#include <QRegularExpression>

#include "output/documents/forms_before_2012.h"
#include "output/documents/renderers.h"
#include "output/ui/word_transfer.h"
#include "platform/files/paths.h"
#include "support/documents.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr OrgKey chosen = {"7"};
constexpr OrgKey member = {"7", " 1"};

class OlderDocuments : public testing::Test {
protected:
    // A test that chooses no period works in the last one, the fourth quarter of 2010.
    explicit OlderDocuments(Variant variant = Variant::Ministry) : site(variant, {{2007, 4}, {2010, 2}, {2010, 4}}) {
        workstation.header = headerOf(organization(chosen, "Завод"));
        workstation.header.r_kformm = "1130";
        workstation.header.r_fio1 = "Иванов";
        workstation.settings.ministry = {.key = {"1"}, .r_npr = "ОРБЕЛЛ", .r_koypr = "1000", .r_fio1 = "Министр"};
        workstation.settings.ministryFormCode = "2500";
    }

    QStringList shown() const { return documentLines(readFile(site.opened.last())); }
    // Stores the figures first and then reads the cursor, so the form shows them together with
    // what earlier calls stored for the same period.
    QStringList show(Form form, const Figures& figures = {}) {
        site.add(form, chosen, figures);
        const FormCursor cursor = formCursor(workstation.read(), form, chosen);
        vword(workstation, cursor);
        return shown();
    }
    /// The amount cells of the line.
    QString cells(const QString& kstr) const {
        // Finds the row by its second cell, which may carry a star, and returns everything from
        // the third cell on. With no such row the result is an empty string.
        return shown().filter(QRegularExpression(R"(^[^|]*\|\*?)" + kstr + R"(\|)")).value(0).section('|', 2);
    }
    /// The page breaks, the titles and the first line code of each table.
    QString outline() const {
        const QStringList lines = shown();
        // The walk starts at the address line, which the document must have, so that titles in the
        // head above it are left out.
        const qsizetype start = lines.indexOf(QRegularExpression("Адрес.*"));
        QStringList parts;
        for (qsizetype at = start; at < lines.size(); ++at) {
            // A title is a row of one starred cell that doesn't begin with a blank. That keeps out
            // the signatures, whose star is followed by blanks, and starred table rows, which
            // contain a |.
            if (lines[at].contains(QRegularExpression(R"(^(---|\*[^ |][^|]*)$)")))
                parts << lines[at].section(' ', 0, 0);
            // The row of column numbers ends each table heading, so the next row is the first
            // line. Its code may be empty, which gives [].
            if (lines[at].startsWith("1|2|3")) parts << '[' + lines[at + 1].section('|', 1, 1).remove('*') + ']';
        }
        return parts.join(' ');
    }

    TestInstallation site;
    Workstation& workstation = site.workstation;
};

TEST_F(OlderDocuments, FindTheirPlaceholdersInOrder) {
    for (const int god : {2007, 2010}) {
        site.choose({god, 4});
        // The context is made after the period is chosen, because the forms and template names
        // below follow from its edition.
        const DocumentContext context(workstation);
        std::vector documents = {p_pw6(context, {Form::Ministry}), describeSummary(context, {})};
        for (const Form form : mainForms(context.current.edition())) documents.push_back(describeForm(context, {form}));
        for (const DocumentDescription& document : documents) {
            QStringList typed;
            for (const Placeholder& placeholder : document.placeholders) typed << placeholder.name;
            // Compares the order as well as the names: the description must list its placeholders
            // as they follow one another in the template.
            EXPECT_EQ(placeholdersIn(readFile(joinPath(context.uw, document.templateName))), typed);
        }
    }
}

TEST_F(OlderDocuments, HeadTheBalanceSheetAndWriteItsAmountsByEdition) {
    const Figures figures = {{"140", {-1'234, -123'456}}, {"190", {5}}};
    // The period ends on 31 December 2010, yet the 2010 edition heads the form with the next day,
    // 1 January 2011, and keeps 2010.12.31 in the date cell. The 2007 edition names 31 December
    // itself. A zero prints as - in 2010 and as an empty cell in 2007.
    EXPECT_THAT(show(Form::Balance, figures),
                IsSupersetOf<QString>({"Приложение 1", "на 1 ЯНВАРЯ 2011 года", "Дата (год, месяц, число)|2010.12.31",
                                       "Организационно-правовая форма||по ОКОПФ|1130",
                                       "*АКТИВ|Код стр|На начало года|На конец отчетного периода",
                                       "*I. ВНЕОБОРОТНЫЕ АКТИВЫ|*||", "*ИТОГО по разделу I|*190|*5|-"}));
    EXPECT_EQ(cells("140"), "-1 234|- 123 456");
    EXPECT_EQ(outline(), "--- [] --- [] --- [001]");

    site.choose({2007, 4});
    EXPECT_THAT(show(Form::Balance, figures),
                IsSupersetOf<QString>({"на 31 ДЕКАБРЯ 2007 года", "*ИТОГО по разделу I|*190|*5|"}));
}

TEST_F(OlderDocuments, LayOutTheirSections) {
    // The forms are shown without figures, so the outlines come from the lines of the edition
    // alone. Form 5 of the second quarter of 2010 has section 5 only, while that of the fourth has
    // all seven.
    const std::tuple<Period, Form, const char*> cases[] = {
        {{2007, 4}, Form::ProfitLoss, "[010] --- []"},
        {{2007, 4}, Form::Equity, "[001] --- [050]"},
        {{2007, 4}, Form::CashFlow, "[010] --- [150]"},
        {{2010, 4}, Form::ProfitLoss, "[] --- [] *РАСШИФРОВКА [350]"},
        {{2010, 4}, Form::Equity, "[] --- [] --- *СПРАВКИ []"},
        {{2010, 2}, Form::Appendix, "*5. [120]"},
        {{2010, 4},
         Form::Appendix,
         "*1. [010] --- [030] *2. [040] --- *3. [070] *4. [090] --- *5. [120] *6. [160] --- *7. [170] [181]"},
    };
    for (const auto& [period, form, expected] : cases) {
        site.choose(period);
        EXPECT_THAT(show(form), Contains(QString("Приложение %1").arg(formNumber(form))));
        EXPECT_EQ(outline(), expected);
    }
    // Reads the document left by the last case, so that case must stay the form 5 of the fourth
    // quarter of 2010.
    EXPECT_THAT(shown(), Contains("за период с 1 ЯНВАРЯ 2010 года по 31 ДЕКАБРЯ 2010 года"));
}

TEST_F(OlderDocuments, PrintFourAmountsOfForm2OnlyInItsLastTable) {
    EXPECT_THAT(show(Form::ProfitLoss, {{"010", {1, 2, 3, 4}}, {"350", {1, 2, 3, 4}}}),
                Contains("||доход|расход|доход|расход"));
    EXPECT_EQ(cells("010"), "1|2");
    EXPECT_EQ(cells("350"), "1|2|3|4");
}

TEST_F(OlderDocuments, CrossTheZerosOfCellsThatTheFormLacks) {
    struct Case {
        int god;
        Form form;
        std::map<QString, QString> lines;
    };
    // Here x stands for a crossed cell, while - or an empty cell is an ordinary zero, depending on
    // the form and year.
    const Case cases[] = {
        {2007, Form::Equity, {{"003", "|x|x|"}, {"010", "|||"}, {"011", "x|||x"}, {"071", "x|x|x|"}, {"078", "x||x|"}}},
        {2010, Form::Equity, {{"014", "-|-|-|-"}, {"016", "-|x|x|-"}, {"017", "-|9|x|-"}, {"020", "-|-|-|-"}}},
        {2007, Form::CashFlow, {{"020", "-|-|-|-"}, {"030", "-|-|x|x"}, {"040", "-|x|-|x"}, {"110", "-|x|x|-"}}},
        {2010, Form::CashFlow, {{"310", "-|||"}, {"311", "-|x|x|x"}, {"320", "-|||"}}},
        {2007, Form::Appendix, {{"002", "-|x|x|-"}, {"003", "x|x|x|-"}, {"055", "-|-|-|-"}, {"056a", "x|x|x|-"}}},
        {2010, Form::Appendix, {{"031", "x|-|-|x"}, {"040", "-|-|-|-"}, {"041", "x|x|-|x"}, {"055", "x|x|x|-"}}},
        {2010, Form::Appendix, {{"071", "-|-"}, {"184", "-|x|-|x"}, {"185", "x|x|-|x"}}},
    };
    site.add(Form::Equity, chosen, {{"017", {0, 9}}});
    for (const auto& [god, form, lines] : cases) {
        site.choose({god, 4});
        show(form);
        // Some forms print the cross with padding, which has to match exactly. Putting it in here
        // keeps the table above readable.
        QString mark = "x";
        if (god == 2007 && form == Form::Equity) mark = "x       .";
        if (god == 2010 && form == Form::CashFlow) mark = "x      ";
        // Taken by value, since replace changes the expected string in place.
        for (auto [kstr, expected] : lines) {
            EXPECT_EQ(cells(kstr), expected.replace("x", mark)) << god << ", form " << formNumber(form);
        }
    }
}

TEST_F(OlderDocuments, FillForm6WithTheMinistrysRowsUnderAHeaderOfItsOwn) {
    site.add(Form::Ministry, {"1"}, {{"011", {1, 2}}, {"110", {3, 4}}});
    site.add(Form::Ministry, chosen, {{"011", {50}}});
    showMinistryForm6(workstation);
    EXPECT_THAT(shown(),
                IsSupersetOf<QString>({"Приложение 6", "Организация|*ОРБЕЛЛ", "Орган управления||по ОКОГУ|2500",
                                       "Наименование показателей|Код строки|Сумма", "Оплата труда|110|3",
                                       "*       Руководитель" + blanks(52) + "| "}));
    EXPECT_EQ(cells("011"), "1|2|x|-");
    EXPECT_EQ(outline(), "[010] --- *РАСХОДЫ [110]");
    // The ministry's header served for form 6 alone; the next form must carry the chosen
    // organization's name again.
    EXPECT_THAT(show(Form::Balance), Contains("Организация|*Завод"));
}

/// The form of 2012 has other columns: it would put the balances of form 6 under the headings of two years.
TEST_F(OlderDocuments, OfferNoMinistryForm5) {
    site.add(Form::Ministry, {"1"}, {{"011", {1, 2}}});
    for (const int god : {2007, 2010}) {
        site.choose({god, 4});
        EXPECT_THAT(failureOf([&] { showMinistryForm5(workstation); }), HasSubstr("с 2012 года"));
    }
    EXPECT_TRUE(site.opened.isEmpty());
}

struct OlderDocumentsAtEnterprise : OlderDocuments {
    OlderDocumentsAtEnterprise() : OlderDocuments(Variant::Enterprise) {}
};

TEST_F(OlderDocumentsAtEnterprise, LeaveForm6Blank) {
    // Neither the organization's own rows nor those under an empty key may reach the form, which
    // prints zeros and crosses under the organization's own header and signature.
    for (const OrgKey key : {chosen, OrgKey()}) site.add(Form::Ministry, key, {{"011", {50}}});
    showMinistryForm6(workstation);
    EXPECT_THAT(shown(),
                IsSupersetOf<QString>({"Организация|*Завод", "*       Руководитель" + blanks(52) + "|Иванов"}));
    EXPECT_EQ(cells("011"), "-|-|x|-");
}

TEST_F(OlderDocuments, MakeTheEmailPackage) {
    site.choose({2007, 4});
    site.add({organization(member, "Филиал"), organization(chosen, "Завод")});
    site.add(Form::Balance, member, {{"140", {0, -5}}});
    site.add(Form::Balance, chosen, {{"140", {1, 2}}});
    site.add(Form::ProfitLoss, member, {{"010", {3, 4}}});
    // Takes away the later lines of section 45; the package expected below has no form 4.
    workstation.commit([](PeriodChange& change) {
        change.edit(Line::table, [](dbf::Table& table) {
            dbf::deleteRows<Line>(table,
                                  [](const Line& line) { return line.pstr == "45" && line.npp > Code<3>("015"); });
        });
    });

    const EmailPackage package = vword(workstation);
    using testing::Key;
    EXPECT_THAT(package.documents, ElementsAre(Key("_Форма_1.doc"), Key("_Форма_2.doc"), Key("_Форма_3.doc"),
                                               Key("_Форма_5.doc"), Key("Изменение_валюты.doc"), Key("Свод_форм.doc")));
    // Skips two lines and takes fourteen, up to the first row of form 2. The chosen organization
    // comes first with stars, and the amounts keep their stored order and a minus sign: {0, -5}
    // gives an empty cell and -5.
    EXPECT_THAT(documentLines(package.documents.at("Свод_форм.doc")).mid(2, 14),
                ElementsAre("за период с 1 ЯНВАРЯ 2007 года по 31 ДЕКАБРЯ 2007 года", "Организация|*Завод",
                            "Единица измерения|млн.руб.", "", "*Форма 1",
                            "Наименование организации|Код стр|На начало года|На конец отч.периода", "1|2|3|4",
                            "*Завод|*140|*1|*2", "Филиал|140||-5", "---", "*Форма 2",
                            "Наименование организации|Код стр|Графа 3|Графа 4|Графа 5|Графа 6", "1|2|3|4|5|6",
                            "Филиал|010|3|4||"));
}

}  // namespace
}  // namespace korvint
