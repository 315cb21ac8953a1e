/*
 * Clears report data, for the whole period or for one key, and removes a period altogether. Both
 * overloads of `ydalpr` walk the list from `reportDataTables`, which is cut down to existing
 * tables, so `edit` is not asked for an absent one. `deletePeriod` takes away files and list row
 * through the same `PeriodChange`.
 */
#include "shell/deletion.h"

#include <algorithm>

#include "model/row_parts.h"
#include "platform/files/paths.h"

namespace korvint {

std::vector<TableId> reportDataTables(const PeriodTables& tables) {
    std::vector<TableId> ids;
    for (const Form form : formsAndStatements(tables.edition())) ids.push_back(tableOf(form));
    ids.push_back(Mismatch::table);
    std::erase_if(ids, [&](TableId id) { return !tables.has(id); });
    return ids;
}

void ydalpr(PeriodChange& change) {
    for (const TableId id : reportDataTables(change)) change.edit(id, [](dbf::Table& table) { table.clear(); });
}

void ydalpr(PeriodChange& change, OrgKey organization) {
    for (const TableId id : reportDataTables(change)) {
        change.edit(id, [&](dbf::Table& table) { deleteRowsOf(table, organization); });
    }
}

std::optional<QString> undeletableBecause(const PeriodTables& tables) {
    const auto isOther = [&](const PeriodRow& row) { return row.period != tables.period(); };
    // One row of another period is enough to allow it; an empty list gives the reason as well.
    if (std::ranges::any_of(tables.periodList(), isOther)) return std::nullopt;
    return "Единственный отчетный период удалить нельзя: без периода программа не сможет работать. Сначала добавьте "
           "новый период при запуске программы.";
}

void deletePeriod(PeriodChange& change) {
    // This check precedes the first removal, so a refused period loses nothing.
    if (const std::optional reason = undeletableBecause(change)) throw Failure(*reason);
    for (const QString& name : change.snapshot().list(change.folder())) {
        change.transaction().remove(joinPath(change.folder(), name));
    }
    change.editPeriodList([&](dbf::Table& list) {
        dbf::deleteRows<PeriodRow>(list, [&](const PeriodRow& row) { return row.period == change.period(); });
    });
}

}  // namespace korvint
