// An annual report's whole life, from two new installations to the next period, with nothing but the user's hands.

#include "exchange/two_sites.h"
#include "platform/files/paths.h"
#include "program.h"
#include "support/documents.h"
#include "support/printout.h"
#include "support/workbooks.h"

namespace korvint {
namespace {

using enum Form;

constexpr auto reports = "Отчетность организаций";
constexpr auto views = "Просмотр и печать";
constexpr auto service = "Сервис";
constexpr auto linkCheck = "Контроль остатков, ув.";
constexpr auto noLastYear = "Не найдены данные для сверки";

/// What is typed for an organization. A line of the balance sheet has its amounts at the reporting date and at the end
/// of last year.
struct Typed {
    const char* name;
    const char* fixedAssets;
    const char* stocks;
    const char* capital;
    const char* revenue;
};

// Assets equal capital in both columns, 1200 + 305 = 1505 and 1000 + 255 = 1255, so the check has
// nothing to find.
constexpr Typed plant{"Завод", "1200\n1000", "305\n255", "1505\n1255", "9000"};
/// Its capital is mistyped: 551 for 501.
constexpr Typed shop{"Цех", "421\n401", "80\n70", "551\n471", "700"};

// Selects the line by its code, steps right to the first amount and types. Each newline is an
// Enter that ends one amount, so a string with two amounts fills two columns in turn, and the
// newline added here ends the last one.
User& typesLine(User& user, const QString& line, const QString& amounts) {
    return user.selects(line, "Код").hits(Qt::Key_Right).types(amounts + '\n');
}

// Works through the lines in the order given, so a subtotal has to come before the total that
// includes it: 190 and 290 before 300, 490 before 700.
User& totals(User& user, const QStringList& lines) {
    for (const QString& line : lines) user.selects(line).presses("Итог по строке");
    return user;
}

User& typesReport(User& user, const Typed& report) {
    typesLine(user.opensPage("Форма 2"), "010", report.revenue).opensPage("Форма 1");
    typesLine(user, "110", report.fixedAssets);
    typesLine(user, "211", report.stocks);
    typesLine(user, "410", report.capital);
    return totals(user, {"190", "210", "290", "300", "490", "700"});
}

/// What the printout of a check says against the balance sheet itself.
QStringList balanceFindings(User& user) {
    // Other findings are dropped, so an empty list says only that the balance sheet agrees with
    // itself.
    return readPrintout(user).filter("Ф.1 гр.");
}

// Answers two prompts, the first for the sources and the second for the target. The expected count
// is fixed at 2, so exactly two sources have to be given.
User& consolidates(User& user, const QStringList& sources, const QString& target) {
    user.chooses(reports, "Формирование сводной отчетности").reads("для включения в свод");
    for (const QString& source : sources) user.marks(source);
    user.presses("Выбрать").reads("Выбрано    2").reads("для записи сводной отчетности");
    return user.marks(target).presses("Выбрать").reads("Сводная отчетность сформирована");
}

// Needs the list of organizations in front and leaves the report open above it, so the way back to
// the menu is two exits.
User& opensReport(User& user, const QString& name) {
    return user.selects(name).presses("Показать данные");
}

// Two installations and the steps of their users. Each step starts from the main menu and returns
// to it, and works on what the steps before it have stored, so their order in the test matters.
class Quarter : public testing::Test {
protected:
    void enterpriseAddsOrganizations(User& user) {
        user.chooses("Справочники", "Справочник организаций");
        for (int number = 1; const char* name : {"Холдинг", plant.name, shop.name}) {
            user.presses("Добавить").fills("№ организации", QString::number(number));
            // The number goes up only in its second use, so both fields of one organization agree,
            // as 2 and 1.5.2 for the plant.
            user.fills("№ условный", QString("1.5.%1").arg(number++)).fills("Наименование", name);
            user.fills("Шифр(цифры  присвоенного условного номера без точек)", "15").presses("Сохранить");
        }
        EXPECT_THAT(user.rows(), ElementsAre("1.5.1  Холдинг", "1.5.2  Завод", "1.5.3  Цех"));
        user.presses("Выход");
    }

    void enterpriseTypesTotalsAndChecks(User& user) {
        typesReport(opensReport(user.chooses(reports, "Ввод отчетности организации"), plant.name), plant);
        EXPECT_THAT(user.selects("300").currentRow().toStdString(), HasSubstr("|300|1 505|1 255"));
        EXPECT_THAT(balanceFindings(user.presses(linkCheck)), IsEmpty());
        user.presses("Сохранить").presses("Выход");

        typesReport(opensReport(user, shop.name), shop);
        // Assets are 421 + 80 = 501 against a capital of 551, hence -50. Last year's column
        // agrees, 401 + 70 = 471, so column 3 is the only one reported.
        EXPECT_THAT(balanceFindings(user.presses(linkCheck)),
                    ElementsAre("Ф.1 гр.3: актив баланса (стр.300) не равен пассиву (стр.700)|501|551|-50"));
        totals(typesLine(user, "410", "501"), {"490", "700"});
        EXPECT_THAT(balanceFindings(user.presses(linkCheck)), IsEmpty());
        // Unlike the plant's report, this one is not saved by its button; the answer to the
        // question on leaving stores the correction.
        user.presses("Выход").answers("Вы желаете сохранить изменения?", "Да").presses("Выход");
        consolidates(user, {plant.name, shop.name}, "Холдинг");
    }

