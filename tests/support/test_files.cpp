/*
 * Counts the file operations and makes a chosen one fail. Each override calls count, which throws
 * or ends the process when a fault is due, and otherwise does its work. The set of unsynced paths
 * tells a power cut which files to halve.
 */
#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>

#include "platform/base/failure.h"
#include "support/child.h"

namespace korvint {

void TestFiles::failAt(int n) {
    arm(Fault::Once, n);
}

void TestFiles::failFrom(int n) {
    arm(Fault::Lasting, n);
}

void TestFiles::cutPowerAt(int n) {
    arm(Fault::PowerCut, n);
}

void TestFiles::arm(Fault fault, int n) {
    fault_ = fault;
    faultAt_ = n;
    operations_ = 0;
}

void TestFiles::count(const QString& path) {
    ++operations_;
    // With Once and 2, the first operation passes, the second throws and the third passes again.
    if (!hasFailed() || (fault_ == Fault::Once && operations_ > faultAt_)) return;
    if (fault_ != Fault::PowerCut) throw Failure("Нет места на диске: " + path);
    for (const QString& lost : unsynced_) QFile::resize(lost, QFile(lost).size() / 2);
    endAtOnce(exitCodeOfPowerCut);
}

void TestFiles::write(const QString& path, const QByteArray& bytes) {
    // Leaves the torn half on the disk before count raises the fault for this same operation.
    if (operations_ + 1 == faultAt_) FileSystem::write(path, bytes.left(bytes.size() / 2));
    count(path);
    FileSystem::write(path, bytes);
    unsynced_.insert(path);
}

void TestFiles::sync(const QString& path) {
    count(path);
    if (!QFileInfo::exists(path)) FileSystem::sync(path);  // fails as on the disk
    unsynced_.erase(path);
}

void TestFiles::replace(const QString& from, const QString& to) {
    count(to);
    FileSystem::replace(from, to);
    // Renaming syncs no contents, so the unsynced state moves along to the new name.
    if (unsynced_.erase(from)) unsynced_.insert(to);
}

void TestFiles::remove(const QString& path) {
    count(path);
    FileSystem::remove(path);
    unsynced_.erase(path);
}

void TestFiles::makeFolder(const QString& path) {
    count(path);
    FileSystem::makeFolder(path);
}

}  // namespace korvint
