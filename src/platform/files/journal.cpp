#include "platform/files/journal.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/base/failure.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint {
namespace {

QString stagedPath(const QString& path) {
    return path + ".korvint-new";
}

bool namesSomethingInside(const QString& relativePath) {
    const QString path = QDir::cleanPath(relativePath);
    return !path.isEmpty() && QDir::isRelativePath(path) && path != "." && !path.split('/').contains("..") &&
           !path.contains('\n');
}

/// Whether the path leads out of the root through a link (on Windows also a junction) on its way: the file
/// operations would follow it. A link that leads nowhere counts as leading out.
bool leavesThroughALink(const QString& root, const QString& relativePath) {
    const QString inside = QDir(root).canonicalPath() + '/';
    QString path = root;
    for (const QString& part : QDir::cleanPath(relativePath).split('/')) {
        path = joinPath(path, part);
        const QFileInfo step(path);
        if (!step.exists() && !step.isSymLink()) return false;
        if ((step.isSymLink() || step.isJunction()) && !(step.canonicalFilePath() + '/').startsWith(inside))
            return true;
    }
    return false;
}

/// Whether the system can follow the whole path, as far as it exists. A loop of links, a name too long or a folder
/// that may not be looked into would otherwise stop a record half done, and stop it again at every later access.
bool resolvesWhole(const QString& path) {
    for (std::filesystem::path step = QFileInfo(path).filesystemFilePath();; step = step.parent_path()) {
        std::error_code error;
        if (std::filesystem::status(step, error).type() != std::filesystem::file_type::not_found) return !error;
        if (step.parent_path() == step) return false;
    }
}

/// A record may come with a foreign folder, so it must not be able to name anything outside, by its text or by a
/// link inside the folder, nor anything that the system cannot reach.
bool staysInside(const QString& root, const QString& relativePath) {
    return namesSomethingInside(relativePath) && !leavesThroughALink(root, relativePath) &&
           !leavesThroughALink(root, stagedPath(relativePath)) && resolvesWhole(joinPath(root, relativePath)) &&
           resolvesWhole(joinPath(root, stagedPath(relativePath)));
}

/// Whether a file that a record puts is staged under a name of its own. A staged file that is a hard link to another
/// file, perhaps outside the folder, would take the name, and the permissions, of the file that it replaces.
bool isStagedAlone(const QString& path) {
    return system_calls::linkCount(QFileInfo(stagedPath(path)).filesystemFilePath()) <= 1;
}

/// What would stop the commit after its switch is refused before it.
void checkReplaceable(const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !(target.isFile() && target.isWritable())) {
        throw Failure("Файл " + shownPath(path) + " недоступен для записи. Проверьте права доступа.");
    }
}

/// A network may report a failure for a renaming that it has done. To discard the staged files then would leave a
/// record of which only the removals can be carried out.
void makeSwitch(FileSystem& files, const QString& plan, const QString& commit) {
    try {
        files.replace(plan, commit);
    } catch (const Failure&) {
        if (!QFileInfo::exists(commit)) throw;
    }
}

}  // namespace

QString Journal::planPath() const {
    return joinPath(root_, "korvint.plan");
}

QString Journal::commitPath() const {
    return joinPath(root_, "korvint.commit");
}

void Journal::commit(const std::vector<FileChange>& changes) {
    const Plan plan = planOf(changes);
    if (plan.empty()) return;
    try {
        prepare(plan, changes);
        makeSwitch(files_, planPath(), commitPath());
    } catch (const Failure&) {
        try {
            discard(plan);
        } catch (const Failure&) {
            // The first failure is the one to report; the next access clears away what is left.
        }
        throw;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            return finish(plan);
        } catch (const Failure& failure) {
            if (attempt == 1) continue;
            throw Failure(failure.text() + " Изменения приняты, их запись завершится при следующем обращении к папке.");
        }
    }
}

bool Journal::isInterrupted() const {
    return QFileInfo::exists(commitPath()) || QFileInfo::exists(planPath());
}

void Journal::recover() {
    if (QFileInfo::exists(commitPath())) finish(readPlan(commitPath()));
    if (QFileInfo::exists(planPath())) discard(readPlan(planPath()));
}

