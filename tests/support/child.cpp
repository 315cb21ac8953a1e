#include "support/child.h"

#include <QCoreApplication>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <map>
#include <string>

#include "support/testing.h"

namespace korvint {
namespace {

constexpr const char* childOption = "--child-task";

std::map<std::string, ChildTask::Work>& tasks() {
    static std::map<std::string, ChildTask::Work> all;
    return all;
}

}  // namespace

ChildTask::ChildTask(const char* name, Work work) : name_(name) {
    tasks().emplace(name, std::move(work));
}

std::unique_ptr<QProcess> ChildTask::start(const QStringList& arguments) const {
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedChannels);
    child->start(QCoreApplication::applicationFilePath(), QStringList{childOption, name_} + arguments);
    return child;
}

int ChildTask::exitCodeOf(QProcess& child) {
    const bool ended = child.waitForFinished(300'000) && child.exitStatus() == QProcess::NormalExit;
    return ended ? child.exitCode() : -1;
}

std::optional<int> ChildTask::runIfChild() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments[1] != childOption) return std::nullopt;
    const auto task = tasks().find(arguments[2].toStdString());
    if (task == tasks().end()) return 2;
    return failureOf([&] { task->second(arguments.mid(3)); }).empty() ? 0 : 1;
}

void endAtOnce(int exitCode) {
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCode));
#endif
    std::_Exit(exitCode);
}

}  // namespace korvint
