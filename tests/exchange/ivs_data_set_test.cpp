/*
 * Builds the IVS data set in a test installation, checks which rows, totals, fields and files come
 * out, and then drives the related dialogs with a scripted user. Most tests fill the fixture's
 * site with organizations and form rows, commit buildIvsDataSet, and read the result back through
 * the workstation or through outside tools. Input has to be added before build(), as the set is
 * derived when that commit runs. The site holds a 2011 and a 2024 period, because one check needs
 * the older layout of a table.
 */
#include "exchange/ivs_data_set.h"

#include "entry/ui/entry_chooser.h"
#include "exchange/ui/ivs_data_set.h"
#include "platform/files/paths.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

using enum Form;

Organization coded(OrgKey key, Code<2> kotr, Code<2> kypr, Code<2> kfos) {
    Organization row = organization(key, "Завод");
    row.kotr = kotr;
    row.kypr = kypr;
    row.kfos = kfos;
    return row;
}

class IvsDataSet : public testing::Test {
protected:
    void build() { site.workstation.commit(buildIvsDataSet); }
    PeriodTables ivs() const { return site.workstation.read().ivs(); }

    /// "nopr/noprv prin kstr first-amount"
    QStringList rowsOf(Form form) const {
        QStringList rows;
        for (const auto& [stamp, prin, key, kstr, amounts] : ivs().report(form).rows()) {
            // The stamp is checked here and left out of the text, so the expected lists stay the
            // same for whichever period is current.
            EXPECT_EQ(stamp, site.workstation.current.period.stamp());
            // simplified() closes the gap that a blank prin leaves, so an organization's row reads
            // "50/ 110 1" and a total reads "1/ s 110 1101".
            rows << QString("%1/%2 %3 %4 %5")
                        .arg(key.nopr.text(), key.noprv.text().trimmed(), prin.text(), kstr.text())
                        .arg(amounts[0])
                        .simplified();
        }
        return rows;
    }

    // Takes the names from the file's own header through dbfread, so a mistake in the program's
    // table code cannot hide itself.
    QString fieldsOf(TableId id) const {
        return runPython("import dbfread, sys; print(*dbfread.DBF(sys.argv[1], load=True).field_names)",
                         {ivs().pathOf(id)})
            .trimmed()
            .toLower();
    }

    TestInstallation site{Variant::Ministry, {{2011, 4}, {2024, 2}}};
};

TEST_F(IvsDataSet, EachOrganizationAddsToItsTotals) {
    std::vector rows = {coded({"50"}, "00", "01", "00"), coded({"50", " 1"}, "02", "01", "10"),
                        coded({"60"}, "02", "03", "30"), coded({"70"}, "77", "77", "40"),
                        coded({"80"}, "02", "01", "10")};
    rows[2].probed = 10;
    rows[3].prs = true;
    rows[4].pryb = true;
    site.add(rows);
    // The amounts run 1, 10, 100, 1000, 10000, so the digits of a total show who was added. Total
    // 1 is 1101, which is 50, 60 and 70; the member 50/1 and the pryb row 80 are not in it.
    for (Amount amount = 1; const Organization& row : rows)
        site.add(Balance, row.key, {{"110", {std::exchange(amount, amount * 10)}}});
    // Key 90 has figures but no organization row, and its 5 must turn up in no sum.
    site.add(Balance, {"90"}, {{"110", {5}}});
    // One more row for code 02 must not count its organizations again: total 2021 stays 10 + 100 =
    // 110.
    site.add<CodeName>({{"02", "Вид деятельности, внесенный дважды"}}, TableId::f0250106);
    build();

    // Organizations 60, 70 and 80 have no rows of their own here, yet 60 and 70 still count: total
    // 12 is 100 + 1000.
    EXPECT_THAT(rowsOf(Balance), ElementsAre("50/ 110 1", "50/1 110 10", "1/ s 110 1101", "11/ s 110 10",
                                             "12/ s 110 1100", "2021/ s 110 110", "3011/ s 110 1", "3031/ s 110 100"));
    QStringList listed;
    for (const Organization& row : ivs().organizations()) listed << row.noysl;
    // Totals without any figures, such as 2011, are still listed as organizations.
    EXPECT_EQ(listed.join(' '), "1. 11. 12. 2011. 2021. 2031. 2041. 2051. 2061. 3011. 3021. 3031. 3041. 50. 50.1");
}

TEST_F(IvsDataSet, OnlyFormTwoAndTheTotalsKeepZeroRows) {
    site.add({organization({"50"}, "Завод")});
    for (const Form form : {ProfitLoss, CashFlow})
        site.add(form, {"50"}, {{"010", {}}, {"020", {2}}, {"020", {3}}, {{}, {9}}});
    build();
    EXPECT_THAT(rowsOf(ProfitLoss), ElementsAre("50/ 010 0", "50/ 020 5", "1/ s 010 0", "1/ s 020 5"));
    EXPECT_THAT(rowsOf(CashFlow), ElementsAre("50/ 020 5", "1/ s 010 0", "1/ s 020 5"));
}

