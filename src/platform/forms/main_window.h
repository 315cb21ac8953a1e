#pragma once

#include <QLabel>
#include <QMainWindow>

#include <functional>

namespace korvint::forms {

/// The frame behind all dialogs: a menu bar and a row of text. It has no close box.
class MainWindow : public QMainWindow {
public:
    MainWindow(const QString& caption, const QString& backdrop);

    /// Adds a bar to a popup, or with the menu bar itself a pad that acts at once. An empty action gives a disabled
    /// bar. The whole menu is locked while the action runs (`r_skip`).
    void addBar(QWidget* menu, const QString& prompt, std::function<void()> action);

    void showBanner(const QString& text) { banner_->setText(text); }
    void showNote(const QString& text) { note_->setText(text); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* banner_;
    QLabel* note_;
};

/// The left and the right part of the main window's top row; without a main window they do nothing.
void showBanner(const QString& text);
void showNote(const QString& text);

/// The window that a new dialog belongs to; null when there is none.
QWidget* frontWindow();

}  // namespace korvint::forms
