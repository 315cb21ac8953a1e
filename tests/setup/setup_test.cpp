/*
 * Runs the built setup program as a user would and checks what it prints, how it exits and which
 * files it leaves. Simple cases send the password through a pipe; the prompts, the hidden typing
 * and Ctrl-C need a real terminal, which a Python script provides. After a refusal or an
 * interruption the folder must hold just what it held before. The Sample tests start no program:
 * they open the sample installation in both variants and check that its amounts agree between
 * forms and periods.
 */
#include <QProcess>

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
    // The last argument is the exit code expected. The password is refused for its two words, and
    // the next call for its period 2025-5; neither may leave a file behind, not even a part of an
    // installation.
    runTool(setup, arguments, "два слова\n", 1);
    runTool(setup, {"new", root.path(), "--variant", "1", "--period", "2025-5"}, "secret\n", 1);
    EXPECT_THAT(filesUnder(root.path()), IsEmpty());

    const QString korv = shownPath(QDir(root.path()).absoluteFilePath("korv"));
    EXPECT_EQ(runTool(setup, arguments, "secret\n").trimmed(), "Установка создана: " + korv);
    const auto made = filesUnder(root.path());
    // A second run over an existing installation must fail and keep the files there, the old
    // password included.
    runTool(setup, arguments, "other\n", 1);
    EXPECT_EQ(filesUnder(root.path()), made);
    // The comparison with 0 is true for any table that can be read, so the sum is the number of
    // tables. It is there to make dbfread go through all the records: a damaged table raises an
    // error and spoils the output.
    const QString script =
        "import dbfread,glob,sys\n"
        "print(sum(len(list(dbfread.DBF(f))) >= 0 for f in glob.glob(sys.argv[1]+'/**/*.dbf', recursive=True)))";
    EXPECT_EQ(runPython(script, {root.path()}), "16\n");

    EXPECT_EQ(runTool(setup, {"password", root.path()}, "newer\n").trimmed(), QString("Пароль изменен."));
    const Paths paths{.u00 = root.path()};
    const Settings settings = readSettings(paths, Variant::Enterprise);
    EXPECT_TRUE(settings.fullMenu);
    // The password was entered as "newer", so this also shows that the case of the letters does
    // not count.
    EXPECT_TRUE(isAcceptedPassword("NEWER", settings.passwordHashes));
    EXPECT_FALSE(isAcceptedPassword("secret", settings.passwordHashes));
    // The settings hold only hashes; the word itself must not appear in the file.
    EXPECT_FALSE(readFile(SettingsFile::pathIn(paths)).contains("newer"));
}