    void enterprisePrintsAndExports(User& user) {
        opensReport(user.chooses(views, "Отчетность организации"), "Холдинг").presses("Пересылка в Word");
        user.presses("Выход").presses("Выход");
        picks(user.chooses(reports, "Выгрузка отчетности организаций"), "Холдинг").presses(exportByMail);
        // The holding and its two members were all given the cipher 15, hence three organizations
        // though one was picked.
        namesPath(user.answers("3 орган. c шифром 15", "Да"), post).reads("Успешного согласования").presses("Выход");
    }

    void ministryAddsOrganizations(User& user) {
        // A row holds its fields in the order of the labels below, six of each. They are paired by
        // index, so the two have to be changed together.
        const std::array<QStringList, 5> rows = {{
            {"70", "", "1.5.", "Холдинг (свод.)", "15", "00"},
            {"70", "1", "1.5.1", plant.name, "15", "10"},
            {"70", "2", "1.5.2", shop.name, "15", "10"},
            {"80", "", "1.6.", "Институт", "16", "30"},
            {"90", "", "9.", "Отрасль", "9", "00"},
        }};
        const QStringList labels = {"№ организации",
                                    "№ входящей организации",
                                    "№ условный",
                                    "Наименование",
                                    "Шифр(цифры  присвоенного Орбеллом условного номера без точек)",
                                    "Форма собствен."};
        user.chooses("Справочники", "Справочник организаций");
        for (const QStringList& row : rows) {
            user.presses("Добавить");
            for (int field = 0; field < labels.size(); ++field) user.fills(labels[field], row[field]);
            if (row == rows.front()) user.presses("Признак ввода");  // the later ones are copies
            if (row == rows.back()) user.presses("Признак убытия");  // keeps this total out of those for the IVS
            user.presses("Сохранить");
        }
        user.presses("Выход");
    }

    void ministryImportsAndChecks(User& user) {
        picks(user.chooses(reports, "Первичный ввод отчетности организации с электронных носителей"), "Холдинг");
        namesPath(user.presses(importByNumbers), post).answers("Посмотрите файлы!", "Да");
        user.types("1\n2\n3").presses(chooseNumbers).hits(Qt::Key_Escape).answers("Выкладывать данные?", "Нет");
        EXPECT_THAT(user.texts(), HasSubstr("Информация введена"));
        user.presses("Выход");

        opensReport(user.chooses(reports, "Ввод отчетности организации"), "Холдинг");
        // 1505 + 501 = 2006 and 1255 + 471 = 1726, so it was the corrected capital that arrived,
        // not 551.
        EXPECT_THAT(user.selects("700").currentRow().toStdString(), HasSubstr("|700|2 006|1 726"));
        EXPECT_THAT(balanceFindings(user.presses(linkCheck).reads(noLastYear)), IsEmpty());
        user.presses("Отклонения свода").reads("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ").presses("Выход");
        typesReport(opensReport(user, "Институт"), {"Институт", "30\n20", "3\n2", "33\n22", "50"});
        user.presses("Сохранить").presses("Выход").presses("Выход");
        user.chooses(service, "Контроль итогов по сводам").reads("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ");
    }

    void ministrySelects(User& user) {
        user.chooses(views, "Выборка").reads("Выберите организации").marks(plant.name).marks("Отрасль");
        user.presses("Выбрать").reads("Выбрано    2").reads("Выберите строки");
        user.marks("110Основные средства").marks("010Выручка").presses("Выбрать");
    }

    void ministryPublishes(User& user) {
        user.chooses(service, "Выкладывание на Z:(эл.почта) с контролем увязок").marks("Холдинг").presses("Выбрать");
        EXPECT_THAT(balanceFindings(user.reads("Выбрано    1").reads(noLastYear)), IsEmpty());
        namesPath(user.answers("Выкладывать?", "Да"), additions);
        EXPECT_EQ(user.presses("Добавить").texts(), "Информация добавлена по   1 предпр.(+   2 входящ.)");
        user.presses("Вернуться в меню");
    }

    void ministryWritesIvsDataSet(User& user) {
        EXPECT_THAT(user.chooses(service, "Формирование файлов для ИВС").rows(), ElementsAre("9.|.T.|Отрасль"));
        user.presses("Выход").answers("Будете устранять неточности?", "Нет").reads("Данные для ИВС сформированы");
    }

