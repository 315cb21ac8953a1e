/*
 * Brings the program from its start folder to usable settings and checks the password. `PUTI`
 * depends on its order: migrate the stored paths, read and apply them, settle the data root, and
 * only then read the settings, which are looked up through that root. `f_parrl` compares against
 * the password hashes in those settings, so it needs them loaded.
 */
#include "shell/ui/start_up_dialogs.h"

#include "platform/files/paths.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/guard.h"
#include "platform/forms/keyboard_layout.h"
#include "platform/forms/messages.h"
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_file.h"

namespace korvint {
namespace {

constexpr int passwordTries = 3;

/// The prompt lies over the two top rows of the main window.
QString promptForRoot(const QString& offered) {
    forms::Dialog dialog("Установка пути");
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    dialog.add(forms::plainLabel("Установка пути"));
    // The mask stays one character below the widest field, which leaves room for the separator
    // that the return value may gain.
    auto* field =
        dialog.addField("Каталог KORV ", new forms::TextField(offered, forms::textMask(dbf::widestField - 1)));
    field->setCharacters(60);
    field->onEnter = [&] { dialog.finish(); };
    if (const QWidget* main = dialog.parentWidget()) dialog.move(main->mapToGlobal(QPoint()));
    dialog.run();
    return withClosingSeparator(field->text().trimmed());
}

std::optional<QString> askForRoot(const QString& derived) {
    // Each round offers `derived` again, not the path typed before. A path is accepted once it
    // holds the period list.
    do {
        const QString root = promptForRoot(derived);
        if (holdsPeriodList(root)) return root;
    } while (forms::ask("Путь для каталога KORV указан неверно. Повторить?"));
    return std::nullopt;
}

}  // namespace

bool PUTI(Workstation& workstation) {
    const QString& start = workstation.paths.start;
    migratePuti(start, workstation.files);
    const PutiRow puti = readPuti(start, workstation.files);
    applyPuti(workstation, puti);

    const QString derived = derivedRoot(start);
    const std::optional root = holdsInstallation(derived) ? derived : askForRoot(derived);
    if (!root) return false;
    // With an unchanged root this update is skipped.
    if (*root != puti.p0.trimmed()) {
        // An installation that may only be read still starts.
        forms::guarded([&] { updatePuti(start, workstation.files, [&](PutiRow& row) { row.p0 = *root; }); });
    }
    workstation.paths.u00 = *root;
    workstation.settings = readSettings(workstation.paths, workstation.r_var);
    if (workstation.settings.passwordHashes.isEmpty()) {
        throw Failure("Пароль доступа не задан. Задайте его командой: korvint-setup password " + *root);
    }
    return true;
}

bool f_parrl(const Settings& settings) {
    forms::Dialog dialog("Введите пароль и нажмите Ввод");
    auto* field = dialog.add(new forms::TextField);
    field->setAccessibleName("Пароль");
    field->setMaxLength(longestPassword);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet("lineedit-password-character: 42");

    bool accepted = false;
    int wrongTries = 0;
    field->onDoubleClick = [&] { field->clear(); };
    field->onEnter = [&] {
        // A blank entry is not counted as a try.
        if (field->text().trimmed().isEmpty()) return;
        accepted = isAcceptedPassword(field->text(), settings.passwordHashes);
        if (!accepted) forms::tell("Пароль неверен!", " ");
        // The count grows only on a wrong password, because `||` stops at an accepted one. Two
        // wrong entries and a right one return true; a third wrong one closes the dialog with
        // `accepted` still false.
        if (accepted || ++wrongTries == passwordTries) dialog.finish();
        field->clear();
    };
    forms::loadkeyboardlayout(forms::russianLayout);
    dialog.run();
    return accepted;
}

}  // namespace korvint
