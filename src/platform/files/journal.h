#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "platform/files/file_system.h"

namespace korvint {

/// The change of one file: its new contents, or nothing for its removal.
struct FileChange {
    QString path;
    std::optional<QByteArray> bytes;
};

/// Changes a set of files under one root all together or not at all; docs/formats.md describes the protocol.
/// Whoever changes anything through it holds the root's exclusive lock.
class Journal {
public:
    Journal(QString root, FileSystem& files) : root_(std::move(root)), files_(files) {}

    void commit(const std::vector<FileChange>& changes);

    bool isInterrupted() const;
    /// Finishes an interrupted commit that had made its switch, and discards one that had not.
    void recover();
    /// Whether this user may carry out what `recover` would do: change every name that a record's step changes, its
    /// staged file's and the record's own, also where the sticky bit keeps users from each other's files. Fails, as
    /// `recover` does, for a record that is refused.
    bool mayRecover() const;
    /// What `recover` would still do, for a reader that may not write. A staged file that cannot be read is named with
    /// its record and step.
    std::vector<FileChange> unfinishedChanges() const;
    /// The paths of the records that stand in the root while a commit runs or after it was cut short.
    QStringList records() const { return {planPath(), commitPath()}; }

private:
    enum class Action : char { MakeFolder = 'd', Put = '+', Remove = '-' };
    struct Step {
        Action action;
        QString path;
    };
    using Plan = std::vector<Step>;

    Plan planOf(const std::vector<FileChange>& changes) const;
    void writePlan(const Plan& plan);
    /// Refuses, before any step is done, a record of which a step could not be carried out or would do harm.
    Plan readPlan(const QString& record) const;
    /// What a record would require that could not be done whole, following "требует"; empty when nothing.
    QString objectionToStep(const Step& step, const QString& relativePath) const;
    void prepare(const Plan& plan, const std::vector<FileChange>& changes);
    /// Each carries out a plan; with the record that holds it, whatever fails names the record, and the step where
    /// there is one.
    void finish(const Plan& plan, const QString& record = {});
    void discard(const Plan& plan, const QString& record = {});
    void perform(const Step* step, const QString& record, const std::function<void()>& action) const;
    /// Syncs each folder that holds a name that a step changes, and that stands.
    void syncFolders(const Plan& plan, const QString& record = {});

    QString planPath() const;
    QString commitPath() const;

    QString root_;
    FileSystem& files_;
};

}  // namespace korvint
