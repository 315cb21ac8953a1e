/*
 * Reads an exchange folder into memory as one snapshot and refuses it whole when a required table
 * is missing, miscounted or from another period. Each table passes the same checks before its rows
 * are used, and only then are the rows cut down to the wanted period. Nothing is written here, so
 * an import can start from a set that is already complete.
 */
#include "exchange/received_set.h"

#include "model/row_parts.h"
#include "platform/dbf/header.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

/// As much of a directory row as an import reads.
struct ReceivedOrganization : Organization {
    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        describeKey(row.key, field);
        field(dbf::text("noysl", 15), row.noysl);
        field(dbf::text("npr", 120), row.npr);
        field(dbf::text("shifr", 10), row.shifr);
    }
};

/// A table that holds more records than it admits would be imported in part.
bool isMiscounted(const QByteArray& file) {
    // A header that cannot be read does not count as a miscount; such a file goes on to the
    // parser.
    const std::optional header = dbf::readHeader(file);
    return header && header->recordCount != header->recordsInFile;
}

/// Without a row of the period, a table would pass for an empty one and clear the local report.
void checkPeriod(const dbf::Table& table, Stamp stamp) {
    const std::vector rows = dbf::readRows<StampedRow>(table);
    // An empty table passes, since a sender may leave a form empty. One matching row is enough;
    // rows of other periods beside it are left out later by `stamped`.
    if (rows.empty() || std::ranges::count(rows, stamp, &StampedRow::stamp) > 0) return;
    throw Failure("Файл " + shownPath(table.path()) + " относится к другому отчетному периоду (год " +
                  rows[0].stamp.god.text() + ", квартал " + rows[0].stamp.kv.text() +
                  "). Выберите этот период или запросите данные за текущий.");
}

dbf::Table openTable(const Snapshot& snapshot, const QString& path, Stamp stamp) {
    if (!snapshot.exists(path)) {
        throw Failure("Нет файла " + shownPath(path) + ". Проверьте путь или попросите прислать данные заново.");
    }
    QByteArray file = snapshot.read(path);
    // Checked before parsing, because the parser takes over the bytes.
    if (isMiscounted(file)) throw Failure("Файл " + shownPath(path) + " поврежден. Попросите прислать данные заново.");
    dbf::Table table = dbf::Table::parse(path, std::move(file));
    checkPeriod(table, stamp);
    return table;
}

std::vector<Organization> organizationsOf(const dbf::Table& table, Stamp stamp) {
    std::vector rows = stamped(dbf::readRows<ReceivedOrganization>(table), stamp);
    std::ranges::stable_sort(rows, {}, [](const Organization& row) { return row.key.nopr; });
    // Cuts each row down to its base, which loses nothing, as ReceivedOrganization adds only a
    // shorter field list.
    return {rows.begin(), rows.end()};
}

ReceivedSet readSet(const Snapshot& snapshot, const QString& folder, Period period, FormSet formSet) {
    const Stamp stamp = period.stamp();
    ReceivedSet set{
        organizationsOf(openTable(snapshot, joinPath(folder, fileName(Organization::table)), stamp), stamp)};
    for (const Form form : formsAndStatements(period.edition())) {
        if (!formSet.has(form)) continue;
        const QString path = joinPath(folder, fileName(tableOf(form)));
        // Form 5 alone may be missing. It then gets no entry in `reports`, unlike an empty table,
        // whose empty entry makes an import clear the local report.
        if (form == Form::Appendix && !snapshot.exists(path)) {
            set.lacksAppendix = true;
        } else {
            const ReportTable table(openTable(snapshot, path, stamp), layoutOf(form, period.edition()));
            set.reports[form] = stamped(table.rows(), stamp);
        }
    }
    return set;
}

}  // namespace

bool ReceivedSet::holds(Code<5> nopr) const {
    return !nopr.isBlank() && std::ranges::any_of(organizations, [&](const auto& row) { return row.key.nopr == nopr; });
}

ReceivedSet readReceivedSet(const QString& folder, Period period, FormSet formSet, FileSystem& files) {
    ReceivedSet set;
    readAsOne(folder, files, FolderLock::Folder::OneExchange,
              [&](const Snapshot& snapshot) { set = readSet(snapshot, folder, period, formSet); });
    return set;
}

}  // namespace korvint