std::vector<FileChange> Journal::unfinishedChanges() const {
    std::vector<FileChange> changes;
    if (!QFileInfo::exists(commitPath())) return changes;
    for (const auto& [action, path] : readPlan(commitPath())) {
        if (action == Action::Remove) changes.push_back({path, std::nullopt});
        if (action == Action::Put && QFileInfo::exists(stagedPath(path))) {
            changes.push_back({path, readFile(stagedPath(path))});
        }
    }
    return changes;
}

Journal::Plan Journal::planOf(const std::vector<FileChange>& changes) const {
    std::set<QString> newFolders;  // a parent sorts before its children
    Plan fileSteps;
    for (const auto& [path, bytes] : changes) {
        if (!staysInside(root_, QDir(root_).relativeFilePath(path))) {
            throw Failure("Файл " + shownPath(path) + " лежит вне папки " + shownPath(root_) + ".");
        }
        checkReplaceable(path);
        if (!bytes && !QFileInfo::exists(path)) continue;
        for (QString folder = folderOf(path); !QFileInfo::exists(folder); folder = folderOf(folder)) {
            newFolders.insert(folder);
        }
        fileSteps.push_back({bytes ? Action::Put : Action::Remove, path});
    }
    Plan plan;
    for (const QString& folder : newFolders) plan.push_back({Action::MakeFolder, folder});
    plan.insert(plan.end(), fileSteps.begin(), fileSteps.end());
    return plan;
}

void Journal::writePlan(const Plan& plan) {
    QByteArray record;
    for (const auto& [action, path] : plan) {
        record += static_cast<char>(action) + QDir(root_).relativeFilePath(path).toUtf8() + '\n';
    }
    files_.write(planPath(), record);
    files_.sync(planPath());
    files_.sync(root_);
}

Journal::Plan Journal::readPlan(const QString& record) const {
    QStringList lines = QString::fromUtf8(readFile(record)).split('\n');
    lines.removeLast();  // empty, or cut short before anything was staged
    Plan plan;
    for (const QString& line : lines) {
        const QString path = joinPath(root_, line.mid(1));
        const bool puts = line.startsWith(static_cast<char>(Action::Put));
        if (!staysInside(root_, line.mid(1)) || (puts && !isStagedAlone(path))) {
            throw Failure("Файл " + shownPath(record) + " требует изменить файл " + line.mid(1) + " вне папки " +
                          shownPath(root_) + ". Ничего не изменено. Удалите файл " + shownPath(record) +
                          " и повторите действие.");
        }
        plan.push_back({static_cast<Action>(line[0].toLatin1()), path});
    }
    return plan;
}

void Journal::prepare(const Plan& plan, const std::vector<FileChange>& changes) {
    writePlan(plan);
    for (const auto& [action, path] : plan) {
        if (action == Action::MakeFolder) files_.makeFolder(path);
    }
    for (const auto& [path, bytes] : changes) {
        if (bytes) files_.write(stagedPath(path), *bytes);
    }
    for (const auto& [path, bytes] : changes) {
        if (bytes) files_.sync(stagedPath(path));
    }
    syncFolders(plan);
}

void Journal::finish(const Plan& plan) {
    files_.sync(root_);
    for (const auto& [action, path] : plan) {
        if (action == Action::Put && QFileInfo::exists(stagedPath(path))) files_.replace(stagedPath(path), path);
        if (action == Action::Remove) files_.remove(path);
    }
    syncFolders(plan);
    files_.remove(commitPath());
}

void Journal::discard(const Plan& plan) {
    if (!QFileInfo::exists(planPath())) return;  // nothing is staged yet, or the switch may have been made after all
    for (auto step = plan.rbegin(); step != plan.rend(); ++step) {
        if (step->action == Action::Put) files_.remove(stagedPath(step->path));
        if (step->action == Action::MakeFolder && QDir(step->path).isEmpty()) files_.remove(step->path);
    }
    files_.remove(planPath());
}

void Journal::syncFolders(const Plan& plan) {
    std::set<QString> folders;
    for (const Step& step : plan) folders.insert(folderOf(step.path));
    for (const QString& folder : folders) files_.sync(folder);
}

}  // namespace korvint
