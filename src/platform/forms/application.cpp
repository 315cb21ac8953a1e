/*
 * Sets up the Qt application so that closing its last window does not end it, and installs Qt's
 * Russian texts when they load.
 */
#include "platform/forms/application.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace korvint::forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    auto* russian = new QTranslator(this);
    if (russian->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(russian);
}

}  // namespace korvint::forms
