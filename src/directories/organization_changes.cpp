/*
 * Adds, edits, renumbers and deletes organizations in one period's directory, carrying the report
 * data along where that is asked for. Changes to the directory go through `PeriodChange::edit`,
 * and a function that can refuse makes its checks before its first edit. A duplicate is reported
 * by returning false, while an organization that has vanished, or report rows in the way, raise a
 * `Failure` with a message for the user.
 */
#include "directories/organization_changes.h"

#include <algorithm>

#include "model/row_parts.h"
#include "platform/files/paths.h"
#include "shell/deletion.h"

namespace korvint {
namespace {

// In earlier periods `nextOrganizationId` gives 0.
constexpr Period firstWithIdentifiers{2010, 3};

bool isTaken(const PeriodTables& tables, OrgKey key) {
    const std::vector rows = tables.rows<KeyedRow>(Organization::table);
    return std::ranges::find(rows, key, &KeyedRow::key) != rows.end();
}

/// Another workstation may have deleted or renumbered what this one still shows.
void checkListed(const PeriodTables& tables, OrgKey key) {
    if (isTaken(tables, key)) return;
    throw Failure("В справочнике " + shownPath(tables.pathOf(Organization::table)) +
                  " больше нет этой организации. Откройте справочник заново.");
}

// For messages only: number "00123" with member " 4" becomes "00123 (входящая 4)", and a head
// shows its number alone.
QString shownKey(OrgKey key) {
    const QString nopr = key.nopr.text().trimmed();
    return key.isMember() ? nopr + " (входящая " + key.noprv.text().trimmed() + ')' : nopr;
}

/// A number that the directory no longer lists may still hold report rows: moving the organization's onto them would
/// make one report of two.
void checkNoReportsUnder(const PeriodTables& tables, OrgKey key, const std::vector<TableId>& ids) {
    // Gathers the names of all the tables concerned before failing, so that one message shows
    // everything.
    QStringList holding;
    for (const TableId id : ids) {
        const std::vector rows = tables.rows<KeyedRow>(id);
        if (std::ranges::find(rows, key, &KeyedRow::key) != rows.end()) holding << fileName(id);
    }
    if (holding.isEmpty()) return;
    // `ids.front()` supplies the folder, so `ids` must not be empty; `renumber` calls this only
    // when it has report tables.
    throw Failure("В папке " + shownPath(folderOf(tables.pathOf(ids.front()))) + " под номером " + shownKey(key) +
                  " еще хранится отчетность: " + holding.join(", ") +
                  ". Перенос данных на этот номер смешал бы ее с отчетностью организации, поэтому номер не изменен. "
                  "Выберите другой номер.");
}

void moveRows(dbf::Table& table, OrgKey from, OrgKey to) {
    dbf::updateRows<KeyedRow>(table, [&](KeyedRow& row) {
        if (row.key == from) row.key = to;
    });
}

}  // namespace

void stampDirectory(PeriodChange& change) {
    const Stamp stamp = change.period().stamp();
    const auto isStamped = [&](const StampedRow& row) { return row.stamp == stamp; };
    // Avoids rewriting the table when there is nothing to change. `all_of` is true for no rows, so
    // an empty directory is left alone as well.
    if (std::ranges::all_of(change.rows<StampedRow>(Organization::table), isStamped)) return;
    change.edit(Organization::table, [&](dbf::Table& table) { stampAll(table, stamp); });
}

bool addOrganization(PeriodChange& change, Organization row) {
    if (isTaken(change, row.key)) return false;
    // Overrides whatever stamp the caller's row had; `row` is a copy, so the caller does not see
    // it.
    row.stamp = change.period().stamp();
    change.edit(Organization::table, [&](dbf::Table& table) { dbf::appendRows(table, std::vector{row}); });
    return true;
}

int nextOrganizationId(const PeriodTables& tables) {
    if (tables.variant() != Variant::Ministry || tables.period() < firstWithIdentifiers) return 0;
    int r_idmax = 0;
    // One more than the highest identifier in use: 4, 9 and 7 give 10, an empty directory gives 1.
    // Gaps are not filled, and nothing is reserved until a row with the number is stored.
    for (const Organization& row : tables.rows<Organization>()) r_idmax = std::max<int>(r_idmax, row.id);
    return r_idmax + 1;
}

void changeOrganization(PeriodChange& change, OrgKey key, const std::function<void(Organization&)>& edit) {
    // Without this check a key that is no longer there would match no row, and the edit would be
    // lost without a word.
    checkListed(change, key);
    change.edit(Organization::table, [&](dbf::Table& table) {
        dbf::updateRows<Organization>(table, [&](Organization& row) {
            if (row.key == key) edit(row);
        });
    });
}

void deleteOrganization(PeriodChange& change, OrgKey key) {
    ydalpr(change, key);
    change.edit(Organization::table, [&](dbf::Table& table) { deleteRowsOf(table, key); });
}

bool renumber(PeriodChange& change, OrgKey from, OrgKey to, Renumbering scope) {
    if (isTaken(change, to)) return false;
    checkListed(change, from);
    // For `DirectoryOnly` the list stays empty and the search for leftover reports is skipped.
    std::vector tables = scope == Renumbering::WithReportData ? reportDataTables(change) : std::vector<TableId>();
    if (!tables.empty()) checkNoReportsUnder(change, to, tables);
    // Added after that search, which is meant for report tables; `isTaken` has already answered
    // for the directory. The loop then moves the key in every table, the directory last.
    tables.push_back(Organization::table);
    for (const TableId id : tables) change.edit(id, [&](dbf::Table& table) { moveRows(table, from, to); });
    return true;
}

bool setEarlierKey(PeriodChange& change, OrgKey key, EarlierKey which, OrgKey value) {
    const std::vector rows = change.rows<Organization>();
    // Compares only the field that `which` points to, so the same key may be `oldg` of one
    // organization and `olda` of another. Blank is exempt because many organizations may have no
    // earlier key.
    if (!value.isBlank() && std::ranges::find(rows, value, which) != rows.end()) return false;
    changeOrganization(change, key, [&](Organization& row) { row.*which = value; });
    return true;
}

bool hasFullNumber(OrgKey key) {
    // " 123 " has three characters left after trimming and is not full; "00123" is.
    return key.nopr.text().trimmed().size() == key.nopr.width;
}

Code<2> storedMemberNumber(const QString& typed) {
    // `toInt` gives 0 for text that is no number, so "abc", "0" and "-3" all end up blank, while
    // "7" becomes " 7". `entryStatistics` relies on that leading blank to recognize the members
    // below 10.
    const int number = typed.toInt();
    return number > 0 ? Code<2>(rightAligned(number, 2)) : Code<2>();
}

}  // namespace korvint
