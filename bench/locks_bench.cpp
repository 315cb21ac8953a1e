#include <QTemporaryDir>

#include "generated_site.h"
#include "platform/files/folder_lock.h"

namespace korvint {
namespace {

/// One taking and letting go of a folder's lock by a writer, with nobody else there: a lasting folder keeps its lock
/// file, and the last holder of an exchange folder's removes it, so that every taking makes it anew.
void takeTheLock(benchmark::State& state, FolderLock::Folder kind) {
    const QTemporaryDir folder;
    for (auto _ : state) const FolderLock lock(folder.path(), FolderLock::Mode::Exclusive, kind);
}

void TakeTheLockOfALastingFolder(benchmark::State& state) {
    takeTheLock(state, FolderLock::Folder::Lasting);
}
BENCHMARK(TakeTheLockOfALastingFolder)->Unit(benchmark::kMicrosecond)->UseRealTime();

void TakeTheLockOfAnExchangeFolder(benchmark::State& state) {
    takeTheLock(state, FolderLock::Folder::OneExchange);
}
BENCHMARK(TakeTheLockOfAnExchangeFolder)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace korvint
