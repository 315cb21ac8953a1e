#include "shell/installation_settings.h"

#include <QFileInfo>

#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

QString putiPath(const QString& start) {
    return joinPath(start, "puti.dbf");
}

/// Read as the period tables are: a row that the header hides would be lost without a word.
dbf::Table loadPuti(const Snapshot& snapshot, const QString& start) {
    dbf::Table puti = dbf::load(snapshot, putiPath(start));
    puti.checkRecordCount();
    return puti;
}

/// Whether anything stands under the name, in any letter case. Asked before the lock is taken, whose file would stay
/// in a folder that is no KORV folder; what stands there is then read under the lock.
bool standsThere(const QString& path) {
    return QFileInfo::exists(findPath(path));
}

std::optional<Period> checkedVersion(const QString& path) {
    try {
        const auto rows = dbf::readRows<VersionRow>(dbf::Table::parse(path, readFile(path)));
        if (!rows.empty() && rows[0].varr == VersionRow::checkOf(rows[0].version)) return rows[0].version;
    } catch (const Failure&) {
        // The caption itself shows that the version is not known.
    }
    return std::nullopt;
}

}  // namespace

void migratePuti(const QString& start, FileSystem& files) {
    const QString pnti = joinPath(start, "pnti.dbf");
    // A commit that has removed it has already put the settings in place; the next access finishes the rest.
    if (!standsThere(pnti) || !Snapshot(start, files).exists(pnti)) return;

    Transaction transaction(start, files);
    if (!transaction.exists(pnti)) return;  // another workstation was faster
    dbf::Table newer = dbf::load(transaction, pnti);
    for (const dbf::Record record : newer.records()) newer.markDeleted(record);
    newer.appendFrom(loadPuti(transaction, start));
    dbf::save(transaction, putiPath(start), std::move(newer));
    dbf::erase(transaction, pnti);
    transaction.commit();
}

PutiRow readPuti(const QString& start, FileSystem& files) {
    const auto missing = [&] {
        return Failure("Не найден файл настроек " + shownPath(putiPath(start)) +
                       ". Запускайте программу из ее каталога KORV.");
    };
    if (!standsThere(putiPath(start))) throw missing();
    const Snapshot snapshot(start, files);
    if (!snapshot.exists(putiPath(start))) throw missing();
    const auto rows = dbf::readRows<PutiRow>(loadPuti(snapshot, start));
    if (rows.empty() || (rows[0].var != 0 && rows[0].var != 1)) {
        throw Failure("В файле " + shownPath(putiPath(start)) + " нет верных настроек. Восстановите его из копии.");
    }
    return rows[0];
}

void updatePuti(const QString& start, FileSystem& files, const std::function<void(PutiRow&)>& change) {
    Transaction transaction(start, files);
    dbf::Table puti = loadPuti(transaction, start);
    dbf::updateRows<PutiRow>(puti, change);
    dbf::save(transaction, putiPath(start), std::move(puti));
    transaction.commit();
}

void applyPuti(Workstation& workstation, const PutiRow& puti) {
    workstation.r_var = static_cast<Variant>(puti.var);
    workstation.folders = {.ud = puti.p0d.trimmed(), .ue = puti.p0e.trimmed(), .u0z = puti.p0z.trimmed()};
}

QString derivedRoot(const QString& start) {
    return shownPath(start).left(std::max<qsizetype>(0, start.size() - 4));
}

bool holdsInstallation(const QString& root) {
    return root == withClosingSeparator(root) && fileExists(putiPath(Paths{.u00 = root}.installation()));
}

bool holdsPeriodList(const QString& root) {
    return fileExists(joinPath(Paths{.u00 = root}.us(), "f0250100.dbf"));
}

QString mainCaption(const QString& start) {
    const auto version = checkedVersion(joinPath(start, "dbf/f02501x0.dbf"));
    if (!version) return "КОРВИНТ(Орбелл)(Версия ... )";
    return "КОРВИНТ(Орбелл)(Версия - " + QString::number(version->god).right(2) + '.' + QString::number(version->kv) +
           " )";
}

}  // namespace korvint
