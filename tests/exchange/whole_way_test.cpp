// A report's whole way, from the enterprise's menu to the ministry's shared folder.

#include <QDir>
#include <QEventLoop>

#include "app/menu.h"
#include "platform/files/paths.h"
#include "support/printout.h"
#include "two_sites.h"

namespace korvint {
namespace {

using enum Form;

constexpr auto exportBar = "Выгрузка отчетности организаций";
constexpr auto importBar = "Первичный ввод отчетности организации с электронных носителей";
constexpr auto furtherMembers = "Продолжить ввод входящих?";

/// Runs the script in the dialog that the bar opens for the holding.
void inDialogOf(const QString& bar, TestInstallation& site, const std::function<void(User&)>& script) {
    // The window and the loop live for one call, so each exchange starts from the menu again and
    // can rely only on what the workstation or the files have kept.
    forms::MainWindow window({}, {});
    QEventLoop work;
    menu_(window, site.workstation, [&] { work.quit(); });
    window.show();
    play([&] { work.exec(); },
         [&](User& user) {
             // Both sites have an organization with this name, so the same steps serve export and
             // import.
             script(picks(user.chooses("Отчетность организаций", bar), "Холдинг"));
             // Closing the dialog does not end the loop; without this quit, exec() would not
             // return.
             user.presses("Выход").does([&] { work.quit(); });
         });
}

class WholeWay : public testing::Test, protected TwoSites {
protected:
    explicit WholeWay(Period period = {2024, 2}) : TwoSites(period) {}

    /// Gives every amount of every form a figure of its own; the head has the sum of its members.
    void enterReports(Amount seed) {
        enterprise.workstation.commit([&](PeriodChange& change) {
            for (const Form form : formsAndStatements(change.edition())) {
                // The factors keep the head equal to its members: 3 = 4 + (-1). The negative one
                // also sends figures below zero through every exchange.
                for (const auto& [key, times] : {std::pair{sentHead, 3}, {sentPlant, 4}, {sentShop, -1}}) {
                    ReportRow row{change.period().stamp(), {}, key, "100"};
                    // For seed 3000 the first form gets 9000, 9003 and so on for the head, 12000,
                    // 12004 for the plant and -3000, -3001 for the shop.
                    for (int place = 0; place < 12; ++place) row.amounts[place] = times * (seed + place);
                    change.replaceRows(form, key, {&row, 1});
                }
                // A form uses twelve consecutive values, so a step of 20 keeps the ranges apart:
                // 1000 to 1011, then 1020 to 1031. Figures that land in the wrong form are
                // noticed.
                seed += 20;
            }
        });
    }

    // Both ways out run on the same figures. Tests pass a new seed each time, so data left from an
    // earlier round cannot pass for a fresh arrival.
    void send(Amount seed) {
        enterReports(seed);
        inDialogOf(exportBar, enterprise, [&](User& user) {
            EXPECT_EQ(namesPath(user.presses("Выгрузить на диск"), disk).texts(), "Информация выгружена");
            namesPath(user.presses(exportByMail).answers("Продолжить выгрузку?", "Да"), folder).reads("Успешного");
        });
    }

    void expectArrived(const std::vector<Form>& forms) const {
        for (const Form form : forms) {
            // Each sent key is paired with its local key, as the two sites number the
            // organizations differently.
            for (const auto& [sent, local] : {std::pair{sentHead, head}, {sentPlant, plant}, {sentShop, shop}}) {
                EXPECT_EQ(ministry.stored(form, local), enterprise.stored(form, sent)) << formNumber(form);
            }
        }
    }

    static User& importsMemberByMember(User& user) {
        // The head is picked once, because the dialog was already opened for it. A member is
        // picked in two lists in a row, and the same name works in both because the sites share
        // their names.
        picks(user, "Холдинг");
        for (const char* member : {"Завод", "Цех"}) picks(picks(user.answers(furtherMembers, "Да"), member), member);
        return user.answers(furtherMembers, "Нет");
    }

