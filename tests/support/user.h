#pragma once

#include <QStringList>

#include <functional>

#include "support/testing.h"

class QAbstractButton;
class QLineEdit;
class QTableView;
class QWidget;

namespace korvint {

class Stage;

/// Works the real widgets of the front window and finds them by what they show. Each step returns when the program
/// waits for input again. A step that cannot be done fails the test and ends the script.
class User {
public:
    explicit User(Stage& stage) : stage_(stage) {}

    /// The front window's title holds this text.
    User& sees(const QString& title);
    /// A message box holds this text; closes it with its one button.
    User& reads(const QString& text);
    User& answers(const QString& question, const QString& button);

    User& chooses(const QString& pad, const QString& bar = {});
    /// A button or a check box.
    User& presses(const QString& caption);
    User& opensPage(const QString& caption);
    /// Into whatever has the focus; "\n" is Enter and "\t" is Tab.
    User& types(const QString& text);
    User& hits(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    User& doubleClicks();
    /// Replaces the text of the field with this label.
    User& fills(const QString& label, const QString& text);

    /// Puts the cursor on the first row with a cell that equals the text, or else holds it; with a heading, into the
    /// column whose heading holds that.
    User& selects(const QString& rowText, const QString& heading = {});
    /// Ticks or clears the row's check box.
    User& marks(const QString& rowText);

    /// Does anything else with the widgets, on the program's thread.
    User& does(const std::function<void()>& action);
    /// Saves a picture of the front window.
    User& photographs(const QString& path);

    QWidget& window() const;
    bool hasWindow() const;
    /// Cells joined by "|"; a check box is "+" or "-". The grid is the focused one, else the first that is shown.
    QStringList rows() const;
    QString currentRow() const;
    /// The visible buttons; a disabled one stands in brackets.
    QStringList buttons() const;
    /// The visible labels, one a line.
    std::string texts() const;
    QLineEdit& field(const QString& label) const;
    QTableView& grid() const;

private:
    QAbstractButton& button(const QString& caption) const;
    User& sends(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    Stage& stage_;
};

/// Runs the procedure as a menu bar would, and the script against it. A window that is still open when the script
/// ends fails the test and is closed.
void play(const std::function<void()>& procedure, const std::function<void(User&)>& script);

}  // namespace korvint
