#include "support/stage.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>

#include <thread>
#include <utility>

#ifdef _WIN32
#include <qpa/qwindowsysteminterface.h>
#endif

#include "platform/forms/guard.h"
#include "platform/forms/main_window.h"

namespace korvint {
namespace {

/// The one thread that runs the scripts, one after another, and never ends. MinGW's runtime frees the thread-local
/// storage of an ending thread before it runs the destructors of Qt's thread-local objects (the JIT stack of a regular
/// expression), so a thread that ends after a script has matched a long text may crash.
class ScriptThread {
public:
    static ScriptThread& instance() {
        static auto* const thread = new ScriptThread;  // left to the end of the process, which stops it
        return *thread;
    }

    /// Returns at once; `job` runs on the script thread.
    void start(std::function<void()> job) {
        job_ = std::move(job);
        jobGiven_.give();
    }

private:
    ScriptThread() {
        std::thread([this] {
            for (;;) {
                jobGiven_.take();
                std::exchange(job_, {})();
            }
        }).detach();
    }

    Turn jobGiven_;
    std::function<void()> job_;
};

}  // namespace

void Stage::run(const std::function<void()>& procedure, const std::function<void()>& script) {
    Turn scriptDone;
    ScriptThread::instance().start([&] {
        scriptsTurn_.take();
        try {
            script();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        scriptEnded_ = true;
        programsTurn_.give();
        scriptDone.give();
    });
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { onIdle(); });
    post([&] {
        forms::guarded(procedure);
        procedureEnded_ = true;
    });
    loop_.exec();
    QObject::disconnect(idle);
    scriptDone.take();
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
