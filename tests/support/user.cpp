/*
 * Acts as a person at the program: it finds widgets of the window in front by their visible text
 * and drives them one step at a time. Most steps look up their target first and then hand a small
 * action to does(), which has the stage perform it, so a missing target throws from giveUp()
 * before that action starts. No window is remembered between steps, so a chain of steps can follow
 * dialogs as they open and close.
 */
#include "support/user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/qtestmouse.h>

#include "platform/forms/main_window.h"
#include "support/stage.h"

namespace korvint {
namespace {

// Reports the front window too, with a message box's text, so that an unexpected error box
// explains the failure. As it never returns, functions that must return a reference can end with
// it.
[[noreturn]] void giveUp(const QString& wanted) {
    const QWidget* front = forms::frontWindow();
    const auto* box = qobject_cast<const QMessageBox*>(front);
    const QString found = front ? '"' + front->windowTitle() + "\" " + (box ? box->text() : "") : "no window";
    throw std::runtime_error(("Expected " + wanted + ", but there is " + found).toStdString());
}

template <class Widget>
QList<Widget*> shown(const QWidget& window) {
    QList<Widget*> widgets = window.findChildren<Widget*>();
    // findChildren() also descends into dialogs parented to this window, hence the check that a
    // widget's own window is this one.
    widgets.removeIf([&](const Widget* widget) { return !widget->isVisible() || widget->window() != &window; });
    return widgets;
}

// Drops the mnemonic marks, so "&Save" is found as "Save".
QString captionOf(const QAbstractButton& button) {
    return button.text().remove('&');
}

QAction& actionOf(const QWidget& menu, const QString& prompt) {
    for (QAction* action : menu.actions()) {
        if (action->text() == prompt && action->isEnabled() && menu.isEnabled()) return *action;
    }
    giveUp("the enabled menu item " + prompt);
}

QStringList cellsOf(const QTableView& grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column)) continue;
        const QModelIndex cell = grid.model()->index(row, column);
        const QVariant mark = cell.data(Qt::CheckStateRole);
        // A partly checked cell also reads as "-".
        cells << (mark.isValid() ? (mark.toInt() == Qt::Checked ? "+" : "-") : cell.data().toString());
    }
    return cells;
}

int rowWith(const QTableView& grid, const QString& text) {
    // The whole grid is searched for an equal cell before any partial match counts: with rows
    // "120" and "12", the text "12" finds the second row. The partial pass searches the joined
    // row, so the text may span cells, as in "a|b".
    for (const bool exactly : {true, false}) {
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            const QStringList cells = cellsOf(grid, row);
            if (exactly ? cells.contains(text) : cells.join('|').contains(text)) return row;
        }
    }
    giveUp("a row with " + text);
}

int columnWith(const QTableView& grid, const QString& heading) {
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        // The result is the model's column number, so hidden columns count in it.
        if (grid.model()->headerData(column, Qt::Horizontal).toString().contains(heading)) return column;
    }
    giveUp("a column " + heading);
}

QWidget& focusIn(QWidget& window) {
    // A window without a focus widget receives the input itself.
    return window.focusWidget() ? *window.focusWidget() : window;
}

}  // namespace

void play(const std::function<void()>& procedure, const std::function<void(User&)>& script) {
    Stage stage;
    User user(stage);
    stage.run(procedure, [&] { script(user); });
}

QWidget& User::window() const {
    if (!hasWindow()) giveUp("a window");
    return *forms::frontWindow();
}

bool User::hasWindow() const {
    return forms::frontWindow() != nullptr;
}

User& User::does(const std::function<void()>& action) {
    // No window manager is there to activate the front window.
    if (hasWindow() && !window().isActiveWindow()) stage_.perform([] { forms::frontWindow()->activateWindow(); });
    stage_.perform(action);
    return *this;
}

User& User::sees(const QString& title) {
    if (!hasWindow() || !window().windowTitle().contains(title)) giveUp("the window " + title);
    return *this;
}

User& User::reads(const QString& text) {
    return answers(text, "OK");
}

User& User::answers(const QString& question, const QString& caption) {
    const auto* box = qobject_cast<QMessageBox*>(forms::frontWindow());
    if (!box || !box->text().contains(question)) giveUp("the message " + question);
    // "OK" stands for the box's standard button, whatever caption that button shows; any other
    // caption is looked up as written.
    QAbstractButton* ok = caption == "OK" ? box->button(QMessageBox::Ok) : nullptr;
    return presses(ok ? captionOf(*ok) : caption);
}

User& User::chooses(const QString& pad, const QString& bar) {
    const auto* main = qobject_cast<QMainWindow*>(&window());
    if (!main) giveUp("the main window");
    QAction& padAction = actionOf(*main->menuBar(), pad);
    // Without a bar the pad's own action is triggered; with one, the pad must have a menu.
    QAction& action = bar.isEmpty() ? padAction : actionOf(*padAction.menu(), bar);
    return does([&] { action.trigger(); });
}

