/*
 * Builds e-mail packages from a small installation and compares the names and the printed text of
 * their documents. The fixture puts three organizations in one group and a stranger outside it,
 * with the chosen one in the workstation's header. Tests add figures or change the form set, and
 * the helpers then build a new package at each call, so two calls in one test see what changed
 * between them. Printed rows come back as text with | between the cells and --- for a page break.
 */
#include "output/ui/word_transfer.h"
#include "support/documents.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

using testing::_;
using testing::IsSupersetOf;

constexpr OrgKey member = {"5", " 1"};
constexpr OrgKey chosen = {"7"};
constexpr OrgKey sibling = {"8"};
constexpr OrgKey stranger = {"9"};

class EmailDocuments : public testing::Test {
protected:
    explicit EmailDocuments(Period period = {2018, 4}) : site(Variant::Ministry, {period}) {
        std::vector all = {organization(sibling, "Сосед"), organization(chosen, "Головная"),
                           organization(member, "Филиал"), organization(stranger, "Чужая")};
        // The stranger's 120 begins with the group's 12, so matching the group by prefix instead
        // of the whole code would let its rows into the summaries.
        for (Organization& each : all) each.shifr = each.key == stranger ? "120" : "12";
        site.add(all);
        workstation.header = headerOf(all[1]);
        workstation.current.formSet = {10, 8};
    }

    EmailPackage package() const { return emailPackage(workstation.read(), DocumentContext(workstation)); }
    QStringList lines(const QString& name) const { return documentLines(package().documents.at(name)); }
    QString names() const {
        QStringList names;
        // Dropping four characters removes the extension, dot included.
        for (const auto& [name, bytes] : package().documents) names << name.chopped(4);
        return names.join(' ');
    }

    TestInstallation site;
    Workstation& workstation = site.workstation;
};

TEST_F(EmailDocuments, FollowTheFormSetAndTheGroup) {
    site.add(Form::InnovationFund, chosen, {{statementLine, {1}}});
    site.add(Form::InnovationFund, sibling, {{statementLine, {0}}});
    EXPECT_EQ(names(), "_Форма_1 _Форма_2 _Форма_3 _Форма_4 Изменение_валюты Инновационный_фонд Свод_форм");
    EXPECT_EQ(package().r_sum, 3);

    site.add(Form::InnovationFund, member, {{statementLine, {2}}});
    // A first number of 10 gave forms 1 to 4, 6 gives forms 1 to 3, and 3 further down gives forms
    // 1 and 2.
    workstation.current.formSet = {6, 8};
    EXPECT_EQ(names(), "_Форма_1 _Форма_2 _Форма_3 Изменение_валюты Инновационный_фонд Свод_ин_фонда Свод_форм");

    workstation.commit([](PeriodChange& change) {
        change.edit(Organization::table, [](dbf::Table& table) {
            // The replacement also turns the stranger's 120 into 470, so the two codes stay
            // distinct. The header keeps its own copy of the code and has to be changed separately
            // below.
            dbf::updateRows<Organization>(table, [](Organization& row) { row.shifr.replace("12", "47"); });
        });
    });
    workstation.header.r_shifr = "47";
    EXPECT_EQ(names(), "_Форма_1 _Форма_2 _Форма_3 Изменение_валюты Инновационный_фонд Свод_форм");

    workstation.header.r_shifr = "470";
    workstation.current.formSet = {3, 0};
    EXPECT_EQ(names(), "_Форма_1 _Форма_2 Изменение_валюты");
}

