#pragma once

#include <QEventLoop>

#include <functional>
#include <semaphore>

namespace korvint {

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
    std::binary_semaphore scriptsTurn_{0};
    std::binary_semaphore programsTurn_{0};
    std::function<void()> request_;
    int roundsToSettle_ = 0;
    bool isPosted_ = false;
    bool scriptEnded_ = false;
    bool procedureEnded_ = false;
    int leftOpen_ = 0;
};

}  // namespace korvint
