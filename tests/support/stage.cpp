#include "support/stage.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>

#include <thread>

#ifdef _WIN32
#include <qpa/qwindowsysteminterface.h>
#endif

#include "platform/forms/guard.h"
#include "platform/forms/main_window.h"

namespace korvint {

void Stage::run(const std::function<void()>& procedure, const std::function<void()>& script) {
    std::thread scriptThread([&] {
        scriptsTurn_.take();
        try {
            script();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        scriptEnded_ = true;
        programsTurn_.give();
    });
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { onIdle(); });
    post([&] {
        forms::guarded(procedure);
        procedureEnded_ = true;
    });
    loop_.exec();
    QObject::disconnect(idle);
    scriptThread.join();
}

void Stage::perform(std::function<void()> action) {
    request_ = std::move(action);
    programsTurn_.give();
    scriptsTurn_.take();
}

void Stage::post(std::function<void()> action) {
    isPosted_ = true;
    const auto start = [this, action = std::move(action)] {
        isPosted_ = false;
        roundsToSettle_ = 3;
        action();
    };
    QMetaObject::invokeMethod(&loop_, start, Qt::QueuedConnection);
}

void Stage::onIdle() {
    if (isPosted_) return;
#ifdef _WIN32
    // The minimal platform's dispatcher on Windows is a core one, which leaves the window system's events queued (such
    // as the activation that the user asks of the front window) until a window is next shown. Deliver them here, as
    // the platforms' own dispatchers do, before the script's turn.
    if (QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents)) {
        return QAbstractEventDispatcher::instance()->wakeUp();
    }
#endif
    if (roundsToSettle_-- > 0) return QAbstractEventDispatcher::instance()->wakeUp();  // for what the action queued
    if (!scriptEnded_) {
        scriptsTurn_.give();
        programsTurn_.take();
    }
    post(scriptEnded_ ? [this] { clearUp(); } : std::move(request_));
}

void Stage::clearUp() {
    auto* dialog = qobject_cast<QDialog*>(forms::frontWindow());
    if (!dialog && procedureEnded_) return loop_.quit();

    const auto* box = qobject_cast<QMessageBox*>(dialog);
    const QString name = dialog ? dialog->windowTitle() + (box ? ": " + box->text() : "") : "the main window";
    ADD_FAILURE() << "Still open at the end of the script: " << name.toStdString();
    if (++leftOpen_ > 20) std::abort();
    dialog ? dialog->done(QDialog::Rejected) : QCoreApplication::exit(1);
}

}  // namespace korvint
