#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QPushButton>

#include <concepts>
#include <functional>

namespace korvint::forms {

/// A modal dialog: its contents from top to bottom, buttons below them and, where there are many, beside them.
/// Enter presses the focused button and otherwise moves on to the next field.
class Dialog : public QDialog {
public:
    /// Without a close box the dialog ignores Escape and the window manager's close.
    enum class CloseBox { None, Shown };

    explicit Dialog(const QString& title, CloseBox closeBox = CloseBox::None);

    /// Lists and pages take the room that the window gains.
    template <std::derived_from<QWidget> Widget>
    Widget* add(Widget* widget) {
        contents_->addWidget(widget);
        fields_ = nullptr;
        return widget;
    }
    void add(QLayout* layout);
    template <class Widget>
    Widget* addAbove(Widget* widget) {
        contents_->insertWidget(0, widget);
        return widget;
    }

    /// Adds a row of the label and its field.
    template <class Widget>
    Widget* addField(const QString& label, Widget* field) {
        addLabelled(label, field);
        return field;
    }

    /// The action runs guarded, after every grid has taken the cell being edited.
    QPushButton* addButton(const QString& caption, std::function<void()> action, const QString& tooltip = {});
    QPushButton* addSideButton(const QString& caption, std::function<void()> action, const QString& tooltip = {});
    /// The same button for a layout of the caller's own.
    QPushButton* newButton(const QString& caption, std::function<void()> action, const QString& tooltip = {});
    /// The buttons added from now on stand in a further row.
    void startButtonRow();

    /// The size to open with, as far as the screen has room.
    void prefer(int width, int height);

    /// Returns when the dialog has been finished.
    void run();
    void finish() { done(Accepted); }
    void reject() override;
    /// Opening, the field that has the focus shows its text selected, so that typing replaces it.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addLabelled(const QString& label, QWidget* field);

    CloseBox closeBox_;
    QVBoxLayout* whole_ = new QVBoxLayout(this);
    QVBoxLayout* contents_ = new QVBoxLayout;
    QVBoxLayout* side_ = new QVBoxLayout;
    QHBoxLayout* buttons_ = nullptr;
    QFormLayout* fields_ = nullptr;
};

}  // namespace korvint::forms
