#include "entry/link_evaluation.h"
#include "platform/files/paths.h"
#include "shell/password.h"
#include "shell/settings_file.h"
#include "support/test_installation.h"

namespace korvint {
namespace {

TEST(Setup, MakesAnInstallationOnceAndChangesItsPassword) {
    const QTemporaryDir root;
    const QString setup = builtProgram("korvint-setup");
    const QStringList arguments = {"new", root.path(), "--variant", "1", "--period", "2025-3", "--menu", "o"};
    runTool(setup, arguments, "два слова\n", 1);
    runTool(setup, {"new", root.path(), "--variant", "1", "--period", "2025-5"}, "secret\n", 1);
    EXPECT_THAT(filesUnder(root.path()), IsEmpty());

    const QString korv = shownPath(QDir(root.path()).absoluteFilePath("korv"));
    EXPECT_EQ(runTool(setup, arguments, "secret\n").trimmed(), "Установка создана: " + korv);
    const auto made = filesUnder(root.path());
    runTool(setup, arguments, "other\n", 1);
    EXPECT_EQ(filesUnder(root.path()), made);
    const QString script =
        "import dbfread,glob,sys\n"
        "print(sum(len(list(dbfread.DBF(f))) >= 0 for f in glob.glob(sys.argv[1]+'/**/*.dbf', recursive=True)))";
    EXPECT_EQ(runPython(script, {root.path()}), "16\n");

    EXPECT_EQ(runTool(setup, {"password", root.path()}, "newer\n").trimmed(), QString("Пароль изменен."));
    const Paths paths{.u00 = root.path()};
    const Settings settings = readSettings(paths, Variant::Enterprise);
    EXPECT_TRUE(settings.fullMenu);
    EXPECT_TRUE(isAcceptedPassword("NEWER", settings.passwordHashes));
    EXPECT_FALSE(isAcceptedPassword("secret", settings.passwordHashes));
    EXPECT_FALSE(readFile(SettingsFile::pathIn(paths)).contains("newer"));
}

TEST(Setup, AsksForThePasswordTwiceOnATerminalWithoutEcho) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows console cannot be driven from here: Wine gives a program that it starts no console";
#endif
    const QTemporaryDir root;
    const QString setup = builtProgram("korvint-setup");
    runTool(setup, {"new", root.path(), "--variant", "0", "--period", "2024-2"}, "secret\n");
    // Answers each prompt in turn, waiting for it first; prints all that the terminal showed.
    const QString script =
        "import os,pty,sys\n"
        "pid,fd=pty.fork()\n"
        "if pid==0: os.execv(sys.argv[1],sys.argv[1:])\n"
        "out=b''\n"
        "for answer in ['hidden','hiddem','hidden','hidden']:\n"
        "  seen=len(out)\n"
        "  while b': ' not in out[seen:]: out+=os.read(fd,1024)\n"
        "  os.write(fd,answer.encode()+b'\\n')\n"
        "try:\n"
        "  while chunk:=os.read(fd,1024): out+=chunk\n"
        "except OSError: pass\n"
        "print(out.decode().replace('\\r',''))\n"
        "sys.exit(os.waitpid(pid,0)[1]>>8)";
    const QString shown = runPython(script, {setup, "password", root.path()});
    EXPECT_EQ(shown,
              "Пароль (латинские буквы): \nПовторите пароль: \nПароли не совпадают. Введите пароль еще раз.\n"
              "Пароль (латинские буквы): \nПовторите пароль: \nПароль изменен.\n\n");
    const Settings settings = readSettings(Paths{.u00 = root.path()}, Variant::Ministry);
    EXPECT_TRUE(isAcceptedPassword("hidden", settings.passwordHashes));
}

Amount amountOf(const TestInstallation& site, Form form, OrgKey key, LineCode line, std::size_t place) {
    for (const auto& [kstr, amounts] : site.stored(form, key)) {
        if (kstr == line && place < amounts.size()) return amounts[place];
    }
    return 0;
}

TEST(Sample, BalancesCarriesForwardAndHoldsTheEnterprise) {
    TestInstallation ministry(TestInstallation::Sample(), Variant::Ministry);
    const TestInstallation enterprise(TestInstallation::Sample(), Variant::Enterprise);
    const OrgKey holding{"70101"};
    EXPECT_EQ(ministry.workstation.current.period, (Period{2024, 2}));
    EXPECT_EQ(ministry.stored(Form::Equity, holding), enterprise.stored(Form::Equity, holding));

    const Amount opening = amountOf(ministry, Form::Balance, holding, "300", sumn);
    EXPECT_GT(amountOf(ministry, Form::Balance, holding, "631", sumk), 0);
    ministry.choose({2023, 4});
    EXPECT_EQ(amountOf(ministry, Form::Balance, holding, "700", sumk), opening);
}

TEST(Sample, OlderReportsBalanceAndAgreeBetweenTheirForms) {
    TestInstallation site(TestInstallation::Sample(), Variant::Enterprise);
    for (const Period period : {Period{2007, 4}, Period{2010, 4}}) {
        site.choose(period);
        const auto amount = [&](Form form, LineCode line, std::size_t place) {
            const Amount found = amountOf(site, form, {"70101"}, line, place);
            EXPECT_GT(found, 0) << period.god << ", form " << formNumber(form) << ", line " << line.bytes();
            return found;
        };
        EXPECT_EQ(amount(Form::Balance, "300", sumk), amount(Form::Balance, "700", sumk));
        EXPECT_EQ(amount(Form::Balance, "300", sumn), amount(Form::BalanceChange, statementLine, 11));
        EXPECT_EQ(amount(Form::ProfitLoss, "300", 0) - amount(Form::Equity, "052", 2),
                  amount(Form::Balance, "450", sumk) - amount(Form::Balance, "450", sumn));
        EXPECT_EQ(amount(Form::Balance, "260", sumk), amount(Form::CashFlow, "310", 0));
        EXPECT_EQ(amount(Form::Balance, "101", sumk), amount(Form::Appendix, "010", 3));

        const std::vector fx5 = site.workstation.read().organizations();
        const auto mismatches = [&] {
            return evaluateLinks(site.workstation.read(), {CheckMode::LinksOnly, fx5}).mismatches.size();
        };
        EXPECT_EQ(mismatches(), 0);
        site.add(Form::Balance, {"70101"}, {{"150", {0, 1}}});
        EXPECT_EQ(mismatches(), 1);
    }
}

}  // namespace
}  // namespace korvint