QAbstractButton& User::button(const QString& caption) const {
    for (QAbstractButton* button : shown<QAbstractButton>(window())) {
        if (captionOf(*button) == caption && button->isEnabled()) return *button;
    }
    giveUp("the enabled button " + caption);
}

User& User::presses(const QString& caption) {
    // The capture is evaluated before does() is called, so the button is found, or the step given
    // up, outside the action.
    return does([target = &button(caption)] { target->click(); });
}

User& User::opensPage(const QString& caption) {
    for (QTabWidget* pages : shown<QTabWidget>(window())) {
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->tabText(page) == caption) return does([=] { pages->setCurrentIndex(page); });
        }
    }
    giveUp("the page " + caption);
}

User& User::sends(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The window is fixed beforehand, but its focus widget is looked up only when the key is
    // delivered.
    return does([=, front = &window()] {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&focusIn(*front), &press);
    });
}

User& User::hits(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A line edit inserts the event's text, not its key code, so Space has to carry " ".
    return sends(key, modifiers, key == Qt::Key_Space ? " " : "");
}

User& User::types(const QString& text) {
    for (const QChar character : text) {
        if (character == '\n' || character == '\t') {
            hits(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else {
            // Qt's codes for Latin letters are those of the capitals: "a" is sent as key 65 with
            // the text "a". Each character is a separate step, so what follows a Tab goes to the
            // newly focused widget.
            sends(character.toUpper().unicode(), Qt::NoModifier, character);
        }
    }
    return *this;
}

User& User::doubleClicks() {
    QWidget* target = &focusIn(window());
    const auto* list = qobject_cast<QTableView*>(target);
    if (!list) return does([=] { QTest::mouseDClick(target, Qt::LeftButton); });
    return does([=] {
        const QPoint at = list->visualRect(list->currentIndex()).center();
        // An item view takes a double click only on the item that was pressed last, so a plain
        // click goes first. Both go to the viewport, whose coordinates visualRect() uses.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
}

QLineEdit& User::field(const QString& label) const {
    for (QLineEdit* field : shown<QLineEdit>(window())) {
        if (field->accessibleName() == label) return *field;
    }
    giveUp("the field " + label);
}

User& User::fills(const QString& label, const QString& text) {
    return does([&text, target = &field(label)] {
        target->setFocus();
        target->selectAll();
        // insert() replaces the selection and respects the field's validator, which setText()
        // would bypass. A read-only field only gets the focus and keeps its text.
        if (!target->isReadOnly()) target->insert(text);
    });
}

QTableView& User::grid() const {
    const QList grids = shown<QTableView>(window());
    if (grids.isEmpty()) giveUp("a list");
    const auto focused = std::ranges::find(grids, window().focusWidget());
    return focused != grids.end() ? **focused : *grids.first();
}

User& User::selects(const QString& rowText, const QString& heading) {
    QTableView& list = grid();
    // Without a heading the cursor stays in its column; a list with no current cell reports column
    // -1, which becomes 0.
    const int column = heading.isEmpty() ? std::max(0, list.currentIndex().column()) : columnWith(list, heading);
    return does([&list, cell = list.model()->index(rowWith(list, rowText), column)] {
        list.setCurrentIndex(cell);
        // With the focus here, later calls of grid() and key steps use this same list.
        list.setFocus();
    });
}

User& User::marks(const QString& rowText) {
    selects(rowText);
    // The check box is expected in column 0. Space toggles it, so marking a row twice restores its
    // state.
    return does([&list = grid()] { list.setCurrentIndex(list.currentIndex().siblingAtColumn(0)); }).hits(Qt::Key_Space);
}

User& User::photographs(const QString& path) {
    return does([&path, front = &window()] { front->grab().save(path); });
}

QStringList User::rows() const {
    QStringList rows;
    const QTableView& list = grid();
    for (int row = 0; row < list.model()->rowCount(); ++row) rows << cellsOf(list, row).join('|');
    return rows;
}

QString User::currentRow() const {
    return cellsOf(grid(), grid().currentIndex().row()).join('|');
}

QStringList User::buttons() const {
    QStringList captions;
    // Check boxes are left out here, although presses() accepts them.
    for (const QPushButton* button : shown<QPushButton>(window())) {
        captions << (button->isEnabled() ? captionOf(*button) : '[' + captionOf(*button) + ']');
    }
    return captions;
}

// Returns a std::string so that string matchers such as ContainsPattern apply directly.
std::string User::texts() const {
    QStringList texts;
    for (const QLabel* label : shown<QLabel>(window())) texts << label->text();
    return texts.join('\n').toStdString();
}

}  // namespace korvint
