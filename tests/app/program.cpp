/*
 * Starts the whole program under a user's script and holds the steps its tests share: logging in,
 * quitting, switching the menu and reaching the menu bar.
 */
#include "program.h"

#include <QMainWindow>

#include "app/start_up.h"
#include "platform/files/paths.h"

namespace korvint {

void start(TestInstallation& site, const std::function<void(User&)>& script, const QString& directory) {
    site.workstation.paths = {.start = joinPath(site.root(), directory)};
    // One installation may be started several times, so what the last run left in memory is
    // dropped here.
    site.workstation.current = {};
    site.workstation.settings = {};
    play([&] { runProgram(site.workstation); }, script);
}

User& logIn(User& user) {
    return user.sees("Введите пароль").types("ok\n").sees("Выберите отчетный период");
}

void quit(User& user) {
    user.chooses("Выход").answers("Вы действительно хотите закончить работу с программой?", "Да");
}

void switchToFullMenu(const TestInstallation& site) {
    patchFile(joinPath(site.root(), "korv/korvint.ini"), "menu = s", "menu = o");
}

QMenuBar& menuOf(QWidget& window) {
    return *dynamic_cast<QMainWindow&>(window).menuBar();
}

}  // namespace korvint