TEST_F(EmailDocuments, HoldTheChosenOrganizationsFigures) {
    site.add(Form::ProfitLoss, member, {{"020", {9}}});
    site.add(Form::ProfitLoss, chosen, {{"040", {1'500, 3}}});
    site.add(Form::InnovationFund, chosen, {{statementLine, {1, 2}}});
    EXPECT_THAT(lines("_Форма_2.doc"), Contains("Управленческие расходы|040|( 1 500)|( 3)"));
    EXPECT_THAT(lines("Инновационный_фонд.doc"), Contains("1|2| | | | | | "));
    EXPECT_THAT(lines("Изменение_валюты.doc"), Contains(" | | | | | | | | | | | "));
}

TEST_F(EmailDocuments, ListTheGroupLineByLine) {
    site.add(Form::Balance, sibling, {{"120", {1}}, {"110", {2, 3}}, {"999", {4}}});
    site.add(Form::Balance, chosen, {{"110", {0, -4'000}}, {"120", {0}}});
    site.add(Form::Balance, member, {{"110", {5}}});
    site.add(Form::Balance, stranger, {{"110", {6}}});
    site.add(Form::Equity, member, {{"061", {0, 0, 0, 0, 0, 0, 0, -7}}});
    // Form set 6 has no form 4, so this row must not appear in the summary.
    site.add(Form::CashFlow, member, {{"021", {8}}});
    workstation.current.formSet = {6, 8};

    EXPECT_THAT(lines("Свод_форм.doc").mid(2),
                ElementsAre("за январь-декабрь  2018г.", "Организация|*Головная", "Единица измерения|тыс.руб.(BYN)", "",
                            "*Форма 1", "Наименование организации|Код стр|На 31 ДЕКАБРЯ 2018 г.|На 31 декабря 2017 г.",
                            "1|2|3|4", "*Головная|*110|*( 4 000)|", "Филиал|110||5", "Сосед|110|3|2", "Сосед|120||1",
                            "---", "*Форма 3", _, "1|2|3|4|5|6|7|8|9|10", "Филиал|061||||||||( 7)", "", "",
                            "*       \" 5 \"   августа    2024 г."));
}

TEST_F(EmailDocuments, StartTheSummaryWithTheFirstFormThatHasRows) {
    site.add(Form::ProfitLoss, member, {{"020", {0, 9}}});
    EXPECT_THAT(lines("Свод_форм.doc").mid(4), ElementsAre("Единица измерения|тыс.руб.(BYN)", "---", "*Форма 2", _,
                                                           "1|2|3|4", "Филиал|020||9", "", "", _));
}

TEST_F(EmailDocuments, EndTheFundSummaryWithTheChosenOrganization) {
    site.add(Form::InnovationFund, sibling, {{statementLine, {0, 0, 0, 0, 0, 6}}});
    // The closing row holds the chosen organization's own figures, not a sum: its first cell stays
    // empty although the member has 1 there. The sixth amount has no column, so the sibling gets a
    // row of empty cells and the member's 5 is followed by 7.
    site.add(Form::InnovationFund, chosen, {{statementLine, {0, -123, 0, 0, 0, 0, 7}}});
    site.add(Form::InnovationFund, member, {{statementLine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}});
    const QStringList summary = lines("Свод_ин_фонда.doc");
    EXPECT_THAT(summary, Contains("Единица измерения|Тыс.руб."));
    EXPECT_THAT(summary.mid(summary.indexOf("А|1|2|3|4|5|6|7|8") + 1, 4),
                ElementsAre("Филиал|1|2|3|4|5|7|8|9", "Сосед||||||||", "*ВСЕГО||*- 123||||*7||", ""));
}

/// A damaged form set makes the forms of no form set, but the summary keeps every form.
TEST_F(EmailDocuments, AreMadeWithAWarningFromADamagedFormSet) {
    site.add(Form::Equity, member, {{"061", {1}}});
    site.add(Form::CashFlow, member, {{"021", {2}}});
    workstation.current.formSet = {4, 0};
    workstation.settings.supportPhone = "123-45";
    EmailPackage package;
    // The package is built inside play because a message appears on the way, and the scripted user
    // checks its text, including the phone number from the settings.
    play([&] { package = vword(workstation); },
         [](User& user) { user.reads("проверьте контрольную сумму,позвоните 123-45"); });
    EXPECT_FALSE(package.documents.contains("_Форма_3.doc"));
    EXPECT_THAT(documentLines(package.documents.at("Свод_форм.doc")), IsSupersetOf<QString>({"*Форма 3", "*Форма 4"}));
}

struct EmailDocumentsOf2013 : EmailDocuments {
    EmailDocumentsOf2013() : EmailDocuments({2013, 4}) {}
};

TEST_F(EmailDocumentsOf2013, KeepTheStoredSign) {
    site.add(Form::ProfitLoss, chosen, {{"040", {15}}});
    // The same line in 2018 prints a stored 1500 as ( 1 500); here 15 stays without brackets.
    EXPECT_THAT(lines("_Форма_2.doc"), Contains("Управленческие расходы|040|15|-"));
}

}  // namespace
}  // namespace korvint
