/*
 * Moves whole rows between structs and table records. The describe function of a row type is run
 * with a different callback for each job: fieldsOf collects the layout from it, and RowMapping
 * uses it to pair members with columns. The overloads of get and set then choose the conversion by
 * the type of the member. The function templates at the end apply this to whole tables, and those
 * that walk existing records pass over the deleted ones.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "platform/dbf/lazy_number.h"
#include "platform/dbf/table.h"

/// Typed rows. A row type declares its layout once, for creating, reading and writing:
///
///     static void describe(auto& row, auto&& field) { field(dbf::text("kod", 2), row.kod); ... }
namespace korvint::dbf {

inline void get(const Table& table, Record record, const Column& column, QString& value) {
    value = table.text(record, column);
}
inline void get(const Table& table, Record record, const Column& column, bool& value) {
    value = table.logical(record, column);
}
inline void get(const Table& table, Record record, const Column& column, Decimal& value) {
    value = table.decimal(record, column);
}
inline void get(const Table& table, Record record, const Column& column, std::int64_t& value) {
    value = table.number(record, column);
}
template <std::size_t N>
void get(const Table& table, Record record, const Column& column, Code<N>& value) {
    value = table.code<N>(record, column);
}
inline void get(const Table& table, Record record, const Column& column, int& value) {
    value = table.smallNumber(record, column);
}
// Keeps the failure inside the value, so one unreadable number does not stop the reading of the
// whole row.
inline void get(const Table& table, Record record, const Column& column, LazyNumber& value) {
    try {
        value = table.smallNumber(record, column);
    } catch (const Failure& failure) {
        value = LazyNumber(failure);
    }
}

// The conversion to a number throws when the value is unreadable, so such a value cannot be
// written.
inline void set(Table& table, Record record, const Column& column, const LazyNumber& value) {
    table.setNumber(record, column, value);
}
inline void set(Table& table, Record record, const Column& column, const QString& value) {
    table.setText(record, column, value);
}
inline void set(Table& table, Record record, const Column& column, bool value) {
    table.setLogical(record, column, value);
}
inline void set(Table& table, Record record, const Column& column, Decimal value) {
    table.setDecimal(record, column, value);
}
// Serves int and std::int64_t members alike; bool is not a signed integral type and keeps its own
// overload.
void set(Table& table, Record record, const Column& column, std::signed_integral auto value) {
    table.setNumber(record, column, value);
}
template <std::size_t N>
void set(Table& table, Record record, const Column& column, Code<N> value) {
    table.setCode(record, column, value);
}

bool isSame(const auto& one, const auto& other) {
    return one == other;
}
// Compares texts because converting an unreadable number would throw. Two unreadable numbers both
// show as "*" and count as the same, so update leaves the stored bytes alone.
inline bool isSame(const LazyNumber& one, const LazyNumber& other) {
    return one.text() == other.text();
}

// The blank row is there only because describe needs one; its values are ignored.
template <class Row>
std::vector<Field> fieldsOf() {
    std::vector<Field> fields;
    const Row blank{};
    Row::describe(blank, [&](const Field& field, const auto&) { fields.push_back(field); });
    return fields;
}

/// The columns of one table that stand behind the members of a row type.
template <class Row>
class RowMapping {
public:
    // The mapping keeps pointers into the table's own column list, so that table must outlive it.
    explicit RowMapping(const Table& table) {
        for (const Field& field : fieldsOf<Row>()) {
            // A missing optional column still takes a slot, as a null pointer, to keep the slots
            // in step with describe. A missing required column fails here, before any row is
            // touched.
            columns_.push_back(field.isOptional ? table.findColumn(field.name) : &table.column(field.name));
        }
    }

    Row read(const Table& table, Record record) const {
        Row row{};
        visit(row, [&](const Column& column, auto& value) { get(table, record, column, value); });
        return row;
    }

    void write(Table& table, Record record, const Row& row) const {
        visit(row, [&](const Column& column, const auto& value) { set(table, record, column, value); });
    }

    /// Leaves alone the bytes of every field that already holds its value.
    void update(Table& table, Record record, const Row& row) const {
        visit(row, [&](const Column& column, const auto& value) {
            // The copy just supplies a variable of the right type; get overwrites it with what the
            // record holds.
            auto stored = value;
            get(table, record, column, stored);
            if (!isSame(stored, value)) set(table, record, column, value);
        });
    }

private:
    // Columns are matched by position, not by name. So describe must call field for the same
    // fields in the same order whatever the row holds: a call skipped for some rows would shift
    // the later members onto wrong columns. Members whose column is missing are passed over, and
    // read leaves them at their defaults.
    void visit(auto& row, auto&& action) const {
        auto next = columns_.begin();
        Row::describe(row, [&](const Field&, auto& value) {
            if (const Column* column = *next++) action(*column, value);
        });
    }

    std::vector<const Column*> columns_;
};

/// The visible rows in stored order.
template <class Row>
std::vector<Row> readRows(const Table& table) {
    const RowMapping<Row> mapping(table);
    std::vector<Row> rows;
    for (const Record record : table.records()) rows.push_back(mapping.read(table, record));
    return rows;
}

template <class Row>
void appendRows(Table& table, const std::vector<Row>& rows) {
    const RowMapping<Row> mapping(table);
    // Columns that Row does not know stay as append left them, blank.
    for (const Row& row : rows) mapping.write(table, table.append(), row);
}

/// A new table of these rows in their own layout, its text fields widened where a value needs it.
template <class Row>
Table tableOf(const QString& path, const std::vector<Row>& rows) {
    std::vector fields = fieldsOf<Row>();
    for (const Row& row : rows) {
        // A new lambda is made for each row, so its iterator starts again at the first field. A
        // text field declared 2 wide becomes 5 wide if some row holds 5 characters there; it never
        // gets narrower than declared.
        Row::describe(row, [field = fields.begin()]<class Value>(const Field&, const Value& value) mutable {
            if constexpr (std::is_same_v<Value, QString>) field->width = std::max<int>(field->width, value.size());
            ++field;
        });
    }
    // A value longer than widestField does not widen its field further, so appendRows then meets a
    // field too narrow for it.
    for (Field& field : fields) field.width = std::min(field.width, widestField);
    Table table(path, fields);
    appendRows(table, rows);
    return table;
}

/// Hands every visible row to `change(Row&)` and stores what it changed; fields unknown to `Row` keep their values.
template <class Row>
void updateRows(Table& table, auto&& change) {
    const RowMapping<Row> mapping(table);
    // The list of records is taken before the loop. If change or a write fails, the rows already
    // handled keep their new values.
    for (const Record record : table.records()) {
        Row row = mapping.read(table, record);
        change(row);
        mapping.update(table, record, row);
    }
}

/// Marks deleted the rows for which `matches(const Row&)` holds.
template <class Row>
void deleteRows(Table& table, auto&& matches) {
    const RowMapping<Row> mapping(table);
    for (const Record record : table.records()) {
        if (matches(mapping.read(table, record))) table.markDeleted(record);
    }
}

}  // namespace korvint::dbf
