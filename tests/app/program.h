#pragma once

#include "support/test_installation.h"
#include "support/user.h"

class QMenuBar;

// The whole program, as its user meets it.
namespace korvint {

/// Starts the program afresh in the installation directory, or in another one.
void start(TestInstallation& site, const std::function<void(User&)>& script, const QString& directory = "korv");

/// Gives the password, which leads to the period dialog.
User& logIn(User& user);
void quit(User& user);

void switchToFullMenu(const TestInstallation& site);
QMenuBar& menuOf(QWidget& window);

}  // namespace korvint
