#pragma once

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/masks.h"

namespace korvint::forms {

/// A label that never takes its text for markup.
QLabel* plainLabel(const QString& text);

/// A text as a tooltip that shows it literally and wraps it.
QString plainTooltip(const QString& text);

/// A one-line field. Its actions run guarded; a key without an action does what it does in any dialog.
class TextField : public QLineEdit {
public:
    explicit TextField(const QString& text = {}, Mask mask = {});

    /// Makes the field at least this many characters wide.
    void setCharacters(int count);

    std::function<void()> onEnter;
    std::function<void()> onTab;
    std::function<void()> onEscape;
    std::function<void()> onDoubleClick;
    std::function<void()> onFocus;

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> actionFor(const QEvent& event) const;
};

}  // namespace korvint::forms
