/*
 * Runs the korvint-setup command line, which makes a new or a sample installation or changes a
 * password. For an installation, run() checks the arguments, builds the plan, has the root checked
 * and asks for the password last, before anything is written. Errors travel as exceptions: usage()
 * builds the one for a wrong command line, and main() prints what arrives and turns it into the
 * exit code.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "platform/files/paths.h"
#include "setup/sample.h"
#include "setup/terminal.h"
#include "shell/password.h"

namespace korvint {
namespace {

Failure usage() {
    return Failure(
        "Использование:\n"
        "  korvint-setup new ROOT --variant 0|1 --period ГГГГ-К [--menu s|o]   новая установка в ROOT/korv\n"
        "  korvint-setup sample ROOT --variant 0|1 [--menu s|o]                установка с учебными данными\n"
        "  korvint-setup password ROOT                                         смена пароля\n"
        "Вариант 0 - министерство, 1 - предприятие. Пароль читается со стандартного ввода.");
}

QString option(const QCommandLineParser& parser, const QString& name, const QString& pattern) {
    QString value = parser.value(name);
    // A missing option without a default has an empty value, which none of the patterns used here
    // matches, so it ends in the usage text too. Anchoring matters: 2014-4 passes as a period and
    // 2014-45 does not.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch()) throw usage();
    return value;
}

QString askForPassword() {
    return hashPassword(readSecret({.first = "Пароль (латинские буквы): ",
                                    .again = "Повторите пароль: ",
                                    .mismatch = "Пароли не совпадают. Введите пароль еще раз.",
                                    .check = checkPassword}));
}

/// The installer hands a drive's root as "C:\.", since "C:\" would escape its closing quote; it is shown as "C:\".
QString asWritten(QString root) {
    if (QDir::fromNativeSeparators(root).endsWith("/.")) root.chop(1);
    return root;
}

void run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"variant", {}, "0|1"}, {"period", {}, "YYYY-Q"}, {"menu", {}, "s|o", "s"}});
    // parse() reports a bad option by its result, where process() would print its own message and
    // end the program.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 2) throw usage();
    const QString command = parser.positionalArguments()[0];
    const QString root = asWritten(parser.positionalArguments()[1]);

    FileSystem files;
    if (command == "password") {
        setPassword(root, askForPassword(), files);
        return say("Пароль изменен.\n");
    }

    // The conversion and the cast need no check of their own, because the pattern lets nothing but
    // 0 or 1 through.
    NewInstallation plan{root, static_cast<Variant>(option(parser, "variant", "[01]").toInt())};
    plan.settings["menu"] = option(parser, "menu", "[so]");
    if (command == "new") {
        const QString period = option(parser, "period", "(19|20)[0-9]{2}-[1-4]");
        plan.periods = {{period.left(4).toInt(), period.right(1).toInt()}};
        // This command insists on an existing folder; for a sample, makeInstallation creates the
        // root.
        if (!folderExists(root)) throw Failure("Папки " + shownPath(root) + " нет. Укажите существующую папку.");
    } else if (command == "sample") {
        planSample(plan, QDate::currentDate());
    } else {
        throw usage();
    }
    // What can be known is checked before the password is asked for.
    expectNoInstallation(plan.root);
    plan.passwordHashes = askForPassword();
    say("Установка создана: " + shownPath(makeInstallation(plan, files)) + '\n');
}

}  // namespace
}  // namespace korvint

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    int exitCode = EXIT_SUCCESS;
    try {
        korvint::run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        korvint::tell(QString::fromUtf8(error.what()) + '\n');
        exitCode = EXIT_FAILURE;
    }
    // The last line, whether it names the new installation or the fault, is what the user is to read.
    korvint::keepOwnConsoleOpen();
    return exitCode;
}