/// What korvint-setup says on standard error when it fails.
QString failureOf(const QStringList& arguments, const QByteArray& password = "secret\n") {
    QProcess process;
    process.start(builtProgram("korvint-setup"), arguments);
    process.write(password);
    // Without the end of input, a program that wanted another line would wait until the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(300'000));
    EXPECT_EQ(process.exitCode(), 1);
    // The program writes its messages in the encoding of the system, which need not be UTF-8.
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

TEST(Setup, ShowsTheRootAsWrittenWithoutItsClosingDot) {
    const QTemporaryDir folder;
    const QString file = QDir::toNativeSeparators(folder.filePath("file"));
    writeFile(file, "");
    // The path goes through a plain file, so no such folder exists. The message has to keep the
    // separator and drop only the dot: "file/." is shown as "file/".
    std::vector<std::pair<QString, QString>> cases = {{file + QDir::separator() + '.', file + QDir::separator()}};
#ifdef _WIN32
    cases.emplace_back("Q:\\.", "Q:\\");  // a drive that Wine does not have
#endif
    for (const auto& [root, shown] : cases) {
        EXPECT_EQ(failureOf({"new", root, "--variant", "0", "--period", "2024-2"}),
                  "Папки " + shown + " нет. Укажите существующую папку.");
    }
}

TEST(Setup, NewChecksItsFoldersBeforeItAsksForThePassword) {
    const QTemporaryDir root;
    // The program would create "korv", but a folder that differs only in case counts as taken, and
    // the message shows the name as it is on the disk.
    QDir(root.path()).mkdir("KORV");
    const QString missing = root.filePath("missing");
    const std::pair<QString, QString> cases[] = {
        {root.path(),
         "Каталог " + shownPath(root.filePath("KORV")) + " уже существует и оставлен без изменений. Укажите другой."},
        {missing, "Папки " + shownPath(missing) + " нет. Укажите существующую папку."},
    };
    // If the password came first, its refusal would be printed in place of the message about the
    // folder.
    for (const auto& [folder, message] : cases) {
        // A password that would be refused at once.
        EXPECT_EQ(failureOf({"new", folder, "--variant", "0", "--period", "2024-2"}, "два слова\n"), message);
    }
    EXPECT_EQ(listing(root.path()), QStringList{"KORV"});
}

/// Starts the program on a terminal of its own and answers each prompt in turn, waiting for it first; "^C" is
/// Ctrl-C. Prints all that the terminal showed, then whether the terminal echoes once the program has ended, and its
/// exit code (the negative signal that ended it). A program that still waits a minute after the last answer is killed.
constexpr auto onTerminal =
    "import fcntl,os,select,sys,termios\n"
    "master,slave=os.openpty()\n"
    "pid=os.fork()\n"
    "if pid==0:\n"
    "  os.setsid(); fcntl.ioctl(slave,termios.TIOCSCTTY,0)\n"
    "  for fd in (0,1,2): os.dup2(slave,fd)\n"
    "  os.execv(sys.argv[2],sys.argv[2:])\n"
    "def more(wait):\n"
    "  global out\n"
    "  if not select.select([master],[],[],wait)[0]: return False\n"
    "  out+=os.read(master,1024); return True\n"
    "out=b''\n"
    "for answer in sys.argv[1].split(','):\n"
    "  seen=len(out)\n"
    "  while b': ' not in out[seen:] and more(60): pass\n"
    "  os.write(master, b'\\x03' if answer=='^C' else answer.encode()+b'\\n')\n"
    "for _ in range(600):\n"
    "  ended,status=os.waitpid(pid,os.WNOHANG)\n"
    "  if ended: break\n"
    "  more(0.1)\n"
    "else: os.kill(pid,9); status=os.waitpid(pid,0)[1]\n"
    "while more(0): pass\n"
    "print(out.decode().replace('\\r',''))\n"
    "print('echo' if termios.tcgetattr(slave)[3]&termios.ECHO else 'no echo', os.waitstatus_to_exitcode(status))";

TEST(Setup, AsksForThePasswordTwiceOnATerminalWithoutEchoAndRefusesOtherLettersAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows console cannot be driven from here: Wine gives a program that it starts no console";
#endif
    const QTemporaryDir root;
    const QString setup = builtProgram("korvint-setup");
    runTool(setup, {"new", root.path(), "--variant", "0", "--period", "2024-2"}, "secret\n");
    // The answers are split at the commas, and each is sent once a new prompt ending in a colon
    // and a space has appeared. The first has letters that are not Latin and is refused before any
    // repeat; the next pair differs in its last letter; the final pair agrees.
    const QString shown = runPython(onTerminal, {"пароль,hidden,hiddem,hidden,hidden", setup, "password", root.path()});
    // None of the answers shows, because echo is off. The line break after each prompt therefore
    // comes from the program and not from the Enter key. The empty line near the end is added by
    // the print of the script.
    EXPECT_EQ(shown,
              "Пароль (латинские буквы): \nПароль должен быть словом из латинских букв, не длиннее 30.\n"
              "Пароль (латинские буквы): \nПовторите пароль: \nПароли не совпадают. Введите пароль еще раз.\n"
              "Пароль (латинские буквы): \nПовторите пароль: \nПароль изменен.\n\necho 0\n");
    const Settings settings = readSettings(Paths{.u00 = root.path()}, Variant::Ministry);
    EXPECT_TRUE(isAcceptedPassword("hidden", settings.passwordHashes));
}

TEST(Setup, CtrlCAtAPromptRestoresEchoFailsAndLeavesTheRootAsItWas) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows console cannot be driven from here: Wine gives a program that it starts no console";
#endif
    const QString setup = builtProgram("korvint-setup");
    const QTemporaryDir empty;
    const QTemporaryDir installed;
    runTool(setup, {"new", installed.path(), "--variant", "1", "--period", "2024-2"}, "secret\n");
    // Ctrl-C comes at the first prompt in one case and at the repeat in the other two, once in an
    // empty folder and once in a finished installation.
    const struct {
        QStringList arguments;
        QString answers;
        QString shown;
    } cases[] = {
        {{"new", empty.path(), "--variant", "0", "--period", "2024-2"}, "^C", "Пароль (латинские буквы): \n"},
        {{"sample", empty.path(), "--variant", "0"}, "other,^C", "Пароль (латинские буквы): \nПовторите пароль: \n"},
        {{"password", installed.path()}, "other,^C", "Пароль (латинские буквы): \nПовторите пароль: \n"},
    };
    for (const auto& [arguments, answers, shown] : cases) {
        // The root is the second argument of each command above.
        const QString root = arguments[1];
        const auto before = filesUnder(root);
        // Exit code -2 means that signal 2, SIGINT, ended the program; an ordinary exit with an
        // error would give a positive number. The word "echo" shows that the terminal was put back
        // as it was.
        EXPECT_EQ(runPython(onTerminal, QStringList{answers, setup} + arguments), shown + "\necho -2\n")
            << arguments.join(' ').toStdString();
        EXPECT_EQ(filesUnder(root), before);
    }
    // The word "other" was typed once but never confirmed, so the old password must still hold.
    EXPECT_TRUE(
        isAcceptedPassword("secret", readSettings(Paths{.u00 = installed.path()}, Variant::Enterprise).passwordHashes));
}

// Takes the first stored row of the line. A missing line, or a place past the end of its amounts,
// gives 0 just as a stored zero does, so a caller that needs the line to exist must also check
// that the amount is above 0.
Amount amountOf(const TestInstallation& site, Form form, OrgKey key, LineCode line, std::size_t place) {
    for (const auto& [kstr, amounts] : site.stored(form, key)) {
        if (kstr == line && place < amounts.size()) return amounts[place];
    }
    return 0;
}

TEST(Sample, BalancesCarriesForwardAndHoldsTheEnterprise) {
    // Not const, unlike the other one, because the test moves it to an earlier period below.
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
        // Insists on an amount above 0. Otherwise two missing lines would both read as 0 and the
        // comparisons below would hold for nothing.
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
        // Reads the tables anew at each call, so that the second count sees the row added in
        // between.
        const auto mismatches = [&] {
            return evaluateLinks(site.workstation.read(), {CheckMode::LinksOnly, fx5}).mismatches.size();
        };
        EXPECT_EQ(mismatches(), 0);
        // A single changed balance line must break exactly one link, which proves that the 0
        // before it did not come from a check that finds nothing.
        site.add(Form::Balance, {"70101"}, {{"150", {0, 1}}});
        EXPECT_EQ(mismatches(), 1);
    }
}

}  // namespace
}  // namespace korvint
