#pragma once

#include <set>

#include "platform/files/file_system.h"

namespace korvint {

/// The real disk without the time that syncing takes, and with faults on demand.
class TestFiles : public FileSystem {
public:
    /// The `n`th operation from now on fails, a write after half of its bytes; 0 ends the faults.
    void failAt(int n);
    /// The same, and so does every later one.
    void failFrom(int n);
    /// At the `n`th operation the process dies, and what was written but not synced is lost.
    void cutPowerAt(int n);

    bool hasFailed() const { return faultAt_ > 0 && operations_ >= faultAt_; }

    void write(const QString& path, const QByteArray& bytes) override;
    void sync(const QString& path) override;
    void replace(const QString& from, const QString& to) override;
    void remove(const QString& path) override;
    void makeFolder(const QString& path) override;

    static constexpr int exitCodeOfPowerCut = 42;

private:
    enum class Fault { Once, Lasting, PowerCut };

    void arm(Fault fault, int n);
    void count(const QString& path);

    Fault fault_ = Fault::Once;
    int faultAt_ = 0;
    int operations_ = 0;
    std::set<QString> unsynced_;
};

}  // namespace korvint
