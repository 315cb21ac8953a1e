#pragma once

#include <QEventLoop>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace korvint {

/// A turn that one thread hands to the other. (MinGW's std::binary_semaphore of GCC 12 can lose a release, and both
/// threads then wait for ever.)
class Turn {
public:
    /// Notifies under the lock, so that the taker may destroy the turn as soon as it has it.
    void give() {
        const std::lock_guard lock(mutex_);
        isGiven_ = true;
        given_.notify_one();
    }

    void take() {
        std::unique_lock lock(mutex_);
        given_.wait(lock, [this] { return isGiven_; });
        isGiven_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable given_;
    bool isGiven_ = false;
};

/// Lets a script be written as straight code although the program's dialogs block. The script has a thread of its own,
/// but the two take turns: it runs only while the program stands idle in an event loop.
class Stage {
public:
    void run(const std::function<void()>& procedure, const std::function<void()>& script);

    /// From the script: has the program's thread start the action, and returns when that thread is idle again.
    void perform(std::function<void()> action);

private:
    void onIdle();
    void post(std::function<void()> action);
    void clearUp();

    QEventLoop loop_;
    Turn scriptsTurn_;
    Turn programsTurn_;
    std::function<void()> request_;
    int roundsToSettle_ = 0;
    bool isPosted_ = false;
    bool scriptEnded_ = false;
    bool procedureEnded_ = false;
    int leftOpen_ = 0;
};

}  // namespace korvint
