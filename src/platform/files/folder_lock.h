#pragma once

#include <QString>

#include "platform/files/system_calls.h"

namespace korvint {

/// The operating system's lock on a folder: many readers or one writer. It dies with its process.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };

    /// Waits a few seconds for another holder, then fails.
    FolderLock(const QString& folder, Mode mode);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    system_calls::Handle handle_;
};

}  // namespace korvint
