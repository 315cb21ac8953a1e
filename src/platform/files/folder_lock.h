#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>

#include "platform/files/lock_file.h"

namespace korvint {

/// The operating system's lock on a folder: many readers or one writer. It dies with its process.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };

    /// Which folders keep their lock file once nobody holds it. The installation's folders, its data directory and
    /// the shared folder of the publication keep it: many workstations use them over time, and so do builds that
    /// know of no other lock file than one that stays. A folder that the user names for one exchange keeps only what
    /// the exchange leaves there, so the last holder of its lock removes the lock file.
    enum class Folder { Lasting, OneExchange };

    /// How long a taker waits for another holder.
    static constexpr std::chrono::seconds patience{5};

    /// Waits a few seconds for another holder, then fails.
    FolderLock(const QString& folder, Mode mode, Folder kind = Folder::Lasting);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False for a reader of a folder where no lock file can be made, such as a read-only medium, who reads without
    /// the lock.
    bool holds() const { return handle_ != system_calls::noHandle; }
    /// Fails as a taker does whose patience runs out.
    [[noreturn]] static void failAsHeld(const QString& folder);

private:
    /// Whether a lock file that did not open may still come free, so that it is opened again.
    bool isPassing(const system_calls::LockOpening& opening, const QDeadlineTimer& deadline) const;
    /// The lock file that holds the lock; false when it has to be opened again.
    bool take(system_calls::Handle handle, const QDeadlineTimer& deadline) const;
    void letGo();

    QString folder_;
    Mode mode_;
    Folder kind_;
    system_calls::Handle handle_ = system_calls::noHandle;
};

}  // namespace korvint
