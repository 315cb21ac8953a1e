/*
 * Gives exchange windows centred text lines, route buttons and a status line, and shows a wait
 * state with the buttons off while work runs.
 */
#include "exchange/ui/exchange_dialog.h"

#include <QScopeGuard>

#include "platform/forms/fields.h"
#include "platform/forms/wait_window.h"

namespace korvint {

ExchangeDialog::ExchangeDialog(const QString& title) : Dialog(title) {}

QLabel* ExchangeDialog::addLine(const QString& text) {
    QLabel* line = add(forms::plainLabel(text));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setMinimumWidth(60 * fontMetrics().averageCharWidth());
    return line;
}

void ExchangeDialog::addRoute(const QString& caption, std::function<void()> route) {
    QPushButton* button = add(newButton(caption, std::move(route)));
    button->setMinimumSize(button->sizeHint() + QSize(48, 12));
    // The first route added takes the focus; later ones find it taken.
    if (!focusWidget()) button->setFocus();
}

void ExchangeDialog::addStatusLine(const QString& text) {
    status_ = addLine(text);
    status_->setMargin(8);
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
}

void ExchangeDialog::whileBusy(const std::function<void()>& work) {
    QWidget* focused = focusWidget();
    const auto enableButtons = [this](bool enabled) {
        for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) button->setEnabled(enabled);
    };
    // Also runs when `work` throws. The buttons are enabled before the focus returns, since a
    // disabled one cannot take it.
    const QScopeGuard restore([&] {
        showStatus({});
        enableButtons(true);
        if (focused) focused->setFocus();
    });
    showStatus("Ж д и т е . . .");
    enableButtons(false);
    // The work runs in this same call and holds up the event loop, so the wait text has to be
    // painted now.
    forms::paintNow(*this);
    work();
}

}  // namespace korvint
