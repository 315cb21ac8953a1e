/*
 * Checks the Word documents that the view form and its statement windows produce. The installation
 * records each file it is asked to open, and documentOf presses a button and returns the text of
 * the newest one. Every figure in the test data is distinctive, so finding it in the text proves
 * which form was sent.
 */
#include "entry_site.h"
#include "platform/files/paths.h"
#include "support/documents.h"

namespace korvint {
namespace {

using enum Form;

/// Presses the button and reads the document that it showed.
std::string documentOf(const EntrySite& site, User& user, const QString& button) {
    // The count shows whether the button opened anything. Without it, a button that did nothing
    // would return the previous document.
    const qsizetype before = site.opened.size();
    user.presses(button);
    return site.opened.size() == before ? "" : documentLines(readFile(site.opened.back())).join('\n').toStdString();
}

TEST(ViewForm, SendsThePageShownToWordAndKeepsItsHeaderAfterTheMinistrysForm) {
    const std::pair<Period, QString> editions[] = {{{2024, 2}, "Бланк ф.5"}, {{2010, 4}, "Бланк ф.6"}, {{2007, 4}, ""}};
    for (const auto& [period, blank] : editions) {
        // Names the year in a failure message, since the same checks run for three editions.
        SCOPED_TRACE(period.god);
        EntrySite site(period);
        site.add(Balance, site.plant, {{"110", {11'111}}});
        site.add(CashFlow, site.plant, {{"020", {44'444}}});
        site.work(EntryMode::View, "Завод", [&, &blank = blank](User& user) {
            if (!blank.isEmpty()) {
                // The blank carries the ministry's header, so the plant must not appear in it. The
                // plant's УНП 2. in the next document shows that its own header is back.
                EXPECT_THAT(documentOf(site, user, blank), AllOf(HasSubstr("ОРБЕЛЛ"), Not(HasSubstr("Завод"))));
            }
            EXPECT_THAT(documentOf(site, user, "Пересылка в Word"), AllOf(HasSubstr("11 111"), HasSubstr("УНП 2.")));
            EXPECT_THAT(documentOf(site, user.opensPage("Форма 4"), "Пересылка в Word"), HasSubstr("44 444"));
            user.presses("Выход");
        });
    }
}

TEST(ViewForm, SendsEachStatementToWord) {
    EntrySite site;
    site.add(BalanceChange, site.plant, {{"100", {21'000}}});
    site.add(InnovationFund, site.plant, {{"100", {16'000}}});
    site.work(EntryMode::View, "Завод", [&](User& user) {
        // The 7 is typed in view mode and must not stick: the stored 21 000 is sent, and leaving
        // asks no question.
        user.presses("Изменение валюты").types("7\n");
        EXPECT_THAT(documentOf(site, user, "Пересылка в Word"), HasSubstr("21 000"));
        user.presses("Выход").presses("Инновац.фонд");
        EXPECT_THAT(documentOf(site, user, "Пересылка в Word"), HasSubstr("16 000"));
        user.presses("Выход").presses("Выход");
    });
}

TEST(ViewForm, ShowsAnOlderIvsDataSetUnderTheHeadingsOfItsOwnEdition) {
    EntrySite site({2010, 4});
    site.add(CashFlow, site.holding, {{"020", {1, 2, 3, 4'444}}});
    site.workstation.commit([](PeriodChange& change) {
        // Form 4 is the only report table copied, so Бланк ф.6 below finds none.
        for (const TableId id : {Line::table, Organization::table, tableOf(CashFlow)})
            change.ivs().put(id, change.open(id));
    });
    play([&] { vvprivs(site.workstation); },
         [&](User& user) {
             // Графа 6 exists only if the headings follow the 2010 edition, where form 4 has four
             // figures. The fourth one, 4 444, must reach the document as well.
             user.reads("Подписи").types("\n").opensPage("Форма 4").selects("020", "Графа 6");
             EXPECT_THAT(user.currentRow().toStdString(), testing::EndsWith("|020|1|2|3|4 444"));
             EXPECT_THAT(documentOf(site, user, "Пересылка в Word"), HasSubstr("4 444"));
             user.presses("Бланк ф.6").reads("В данных для ИВС нет таблицы").presses("Выход").presses("Выход");
         });
}

}  // namespace
}  // namespace korvint
