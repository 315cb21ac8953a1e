#include "platform/files/journal.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/base/failure.h"
#include "platform/files/lock_file.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint {
namespace {

using system_calls::FileKind;

QString stagedPath(const QString& path) {
    return path + ".korvint-new";
}

std::filesystem::path native(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

bool namesSomethingInside(const QString& relativePath) {
    const QString path = QDir::cleanPath(relativePath);
    return !path.isEmpty() && QDir::isRelativePath(path) && path != "." && !path.split('/').contains("..");
}

/// The system would see a name cut at its first NUL, and a record's line ends at a line end.
bool hasControlCharacter(const QString& path) {
    return std::ranges::any_of(path, [](QChar character) { return character.category() == QChar::Other_Control; });
}

QString printable(QString path) {
    for (QChar& character : path) {
        if (character.category() == QChar::Other_Control) character = '?';
    }
    return path;
}

/// Whether the name is that of the lock's or the journal's own files, or of a staged file, in any letter case. Windows
/// takes a name with dots or blanks at its end, or with a stream after a colon, for the file itself.
bool isWorkFile(const QString& name) {
    QString file = name.section(':', 0, 0).toLower();
    while (file.endsWith('.') || file.endsWith(' ')) file.chop(1);
    return file == system_calls::lockFile || file == "korvint.plan" || file == "korvint.commit" ||
           file.endsWith(".korvint-new");
}

/// Whether a step of the path is such a name, as it stands or, on Windows, by its long name on the disk.
bool namesAWorkFile(const QString& root, const QString& relativePath) {
    QString path = root;
    for (const QString& part : QDir::cleanPath(relativePath).split('/')) {
        path = joinPath(path, part);
        if (isWorkFile(part) ||
            isWorkFile(QString::fromStdU16String(system_calls::storedName(native(path)).u16string())))
            return true;
    }
    return false;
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

/// What is wrong with a path of a change, put as what a record would require: "требует изменить ...". Empty when the
/// path may be changed.
QString objectionToPath(const QString& root, const QString& relativePath) {
    if (hasControlCharacter(relativePath))
        return "файл с управляющим знаком в имени " + shownPath(printable(relativePath));
    if (!staysInside(root, relativePath)) return "файл " + shownPath(relativePath) + " вне папки " + shownPath(root);
    if (namesAWorkFile(root, relativePath)) return "служебный файл " + shownPath(relativePath);
    return {};
}

/// Whether a file that a record puts is staged as a plain file under a name of its own. A FIFO would keep its
/// readers waiting, and a hard link to another file, perhaps outside the folder, would take the name, and the
/// permissions, of the file that it replaces.
bool isStagedAlone(const QString& path) {
    const FileKind kind = system_calls::kindOf(native(stagedPath(path)), false);
    return kind == FileKind::Missing ||
           (kind == FileKind::Plain && system_calls::linkCount(native(stagedPath(path))) <= 1);
}

/// Whether the folder holds nothing; fails when the system would not take back what the check asked of it.
bool isEmptyFolder(const QString& folder) {
    std::error_code error;
    const bool isEmpty = system_calls::isEmptyFolder(native(folder), error);
    if (error) {
        throw Failure("Не удалось снять с пустой папки " + shownPath(folder) + " пометку на удаление (" +
                      QString::fromLocal8Bit(error.message().c_str()) + "): система удалит ее. Повторите действие.");
    }
    return isEmpty;
}

[[noreturn]] void refuse(const QString& record, const QString& reason) {
    throw Failure(reason + " Ничего не изменено. Удалите файл " + shownPath(record) + " и повторите действие.");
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
    if (QFileInfo::exists(commitPath())) finish(readPlan(commitPath()), commitPath());
    if (QFileInfo::exists(planPath())) discard(readPlan(planPath()), planPath());
}

bool Journal::mayRecover() const {
    const auto mayChange = [](const QString& path) { return system_calls::mayChangeName(native(path)); };
    for (const QString& record : records()) {
        if (!QFileInfo::exists(record)) continue;
        if (!mayChange(record)) return false;
        for (const Step& step : readPlan(record)) {
            if (!mayChange(step.path) || (step.action == Action::Put && !mayChange(stagedPath(step.path)))) {
                return false;
            }
        }
    }
    return true;
}

std::vector<FileChange> Journal::unfinishedChanges() const {
    std::vector<FileChange> changes;
    if (!QFileInfo::exists(commitPath())) return changes;
    for (const Step& step : readPlan(commitPath())) {
        if (step.action == Action::Remove) changes.push_back({step.path, std::nullopt});
        if (step.action == Action::Put && QFileInfo::exists(stagedPath(step.path))) {
            perform(&step, commitPath(), [&] { changes.push_back({step.path, readFile(stagedPath(step.path))}); });
        }
    }
    return changes;
}

Journal::Plan Journal::planOf(const std::vector<FileChange>& changes) const {
    std::set<QString> newFolders;  // a parent sorts before its children
    Plan fileSteps;
    for (const auto& [path, bytes] : changes) {
        const QString relativePath = QDir(root_).relativeFilePath(path);
        if (!staysInside(root_, relativePath)) {
            throw Failure("Файл " + shownPath(path) + " лежит вне папки " + shownPath(root_) + ".");
        }
        if (const QString objection = objectionToPath(root_, relativePath); !objection.isEmpty()) {
            throw Failure("Нельзя изменить " + objection + ".");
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
    // A plan may be cut short by a power cut before anything was staged; a commit record is the synced plan.
    if (!lines.takeLast().isEmpty() && record == commitPath()) {
        refuse(record, "Файл " + shownPath(record) + " оборван: его последняя строка не закончена.");
    }
    Plan plan;
    for (const QString& line : lines) {
        const Step step{static_cast<Action>(line.isEmpty() ? 0 : line[0].toLatin1()), joinPath(root_, line.mid(1))};
        QString objection = objectionToPath(root_, line.mid(1));
        if (objection.isEmpty()) objection = objectionToStep(step, shownPath(line.mid(1)));
        if (!objection.isEmpty()) refuse(record, "Файл " + shownPath(record) + " требует " + objection + ".");
        plan.push_back(step);
    }
    return plan;
}

QString Journal::objectionToStep(const Step& step, const QString& relativePath) const {
    const FileKind kind = system_calls::kindOf(native(step.path), false);
    switch (step.action) {
        case Action::MakeFolder:
            if (kind == FileKind::Missing || kind == FileKind::Folder) return {};
            return "создать папку " + relativePath + " на месте файла";
        case Action::Put:
            if (system_calls::kindOf(native(step.path), true) == FileKind::Folder) {
                return "заменить папку " + relativePath + " файлом";
            }
            if (!isStagedAlone(step.path)) {
                return "заменить файл " + relativePath + " файлом " + stagedPath(relativePath) +
                       ", который не является обычным файлом с одним именем";
            }
            return {};
        case Action::Remove:
            if (kind == FileKind::Folder && !isEmptyFolder(step.path)) {
                return "удалить папку " + relativePath + ", в которой есть файлы";
            }
            if (kind == FileKind::Link && !system_calls::removesLinkAlone(native(step.path))) {
                return "удалить ссылку " + relativePath + " на папку, которую система не удаляет без самой папки";
            }
            return {};
    }
    return "выполнить неизвестное действие " + printable(static_cast<char>(step.action) + relativePath);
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

void Journal::finish(const Plan& plan, const QString& record) {
    perform(nullptr, record, [&] { files_.sync(root_); });
    for (const Step& step : plan) {
        perform(&step, record, [&] {
            if (step.action == Action::Put && QFileInfo::exists(stagedPath(step.path))) {
                files_.replace(stagedPath(step.path), step.path);
            }
            if (step.action == Action::Remove) files_.remove(step.path);
        });
    }
    syncFolders(plan, record);
    files_.remove(commitPath());
}

void Journal::discard(const Plan& plan, const QString& record) {
    if (!QFileInfo::exists(planPath())) return;  // nothing is staged yet, or the switch may have been made after all
    for (auto step = plan.rbegin(); step != plan.rend(); ++step) {
        perform(&*step, record, [&] {
            if (step->action == Action::Put) files_.remove(stagedPath(step->path));
            // Only a folder that is still empty; never a file.
            const bool isFolder = system_calls::kindOf(native(step->path), false) == FileKind::Folder;
            if (step->action == Action::MakeFolder && isFolder && isEmptyFolder(step->path)) {
                files_.remove(step->path);
            }
        });
    }
    files_.remove(planPath());
}

void Journal::perform(const Step* step, const QString& record, const std::function<void()>& action) const {
    try {
        action();
    } catch (const Failure& failure) {
        if (record.isEmpty()) throw;
        const QString which =
            step ? ": не удался шаг «" +
                       printable(static_cast<char>(step->action) + QDir(root_).relativeFilePath(step->path)) + "»"
                 : QString();
        throw Failure(failure.text() + " Изменения из файла " + shownPath(record) + " внесены не полностью" + which +
                      ". Устраните причину и повторите действие или восстановите папку " + shownPath(root_) +
                      " из копии и удалите файл " + shownPath(record) + ".");
    }
}

void Journal::syncFolders(const Plan& plan, const QString& record) {
    std::map<QString, const Step*> folders;  // each with the first step in it
    for (const Step& step : plan) folders.try_emplace(folderOf(step.path), &step);
    for (const auto& [folder, step] : folders) {
        // Where no folder stands, its steps found no file to change. One that the system tells nothing of is synced
        // all the same, so that its failure is named.
        const FileKind kind = system_calls::kindOf(native(folder), true);
        if (kind == FileKind::Folder || kind == FileKind::Unknown) perform(step, record, [&] { files_.sync(folder); });
    }
}

}  // namespace korvint
