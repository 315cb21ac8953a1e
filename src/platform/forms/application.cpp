#include "platform/forms/application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace korvint::forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");  // Qt has just taken the user's, whose decimal comma would spoil workbooks
    setQuitOnLastWindowClosed(false);
    auto* russian = new QTranslator(this);
    if (russian->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(russian);
}

}  // namespace korvint::forms
