#pragma once

#include <QApplication>

namespace korvint::forms {

/// Qt's application in Russian, which ends only when the program says so.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

}  // namespace korvint::forms
