// Every bar of the full menu on bad ground. --gtest_random_seed=N deals the damage out differently.

#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtEndian>

#include <filesystem>

#include "exchange/exchange_set.h"
#include "exchange/ivs_data_set.h"
#include "exchange/set_files.h"
#include "model/layouts.h"
#include "platform/files/folder_lock.h"
#include "platform/files/paths.h"
#include "platform/word/rtf_reader.h"
#include "program.h"
#include "wanderer.h"

namespace korvint {
namespace {

// The order of the values matters: `nameOf` uses them as indexes into its array of names.
enum class Ground {
    Empty,       ///< the starter tables alone
    Unreported,  ///< organizations without a figure
    Damaged,     ///< reports, and another table spoilt for each bar
};

/// The bars are dealt out to this many tests, which run side by side.
constexpr int shares = 3;

struct Bar {
    QString pad;
    QString prompt;
    bool isEnabled;
};

// Collects the bars as plain values during one run of the program, so that the list can be used
// after `quit`. Pads without a menu are left out.
std::vector<Bar> barsOf(TestInstallation& site) {
    std::vector<Bar> bars;
    start(site, [&](User& user) {
        for (const QAction* pad : menuOf(logIn(user).types("\n").window()).actions()) {
            if (!pad->menu()) continue;
            for (const QAction* bar : pad->menu()->actions())
                bars.push_back({pad->text(), bar->text(), bar->isEnabled()});
        }
        quit(user);
    });
    return bars;
}

void copyFolder(const QString& from, const QString& to) {
    // The target is removed first: files that a bar created there must not survive, and `copy`
    // without an overwrite option fails on files that exist.
    QDir(to).removeRecursively();
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
}

/// Leaves the header sound.
QByteArray withScribbledRecords(QByteArray table) {
    // A DBF header keeps its own length as a 16-bit little-endian number at offset 8. With a
    // length of 97 the first byte hit is at 99 and becomes 253, the low byte of 99 * 31 = 3069.
    // The first record's deletion flag and the file's last byte stay as they were.
    const qsizetype headerLength = qFromLittleEndian<quint16>(table.constData() + 8);
    for (qsizetype at = headerLength + 2; at < table.size() - 1; at += 7) table[at] = static_cast<char>(at * 31);
    return table;
}

using Case = std::tuple<Variant, int, Ground, int>;

// Tries a share of the menu's bars for one variant, year and ground. The constructor prepares the
// data once and keeps a copy of both folders beside them; the test restores these before each bar
// it tries, so what one bar changes or `damage` spoils does not reach the next.
class EveryBar : public testing::TestWithParam<Case> {
protected:
    EveryBar() {
        switchToFullMenu(site);
        if (ground != Ground::Empty) fill();
        copyFolder(data, data + ".kept");
        copyFolder(shared, shared + ".kept");
    }

    void fill() {
        std::vector rows = {organization({"1"}, "Холдинг (свод.)"), organization({"1", " 1"}, "Цех"),
                            organization({"2"}, "Завод")};
        rows[0].prin = "s";
        for (Organization& row : rows) row.shifr = "1";
        // `period` comes last and so is still the chosen one when the exchange set is made below.
        for (const Period each : {period.lastAnnual(), period}) {
            site.choose(each);
            site.add(rows);
            if (ground == Ground::Damaged) addReports(rows);
        }
        if (variant == Variant::Ministry) site.workstation.commit(buildIvsDataSet);
        ExchangeSet set = exchangeSet(site.workstation.read(), "1");
        writeSet(std::move(set), post, site.files);
        // `-j` stores the files without their folder names, so the same set is on offer both as a
        // folder and as a flat archive.
        runTool("zip", {"-qrj", archive, post});
    }

    void addReports(const std::vector<Organization>& rows) {
        for (const Form form : formsAndStatements(site.workstation.current.edition())) {
            const std::vector lines = site.workstation.read().lines(form);
            // Takes the first line with a code, or `statementLine` when the form has none, so each
            // form gets figures for each organization.
            const auto first = std::ranges::find_if(lines, [](const Line& line) { return !line.kstr.isBlank(); });
            const LineCode kstr = first == lines.end() ? statementLine : first->kstr;
            for (const Organization& row : rows) site.add(form, row.key, {{kstr, {5, 6}}});
        }
        site.add<Mismatch>({{{}, {"1"}, "0", 14}, {{}, {"1"}, "1", 1}});
    }

    /// Spoils one table in one way, both chosen by the number, and says what it did.
    QString damage(std::size_t number) const {
        const std::vector tables = tablesOf(period.edition(), variant);
        // The remainder picks the table, the quotient the way. With 10 tables, number 23 spoils
        // table 3 in way 2, the scribble; after 40 numbers the pairs repeat.
        const QString path = joinPath(joinPath(data, period.directoryName()), fileName(tables[number % tables.size()]));
        if (!fileExists(path)) return path + " was never there";
        const QByteArray bytes = readFile(path);
        switch (number / tables.size() % 4) {
            case 0: writeFile(path, bytes.chopped(5)); return path + " is cut short";
            case 1: writeFile(path, QByteArray(bytes.size(), 'x')); return path + " is overwritten";
            case 2: writeFile(path, withScribbledRecords(bytes)); return path + " is scribbled on";
            default: QFile::remove(path); return path + " is lost";
        }
    }

