/*
 * Builds the application's frame with its menu and top row, and lets code that holds no pointer to
 * it reach it through Qt's list of top-level windows. Menu actions start from the event loop after
 * their popup has closed, one at a time, with the menu bar disabled meanwhile. `frontWindow` picks
 * the parent for new dialogs and notes.
 */
#include "platform/forms/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QMenuBar>
#include <QShortcut>

#include "platform/forms/fields.h"
#include "platform/forms/guard.h"

namespace korvint::forms {
namespace {

// Searches at each call instead of keeping a pointer, so the result is null before the window
// exists and after it is gone.
MainWindow* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<MainWindow*>(widget)) return window;
    }
    return nullptr;
}

QLabel* enlargedLabel(const QString& text, double scale) {
    QLabel* label = plainLabel(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

MainWindow::MainWindow(const QString& caption, const QString& backdrop)
    : banner_(enlargedLabel({}, 1.2)), note_(plainLabel({})) {
    setWindowTitle(caption);
    // `CustomizeWindowHint` turns off the default title bar buttons; only those named here appear,
    // and the close button is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);

    QLabel* name = enlargedLabel(backdrop, 5);
    name->setForegroundRole(QPalette::Mid);
    name->setAlignment(Qt::AlignCenter);

    setCentralWidget(new QWidget);
    auto* rows = new QGridLayout(centralWidget());
    rows->addWidget(banner_, 0, 0);
    rows->addWidget(note_, 0, 1);
    rows->addWidget(name, 1, 0, 1, 2);
    rows->setRowStretch(1, 1);
    resize(1000, 640);

    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, [this] {
        // `value(0)` gives null for an empty menu bar, where indexing would run out of range.
        if (menuBar()->isEnabled()) menuBar()->setActiveAction(menuBar()->actions().value(0));
    });
}

void MainWindow::addBar(QWidget* menu, const QString& prompt, std::function<void()> action) {
    QAction* bar = menu->addAction(prompt);
    bar->setEnabled(bool(action));
    const auto run = [this, action = std::move(action)] {
        // A second trigger may already be queued, or arrive while the running action shows a
        // dialog; it is dropped, not run later.
        if (!menuBar()->isEnabled()) return;
        menuBar()->setEnabled(false);
        guarded(action);
        // `guarded` returns after a reported failure as well, so the menu does not stay locked.
        menuBar()->setEnabled(true);
    };
    connect(bar, &QAction::triggered, this, run, Qt::QueuedConnection);  // once the popup has closed
}

// Requests that need no close button, such as Alt+F4, also leave the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void showBanner(const QString& text) {
    if (MainWindow* window = mainWindow()) window->showBanner(text);
}

void showNote(const QString& text) {
    if (MainWindow* window = mainWindow()) window->showNote(text);
}

// The order matters: a box must belong to the modal window on top, or it could open behind it.
// Next comes a visible dialog that is not modal, and last the main window.
QWidget* frontWindow() {
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QDialog*>(window)) return window;  // one that is not modal
    }
    return mainWindow();
}

}  // namespace korvint::forms