    /// Builds the next period and returns the lines of the organization's balance sheet that show an amount.
    static QStringList carriedBalances(TestInstallation& site, const QString& name) {
        QStringList lines;
        start(site, [&](User& user) {
            logIn(user).presses("Новый период").answers("перейти на новый отчетный период?", "Да");
            user.reads("Период добавлен").selects("2024    январь-март").presses("Выбрать");
            for (const QString& row : opensReport(user.chooses(views, "Отчетность организации"), name).rows()) {
                // A row ending in two bars has neither amount and is dropped. The cut takes off
                // the name, so "Основные средства|110||421" becomes "110||421".
                if (!row.endsWith("||")) lines << row.section('|', 1);
            }
            quit(user.presses("Выход").presses("Выход"));
        });
        return lines;
    }

    /// "nopr/noprv at-the-date last-year" of the balance total in the folder's form 1, as another program reads it.
    static QStringList balanceTotalsIn(const QString& folder) {
        constexpr auto script = R"(
import dbfread, sys
for r in dbfread.DBF(sys.argv[1]):
    if r['KSTR'] == '300': print(r['NOPR'] + '/' + r['NOPRV'].strip(), r['SUMK'], r['SUMN'])
)";
        return runPython(script, {joinPath(folder, "f0250101.dbf")}).split('\n', Qt::SkipEmptyParts);
    }

    TestInstallation enterprise{Variant::Enterprise, {{2023, 4}}};
    TestInstallation ministry{Variant::Ministry, {{2023, 4}}};
    // Both folders are made by the installations above; members are built in the order of
    // declaration, so these have to stay below them.
    const QString post = enterprise.newFolder("post");
    const QString additions = ministry.newFolder("shared/1");
};

TEST_F(Quarter, FromNewInstallationsToTheNextPeriod) {
    start(enterprise, [&](User& user) {
        enterpriseAddsOrganizations(logIn(user).types("\n"));
        enterpriseTypesTotalsAndChecks(user);
        enterprisePrintsAndExports(user);
        quit(user);
    });
    // Fatal, since the next check reads element 0. The amounts in it are 1200 + 421 = 1621 and
    // 1000 + 401 = 1401.
    ASSERT_EQ(enterprise.opened.size(), 1);
    EXPECT_THAT(documentLines(readFile(enterprise.opened[0])),
                AllOf(Contains("Основные средства|110|1 621|1 401"), Contains("*БАЛАНС|*300|*2 006|*1 726")));
    ASSERT_THAT(filesIn(post), ElementsAre("f23415.zip"));

    switchToFullMenu(ministry);
    start(ministry, [&](User& user) {
        ministryAddsOrganizations(logIn(user).types("\n"));
        ministryImportsAndChecks(user);
        consolidates(user, {"Холдинг", "Институт"}, "Отрасль");
        ministrySelects(user);
        ministryPublishes(user);
        ministryWritesIvsDataSet(user);
        quit(user);
    });
    // The shop is organization 3 at the enterprise and 70/2 at the ministry, so each side is asked
    // with a key of its own.
    EXPECT_EQ(ministry.stored(Balance, TwoSites::shop), enterprise.stored(Balance, TwoSites::sentShop));
    ASSERT_EQ(ministry.opened.size(), 1);
    const QString revenue = "Ф.2|010.Выручка от реализации продукции, товаров, работ, услуг";
    // The sector takes in the institute and, through the holding, the plant and the shop: 1200 +
    // 421 + 30 = 1651, 1000 + 401 + 20 = 1421 and 9000 + 700 + 50 = 9750.
    EXPECT_THAT(rowsInFile(ministry.opened[0], 5),
                ElementsAre("*1.5.1 Завод", "Ф.1|110.Основные средства|#1200|#1000", revenue + "|#9000", "*9. Отрасль",
                            "Ф.1|110.Основные средства|#1651|#1421", revenue + "|#9750"));
    EXPECT_THAT(balanceTotalsIn(ministry.root() + "/shared"),
                ElementsAre("70/ 2006 1726", "70/1 1505 1255", "70/2 501 471"));
    // The rows 1/, 11/ and 12/ are totals: 2006 + 33 = 2039, then the holding and the institute by
    // themselves. The sector, number 90, is absent because of the mark it was given.
    EXPECT_THAT(balanceTotalsIn(ministry.root() + "/korv/dbf/B234/ivs"),
                ElementsAre("70/ 2006 1726", "70/1 1505 1255", "70/2 501 471", "80/ 33 22", "1/ 2039 1748",
                            "11/ 2006 1726", "12/ 33 22"));

    // Building a period changes the installation, so it comes after the other checks. The amounts
    // at the old reporting date move to last year's column and the new column starts empty: for
    // the shop 421 + 80 = 501.
    EXPECT_THAT(carriedBalances(enterprise, shop.name),
                ElementsAre("110||421", "190||421", "210||80", "211||80", "290||80", "300||501", "410||501", "490||501",
                            "700||501"));
    EXPECT_THAT(carriedBalances(ministry, "Отрасль"),
                ElementsAre("110||1 651", "190||1 651", "210||388", "211||388", "290||388", "300||2 039", "410||2 039",
                            "490||2 039", "700||2 039"));
}

}  // namespace
}  // namespace korvint
