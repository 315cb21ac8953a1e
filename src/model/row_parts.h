#pragma once

#include "model/rows.h"

// Row types of the fields that many tables share, for changing those in any table without reading the rest.
namespace korvint {

struct StampedRow {
    Stamp stamp;

    static void describe(auto& row, auto&& field) { describeStamp(row.stamp, field); }
};

struct KeyedRow {
    OrgKey key;

    static void describe(auto& row, auto&& field) { describeKey(row.key, field); }
};

/// Gives every row this stamp, whichever it had.
inline void stampAll(dbf::Table& table, Stamp stamp) {
    dbf::updateRows<StampedRow>(table, [&](StampedRow& row) { row.stamp = stamp; });
}

inline void deleteRowsOf(dbf::Table& table, OrgKey key) {
    dbf::deleteRows<KeyedRow>(table, [&](const KeyedRow& row) { return row.key == key; });
}

}  // namespace korvint
