/*
 * Provides labels and tooltips that show text literally, and a line field that filters its input
 * by a mask and runs the caller's actions. The field looks at each event before QLineEdit does:
 * one with an action is consumed, and the others go on as usual.
 */
#include "platform/forms/fields.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QValidator>

#include "platform/forms/guard.h"

namespace korvint::forms {
namespace {

class MaskValidator : public QValidator {
public:
    MaskValidator(Mask mask, QObject* parent) : QValidator(parent), mask_(std::move(mask)) {}

    // There is no Intermediate answer, so a mask must accept each partial text on the way to a
    // full one: one that took only four digits would refuse the first.
    State validate(QString& text, int&) const override { return mask_(text) ? Acceptable : Invalid; }

private:
    Mask mask_;
};

}  // namespace

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainTooltip(const QString& text) {
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

TextField::TextField(const QString& text, Mask mask) {
    if (mask) setValidator(new MaskValidator(std::move(mask), this));
    setText(text);
}

void TextField::setCharacters(int count) {
    setMinimumWidth(fontMetrics().horizontalAdvance('0') * (count + 2));
}

bool TextField::event(QEvent* event) {
    if (event->type() == QEvent::FocusIn) guarded(onFocus);
    // This is done here and not in keyPressEvent, because Qt uses up Tab for moving the focus
    // before it gets that far.
    const auto action = actionFor(*event);
    if (!action) return QLineEdit::event(event);
    guarded(action);
    // An event left unaccepted would go on to the dialog, which acts on Enter and Escape itself.
    event->accept();
    return true;
}

std::function<void()> TextField::actionFor(const QEvent& event) const {
    if (event.type() == QEvent::MouseButtonDblClick) return onDoubleClick;
    if (event.type() != QEvent::KeyPress) return {};
    switch (static_cast<const QKeyEvent&>(event).key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return onEnter;
        case Qt::Key_Tab: return onTab;
        case Qt::Key_Escape: return onEscape;
        default: return {};
    }
}

}  // namespace korvint::forms