TEST_F(IvsDataSet, HoldsExactlyItsSixTablesInTheirOwnLayouts) {
    Organization row = organization({"50"}, "Завод");
    row.noysl = "1.23.456.789";
    site.add({row});
    site.add<CodeName>({{"99", QString("я").repeated(100)}}, TableId::f0250107);
    // A leftover file must not survive the build; with it the count below would be 13 instead of
    // 12.
    writeFile(site.newFolder("korv/dbf/B242/ivs") + "OLD.DBF", "old");
    build();

    EXPECT_EQ(filesIn(ivs().folder()).size(), 12);
    EXPECT_EQ(fieldsOf(Line::table), "god kv pstr npp kstr vych pri nstr strr strp strb");
    EXPECT_EQ(fieldsOf(Organization::table),
              "god kv prin nopr noprv noysl kpr pred kotr kypr kfos kobl npr tel fio prs prk prvh");
    // A longer noysl is cut to seven characters and does not stop the build. This row comes last
    // because the totals sort ahead of 50.
    EXPECT_EQ(ivs().organizations().back().noysl, "1.23.45");
    EXPECT_EQ(
        runTool("index_dump", {"--type=char", joinPath(ivs().folder(), "f0250105.cdx"), "TAG2"}).simplified().left(9),
        "1 2 11 3 ");
    EXPECT_THAT(ivs().lines(Ministry), IsEmpty());
    EXPECT_EQ(ivs().lines(Equity).size(), site.workstation.read().lines(Equity).size());

    site.choose({2011, 4});
    build();
    EXPECT_EQ(fieldsOf(TableId::f0250102), "god kv prin nopr noprv kstr sum1 sum2 sum3 sum4");
}

TEST_F(IvsDataSet, ABuildThatFailsLeavesTheEarlierSet) {
    site.add({organization({"50"}, "Завод"), organization({"60"}, "Другой")});
    build();
    // Each figure can be stored alone, but their total, 1'999'999'999'998, needs one digit more.
    // The build therefore fails on valid input, with a finished set already in place.
    for (const OrgKey key : {OrgKey{"50"}, OrgKey{"60"}}) site.add(CashFlow, key, {{"020", {999'999'999'999}}});
    const auto before = filesUnder(site.root());
    EXPECT_THAT(failureOf([&] { build(); }), HasSubstr("f0250113"));
    EXPECT_EQ(filesUnder(site.root()), before);
}

TEST_F(IvsDataSet, ShowsItsFindingsFirstAndIsReadByTheChooser) {
    std::vector rows = {coded({"50"}, "00", "00", "10"), organization({"60"}, "Ликвидком"),
                        organization({"70"}, "Убывший")};
    rows[0].nprf = "Холдинг (СВОД)";
    rows[1].shifr = rows[2].shifr = "6н";
    // 70 shares its shifr with 60 but may appear in the first list only, so a pryb row has to be
    // kept out of the later ones.
    rows[2].pryb = true;
    site.add(rows);
    site.add(Balance, {"50"}, {{"110", {3, 4}}});
    const auto run = [&](const QString& answer, const QString& message) {
        play([&] { viklad_ivs(site.workstation); },
             [&](User& user) {
                 for (const auto& [title, row] : {std::pair{"убытия .T.", "70.|.T.|Убывший"},
                                                  {"некомерческих", "60.|.F.|Ликвидком"},
                                                  {"Ликвидационные", "60.|1|Ликвидком"},
                                                  {"probed # 0", "50.|1|Завод"},
                                                  {"kfos # 00", "50.|1|Завод|00|10"},
                                                  {"kypr = 00", "50.|1|Завод|00|00|10"}}) {
                     EXPECT_THAT(user.sees(title).rows(), ElementsAre(row));
                     user.presses("Выход");
                 }
                 user.answers("Будете устранять неточности?", answer).reads(message);
             });
    };
    // This run comes first because only now, with no set built yet, can the test show that "Да"
    // stops before building.
    run("Да", "Устраните неточности");
    EXPECT_FALSE(ivs().has(Organization::table));
    run("Нет", "Данные для ИВС сформированы");

    play([&] { vvprivs(site.workstation); },
         [](User& user) {
             // The amounts went in as 3 and 4; the table shows the second before the first.
             EXPECT_THAT(user.reads("Подписи").selects("(унитарные)").types("\n").rows(),
                         Contains("Основные средства|110|4|3"));
             user.presses("Выход").presses("Выход");
         });
}

TEST(IvsDataSetAtAnEnterprise, IsNotBuilt) {
    const TestInstallation site(Variant::Enterprise);
    play([&] { viklad_ivs(site.workstation); }, [](User& user) { EXPECT_FALSE(user.hasWindow()); });
    EXPECT_FALSE(site.workstation.read().ivs().has(Line::table));
}

}  // namespace
}  // namespace korvint
