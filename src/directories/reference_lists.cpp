/*
 * Reads and replaces the period's small reference tables: code lists, form lines and the
 * signatories kept among the form-set rows. Lists are saved whole, by marking all stored rows
 * deleted and appending the new ones within one edit, whereas a signatory is changed in place.
 */
#include "directories/reference_lists.h"

#include <algorithm>
#include <map>

namespace korvint {
namespace {

// Blanks that `signatory` puts before the name.
constexpr int signatureIndent = 31;

void deleteAll(dbf::Table& table) {
    for (const dbf::Record record : table.records()) table.markDeleted(record);
}

}  // namespace

std::vector<CodeName> listCodes(const PeriodTables& tables, TableId list) {
    std::vector rows = tables.rows<CodeName>(list);
    std::ranges::stable_sort(rows, {}, &CodeName::kod);
    return rows;
}

// `rows` is the complete new list: a code missing from it disappears, and an empty vector empties
// the list.
void saveCodes(PeriodChange& change, TableId list, const std::vector<CodeName>& rows) {
    change.edit(list, [&](dbf::Table& table) {
        deleteAll(table);
        dbf::appendRows(table, rows);
    });
}

void deleteCode(PeriodChange& change, TableId list, Code<2> kod) {
    change.edit(list, [&](dbf::Table& table) {
        // Removes every row with the code, duplicates included.
        dbf::deleteRows<CodeName>(table, [&](const CodeName& row) { return row.kod == kod; });
    });
}

dbf::Table orderedLines(const PeriodTables& tables) {
    const dbf::Table stored = tables.open(Line::table);
    const dbf::RowMapping<Line> mapping(stored);
    // Sorts by `pstr`, `npp` and `kstr`. A multimap keeps entries with equal keys in the order of
    // insertion, so such lines stay as they were stored.
    std::multimap<std::tuple<Code<2>, Code<3>, LineCode>, dbf::Record> order;
    for (const dbf::Record record : stored.records()) {
        const Line line = mapping.read(stored, record);
        order.emplace(std::tuple(line.pstr, line.npp, line.kstr), record);
    }
    // Copied and then cleared, to get an empty table with the same columns. The records are
    // appended from `stored` itself, not from the mapped `Line`.
    dbf::Table fxx = stored;
    fxx.clear();
    for (const auto& [place, record] : order) fxx.appendFrom(stored, record);
    return fxx;
}

void saveLines(PeriodChange& change, const dbf::Table& fxx) {
    change.edit(Line::table, [&](dbf::Table& table) {
        deleteAll(table);
        table.appendFrom(fxx);
    });
}

std::optional<QString> signatory(const PeriodTables& tables, int role) {
    std::optional<QString> name;
    for (const FormSetRow& row : tables.rows<FormSetRow>()) {
        // If several rows have the role, the last one wins. A row with a blank name still yields
        // the indent, whereas no row at all yields no value.
        if (row.npp == role) name = blanks(signatureIndent) + row.naim.trimmed();
    }
    return name;
}

void setSignatory(PeriodChange& change, int role, const QString& name) {
    change.edit(FormSetRow::table, [&](dbf::Table& table) {
        dbf::updateRows<FormSetRow>(table, [&](FormSetRow& row) {
            // Stored as given: `signatory` trims the name and adds the indent on reading. Without
            // a row for the role nothing changes, as none is added.
            if (row.npp == role) row.naim = name;
        });
    });
}

}  // namespace korvint
