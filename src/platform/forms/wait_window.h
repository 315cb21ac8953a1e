#pragma once

#include <QLabel>

namespace korvint::forms {

/// A note that stands on the screen while it lives. It is painted before its constructor returns.
class WaitWindow : public QLabel {
public:
    explicit WaitWindow(const QString& text);
};

/// Paints what has changed, such as a status line, before long work starts. Input waits.
void paintNow(QWidget& window);

}  // namespace korvint::forms
