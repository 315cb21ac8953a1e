/*
 * Puts a framed note over the front window and gets it onto the screen before the caller starts
 * work that keeps the event loop from running.
 */
#include "platform/forms/wait_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include "platform/forms/main_window.h"

namespace korvint::forms {

WaitWindow::WaitWindow(const QString& text) : QLabel(frontWindow(), Qt::ToolTip) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFrameShape(Box);
    setMargin(24);
    adjustSize();
    // Comes after `adjustSize`, as the centre depends on the final size.
    if (const QWidget* below = parentWidget()) move(below->geometry().center() - rect().center());
    show();
    paintNow(*this);
}

void paintNow(QWidget& window) {
    // A window that is not exposed, for instance because it is covered, would otherwise hold the
    // loop forever.
    const QDeadlineTimer deadline(500);
    // Keys and clicks stay queued, so no user action can start in the middle of the caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // `repaint` draws at once, while `update` would wait for the event loop.
    window.repaint();
}

}  // namespace korvint::forms
