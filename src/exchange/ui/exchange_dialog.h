#pragma once

#include <QLabel>

#include "platform/forms/dialog.h"

namespace korvint {

/// What the dialogs of export and import share: a column of routes above a status line.
class ExchangeDialog : public forms::Dialog {
protected:
    explicit ExchangeDialog(const QString& title);

    /// A text on a row of its own, which keeps its height while it is empty.
    QLabel* addLine(const QString& text = {});
    void addRoute(const QString& caption, std::function<void()> route);
    /// Follows the routes.
    void addStatusLine(const QString& text = {});

    void showStatus(const QString& text) { status_->setText(text); }
    /// Asks the user to wait, with the buttons disabled, until the work ends or fails; then the status line is empty.
    void whileBusy(const std::function<void()>& work);

private:
    QLabel* status_ = nullptr;
};

}  // namespace korvint
