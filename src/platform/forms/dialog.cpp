#include "platform/forms/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "platform/forms/fields.h"
#include "platform/forms/grid.h"
#include "platform/forms/guard.h"
#include "platform/forms/main_window.h"

namespace korvint::forms {

Dialog::Dialog(const QString& title, CloseBox closeBox) : QDialog(frontWindow()), closeBox_(closeBox) {
    setWindowTitle(title.isEmpty() ? " " : title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, closeBox == CloseBox::Shown);

    auto* body = new QHBoxLayout;
    body->addLayout(contents_, 1);
    body->addLayout(side_);
    side_->setSpacing(3);
    side_->setAlignment(Qt::AlignTop);
    whole_->addLayout(body, 1);
}

void Dialog::add(QLayout* layout) {
    contents_->addLayout(layout);
    fields_ = nullptr;
}

void Dialog::addLabelled(const QString& label, QWidget* field) {
    if (!fields_) contents_->addLayout(fields_ = new QFormLayout);
    QLabel* caption = plainLabel(label);
    caption->setBuddy(field);
    field->setAccessibleName(label);
    fields_->addRow(caption, field);
}

QPushButton* Dialog::newButton(const QString& caption, std::function<void()> action, const QString& tooltip) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setToolTip(tooltip);
    // The desktop style frames a caption tightly; a little air keeps the focus frame off the letters.
    const QFontMetrics metrics = button->fontMetrics();
    button->setMinimumWidth(metrics.horizontalAdvance(caption) + metrics.height() * 3 / 2);
    connect(button, &QPushButton::clicked, [this, action = std::move(action)] {
        for (QTableView* view : findChildren<QTableView*>()) {
            if (auto* grid = dynamic_cast<Grid*>(view)) grid->commitEdit();
        }
        guarded(action);
    });
    return button;
}

QPushButton* Dialog::addButton(const QString& caption, std::function<void()> action, const QString& tooltip) {
    if (!buttons_) startButtonRow();
    QPushButton* button = newButton(caption, std::move(action), tooltip);
    buttons_->addWidget(button);
    return button;
}

QPushButton* Dialog::addSideButton(const QString& caption, std::function<void()> action, const QString& tooltip) {
    QPushButton* button = newButton(caption, std::move(action), tooltip);
    side_->addWidget(button);
    return button;
}

void Dialog::startButtonRow() {
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    whole_->addLayout(buttons_);
}

void Dialog::prefer(int width, int height) {
    const QSize frame(16, 48);
    resize(QSize(width, height).boundedTo(screen()->availableSize() - frame));
}

void Dialog::run() {
    // A title is often all that a small dialog says, so it must not be cut. Windows draws it in its own caption font,
    // which Qt reports as that of a subwindow's title bar; elsewhere that is the dialog's own.
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    const int textWidth =
        std::max(caption.horizontalAdvance(windowTitle()), fontMetrics().horizontalAdvance(windowTitle()));
    const int titleWidth = textWidth * 5 / 4 + 100;
    const QSize size = testAttribute(Qt::WA_Resized) ? this->size() : sizeHint();
    prefer(std::max(size.width(), titleWidth), size.height());
    // Qt would frame the button that Enter presses only after the first Tab.
    QTimer::singleShot(0, this, [this] { setAttribute(Qt::WA_KeyboardFocusChange); });
    exec();
    // When a question and its dialog close at once, a window manager may leave the keyboard with no window at all.
    if (QWidget* below = parentWidget()) below->activateWindow();
}

void Dialog::reject() {
    if (closeBox_ == CloseBox::Shown) QDialog::reject();
}

void Dialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // Qt selects it only when the window becomes active after it is shown, and some platforms activate a window while
    // showing it.
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    if (visible && field && !field->hasSelectedText()) field->selectAll();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
    } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
    } else {
        focusNextChild();
    }
}

}  // namespace korvint::forms
