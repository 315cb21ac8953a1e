/*
 * Lists the table files to examine, diagnoses them by their headers and corrects a wrong record
 * count. `repairTargets` supplies the path, the lock root and the index tags, and the other steps
 * need no more than that. `diagnose` reads under a snapshot, while `mendRecordCount` reads the
 * file afresh in its own transaction and does not rely on an earlier diagnosis.
 */
#include "shell/repair.h"

#include <QFile>

#include "model/layouts.h"
#include "platform/dbf/header.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

std::vector<TableId> examinedTables(Edition edition, RepairScope scope) {
    using enum TableId;
    std::vector tables = {f0250101, f0250102, f0250103, f0250105, f0250113, f0250116, f0250118, f0250121};
    if (scope == RepairScope::CurrentPeriod) {
        tables.insert(tables.end(), {f0250104, f0250110, f0250111, f0250114, f0250115, f02501p0, f0250106, f0250107,
                                     f0250108, f0250109, f0250119});
    }
    if (edition == Edition::From2012) std::erase(tables, f0250118);
    return tables;
}

/// A table that came through an exchange has fewer fields than a period's own.
std::vector<dbf::Tag> tagsThatFit(std::vector<dbf::Tag> tags, const dbf::Table& table) {
    const auto isMissing = [&](const dbf::KeyPart& part) { return !table.findColumn(part.field); };
    // A single missing field drops the whole tag; tags whose fields are all there stay.
    std::erase_if(tags, [&](const dbf::Tag& tag) { return std::ranges::any_of(tag.parts, isMissing); });
    return tags;
}

}  // namespace

std::vector<RepairTarget> repairTargets(const Workstation& workstation, RepairScope scope) {
    const bool isFixed = scope == RepairScope::FixedFolder;
    const QString root = isFixed ? workstation.settings.repairFolder : workstation.paths.us();
    // The fixed folder holds its tables directly. Otherwise they lie in the period's directory,
    // while the lock root remains the data root above it.
    const QString folder = isFixed ? root : joinPath(root, workstation.current.period.directoryName());
    std::vector<RepairTarget> targets;
    for (const TableId id : examinedTables(workstation.current.edition(), scope)) {
        targets.push_back({findPath(joinPath(folder, fileName(id))), root, tagsOf(id)});
    }
    if (!isFixed) targets.push_back(periodListTarget(workstation));
    // This runs after the period list is added, so that target too is dropped when its file is
    // absent.
    std::erase_if(targets, [](const RepairTarget& target) { return !QFile::exists(target.path); });
    return targets;
}

RepairTarget periodListTarget(const Workstation& workstation) {
    return {findPath(joinPath(workstation.paths.us(), "f0250100.dbf")), workstation.paths.us()};
}

Diagnosis diagnose(const RepairTarget& target, FileSystem& files) {
    const Snapshot snapshot(target.lockRoot, files);
    expectPlainFile(target.path);  // a FIFO or a device is named, not opened
    // The probe asks for write access too, since mending needs it, and `ExistingOnly` keeps it
    // from creating a file that has vanished.
    if (!QFile(target.path).open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return Diagnosis::CannotOpen;
    const QByteArray file = snapshot.read(target.path);
    if (!dbf::hasTableType(file)) return Diagnosis::NotATable;
    const auto header = dbf::readHeader(file);
    if (!header) return Diagnosis::BrokenHeader;
    // A difference either way counts: a header with 120 records over a file of 118 is as wrong as
    // one with 116.
    return header->recordCount == header->recordsInFile ? Diagnosis::Sound : Diagnosis::WrongCount;
}

void mendRecordCount(const RepairTarget& target, FileSystem& files) {
    Transaction transaction(target.lockRoot, files);
    QByteArray file = transaction.read(target.path);
    // The count is corrected in the bytes before they are parsed, so `parse` sees the mended
    // header. If the header cannot be read, the bytes go on unchanged.
    if (const auto header = dbf::readHeader(file)) dbf::writeRecordCount(file, header->recordsInFile);
    dbf::Table table = dbf::Table::parse(target.path, std::move(file));
    // The tags are chosen while `table` still has its columns, before it is moved into `save`.
    const std::vector tags = tagsThatFit(target.tags, table);
    dbf::save(transaction, target.path, std::move(table), tags);
    transaction.commit();
}

}  // namespace korvint