    /// No window may keep the data locked, and a message speaks Russian and not of a fault of the program,
    /// nor of damage where there is none.
    void inspect(const QWidget& window) {
        ++windowsMet;
        const FolderLock lock(data, FolderLock::Mode::Exclusive);
        const auto* box = qobject_cast<const QMessageBox*>(&window);
        if (!box) return;
        EXPECT_TRUE(box->text().contains(QRegularExpression("[А-я]{3}"))) << box->text().toStdString();
        EXPECT_THAT(box->text().toStdString(), AllOf(Not(HasSubstr("внутренней ошибки")), Not(HasSubstr("заняты"))));
        // "из копии" is part of the advice to restore a file from a copy, which is wrong on tables
        // that nobody spoilt.
        EXPECT_FALSE(ground != Ground::Damaged && box->text().contains("из копии")) << box->text().toStdString();
    }

    void explore(const Bar& bar) {
        start(site, [&](User& user) {
            Wanderer wanderer(user, {post, archive}, [&] { inspect(user.window()); });
            logIn(user).types("\n");
            wanderer.dismissesMessages();
            // Counting starts after the log-in and its messages, so that only what the bar itself
            // brings up is counted.
            windowsMet = 0;
            site.opened.clear();
            wanderer.explores(bar.pad, bar.prompt);
            quit(user);
        });
    }

    // Members are initialized in the order of declaration: `site` needs `variant` and `period`,
    // the paths need `site`, and `archive` needs `post`.
    const Variant variant = std::get<0>(GetParam());
    const Period period{std::get<1>(GetParam()), 4};
    const Ground ground = std::get<2>(GetParam());
    TestInstallation site{variant, {period.lastAnnual(), period}};
    const QString data = joinPath(site.root(), "korv/dbf");
    const QString shared = joinPath(site.root(), "shared");
    const QString post = site.newFolder("shared/1");
    const QString archive = post + archiveName(period, "1");
    int windowsMet = 0;
};

TEST_P(EveryBar, EndsInAResultOrAClearMessage) {
    const std::vector bars = barsOf(site);
    QStringList disabled;
    for (const Bar& bar : bars) {
        if (!bar.isEnabled) disabled << bar.prompt;
    }
    ASSERT_THAT(disabled, ElementsAre("Просмотр присланных документов", "Износ", "101 102 110 450"));

    // Shifts the damage by seed, year and variant. The shares of one case use the same shift but
    // separate bar numbers, so their sums do not overlap.
    const int deal = GTEST_FLAG_GET(random_seed) + 3 * period.god + 7 * static_cast<int>(variant);
    // Share 1 takes bars 1, 4, 7 and so on; the first failure ends the share.
    for (std::size_t number = std::get<3>(GetParam()); number < bars.size() && !HasFailure(); number += shares) {
        const Bar& bar = bars[number];
        if (!bar.isEnabled) continue;
        copyFolder(data + ".kept", data);
        copyFolder(shared + ".kept", shared);
        const QString state = ground == Ground::Damaged ? damage(number + deal) : "no figures";
        const std::string trace = (bar.prompt + ": " + state).toStdString();
        std::cout << trace << std::endl;  // a crash leaves no other clue
        explore(bar);

        const bool isIdle = variant == Variant::Enterprise && bar.prompt == "Формирование файлов для ИВС";
        // A bar must show a window or open something, except the one that is idle for enterprises,
        // which must do neither.
        EXPECT_EQ(windowsMet == 0 && site.opened.isEmpty(), isIdle) << trace;
    }
}

TEST(Manual, NamesEveryPadAndBarOfTheFullMenu) {
    TestInstallation site{Variant::Ministry, {Period{2023, 4}}};
    switchToFullMenu(site);
    const QString manual = word::readRtf(readFile(joinPath(site.workstation.paths.uw(), "3ff.dot"))).value().text;
    const std::vector bars = barsOf(site);
    // Keeps the loop below from passing on an empty or broken menu.
    ASSERT_GT(bars.size(), 40U);
    for (const Bar& bar : bars) {
        EXPECT_TRUE(manual.contains("«" + bar.pad + "»")) << bar.pad.toStdString();
        EXPECT_TRUE(manual.contains(bar.prompt)) << bar.prompt.toStdString();
    }
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    // Ministry, 2007, Damaged and share 0 give "Ministry2007Damaged0". GoogleTest needs these
    // names to be unique and free of spaces and dashes.
    const auto [variant, year, ground, share] = info.param;
    return (variant == Variant::Ministry ? "Ministry" : "Enterprise") + std::to_string(year) +
           std::array{"Empty", "Unreported", "Damaged"}[static_cast<int>(ground)] + std::to_string(share);
}

// 2 variants, 3 years, 3 grounds and 3 shares make 54 cases.
INSTANTIATE_TEST_SUITE_P(BadGround, EveryBar,
                         testing::Combine(testing::Values(Variant::Ministry, Variant::Enterprise),
                                          testing::Values(2007, 2010, 2023),
                                          testing::Values(Ground::Empty, Ground::Unreported, Ground::Damaged),
                                          testing::Range(0, shares)),
                         nameOf);

}  // namespace
}  // namespace korvint