    const QString disk = enterprise.newFolder("disk");
    const QString additions = ministry.newFolder("shared/1");
};

TEST_F(WholeWay, ExportImportPublicationAndMerge) {
    send(1000);
    inDialogOf(importBar, ministry, [&](User& user) {
        importsMemberByMember(namesPath(user.presses("Ввод с диска"), disk));
        EXPECT_EQ(user.texts(), "Холдинг\nЦех\nИнформация введена\n");
    });
    expectArrived(formsAndStatements(Edition::From2012));

    send(2000);
    inDialogOf(importBar, ministry, [&](User& user) {
        importsMemberByMember(namesPath(user.presses(importFromMail), folder).answers("Посмотрите файлы!", "Да"));
        EXPECT_EQ(user.rows().size(), 5 * 3 + 1);  // the members' balance-total change is not listed
        // Agreeing to publish and then leaving without marking an organization must not produce
        // the message that data was published.
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Да").presses("Выход");
        EXPECT_THAT(user.texts(), Not(HasSubstr("выложена")));
    });
    expectArrived(formsAndStatements(Edition::From2012));

    send(3000);
    inDialogOf(importBar, ministry, [&](User& user) {
        // Enter alone accepts the path, which is still known from the mail import before, although
        // the dialog has been opened anew.
        user.presses(importByNumbers).types("\n").answers("Посмотрите файлы!", "Да");
        // The numbers are typed in the order of the local rows: 1 for the head 70, 2 for 70/1 and
        // 3 for 70/2.
        user.types("1\n2\n3").presses(chooseNumbers).hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");

        // The same archive again brings no changes, and the numbers need not be typed a second
        // time because the first run kept them.
        user.presses(importByNumbers).types("\n").answers("Посмотрите файлы!", "Да");
        EXPECT_THAT(user.presses(chooseNumbers).reads("Нет изменений!").rows(), IsEmpty());
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Да").marks("Холдинг").presses("Выбрать");
        readPrintout(user.reads("Выбрано    1").reads("Не найдены данные для сверки"));
        namesPath(user.answers("Выкладывать?", "Да"), additions);
        // The three members are the plant, the shop and the stranger: publication goes by the
        // head, not by what was imported.
        EXPECT_THAT(user.presses("Добавить").texts(), HasSubstr("1 предпр.(+   3 входящ.)"));
        EXPECT_THAT(user.presses("Вернуться в меню").texts(), HasSubstr("Информация введена\nИнформация выложена"));
    });
    expectArrived({Balance, ProfitLoss, Equity, CashFlow, InnovationFund});

    constexpr auto balances =
        "import dbfread, sys\nfor row in dbfread.DBF(sys.argv[1]): print(*list(row.values())[3:])";
    // The figures follow from seed 3000: 3 × 3000 and 3 × 3001 for the head, 4 × 3000 and 4 × 3001
    // for the plant, and the negated values for the shop.
    EXPECT_EQ(runPython(balances, {ministry.root() + "/shared/f0250101.dbf"}),
              "70  100 9000 9003\n70  1 100 12000 12004\n70  2 100 -3000 -3001\n");
    EXPECT_THAT(filesIn(additions), IsEmpty());
    EXPECT_THAT(filesIn(folder), ElementsAre("f24215.zip"));
}

TEST_F(WholeWay, EachExchangeLeavesInTheFolderThatTheUserNamedOnlyWhatItWrote) {
    send(1000);
    QStringList set;
    // The expected names come from the exchange set itself, so the test follows along if the set
    // gains or loses a table.
    for (const auto& [name, table] : exchangeSet(enterprise.workstation.read(), "15")) set << name;
    set.sort();
    EXPECT_EQ(listing(disk), set);
    EXPECT_EQ(listing(folder), QStringList{"f24215.zip"});

    inDialogOf(importBar, ministry, [&](User& user) {
        importsMemberByMember(namesPath(user.presses("Ввод с диска"), disk));
        importsMemberByMember(namesPath(user.presses(importFromMail), folder).answers("Посмотрите файлы!", "Да"));
        user.hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
        EXPECT_EQ(user.texts(), "Холдинг\nЦех\nИнформация введена\n");
    });
    expectArrived(formsAndStatements(Edition::From2012));
    // Importing must neither delete the sent files nor leave unpacked ones beside them, so both
    // listings have to equal those taken before.
    EXPECT_EQ(listing(disk), set);
    EXPECT_EQ(listing(folder), QStringList{"f24215.zip"});
}

struct WholeWayBefore2012 : WholeWay, testing::WithParamInterface<int> {
    // GetParam() reads static data of GoogleTest, so it can be used here although the parameter
    // base is constructed after WholeWay.
    WholeWayBefore2012() : WholeWay({GetParam(), 4}) {}
};

TEST_P(WholeWayBefore2012, Form5TravelsOnDiskAndOutlastsAnArchive) {
    send(1000);
    inDialogOf(importBar, ministry,
               [&](User& user) { importsMemberByMember(namesPath(user.presses("Ввод с диска"), disk)); });
    expectArrived({Balance, ProfitLoss, Equity, CashFlow, Appendix, BalanceChange});
    // Kept from the first round, with seed 1000. The second round sends other figures, so an
    // import that touched form 5 would show as a difference.
    const Figures appendix = ministry.stored(Appendix, plant);

    send(2000);
    inDialogOf(importBar, ministry, [&](User& user) {
        // The path has to be typed here, as no earlier mail import has left one. The user is told
        // that form 5 stays as it is.
        namesPath(user.presses(importByNumbers), folder).answers("Посмотрите файлы!", "Да").reads("форма 5 останется");
        user.types("1\n2\n3").presses(chooseNumbers).hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
    });
    expectArrived({Balance, ProfitLoss, Equity, CashFlow});
    EXPECT_EQ(ministry.stored(Appendix, plant), appendix);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WholeWayBefore2012, testing::Values(2007, 2010));

}  // namespace
}  // namespace korvint
