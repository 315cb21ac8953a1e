#pragma once

#include <span>
#include <vector>

#include "model/forms.h"
#include "platform/dbf/table.h"

namespace korvint {

/// One line of one organization's form or statement.
struct ReportRow {
    Stamp stamp;
    Code<1> prin;  ///< the organization's kind mark when the row was written
    OrgKey key;
    LineCode kstr;
    Amounts amounts{};

    friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

/// The table of a form or statement. Amounts are read only for the rows that are asked for, so that an unreadable
/// number stops nothing else. A table without `prin` (an exchange set's) serves as well.
class ReportTable {
public:
    ReportTable(dbf::Table table, const FormLayout& layout);

    const FormLayout& layout() const { return *layout_; }
    const dbf::Table& table() const& { return table_; }
    dbf::Table& table() & { return table_; }
    dbf::Table table() && { return std::move(table_); }

    std::vector<dbf::Record> records() const { return table_.records(); }
    Stamp stamp(dbf::Record record) const { return {table_.code<4>(record, god_), table_.code<1>(record, kv_)}; }
    OrgKey key(dbf::Record record) const { return {table_.code<5>(record, nopr_), table_.code<2>(record, noprv_)}; }
    LineCode kstr(dbf::Record record) const { return table_.code<3>(record, kstr_); }
    /// 0 for a place that the form lacks.
    Amount amount(dbf::Record record, int place) const;
    Amounts amounts(dbf::Record record) const;
    ReportRow row(dbf::Record record) const;

    /// In stored order, whatever their stamp.
    std::vector<ReportRow> rows() const;
    std::vector<ReportRow> rows(OrgKey organization) const;

    void append(const ReportRow& row);
    void setKey(dbf::Record record, OrgKey key);
    /// Marks deleted the records for which `matches(dbf::Record)` holds.
    void removeIf(auto&& matches) {
        for (const dbf::Record record : records()) {
            if (matches(record)) table_.markDeleted(record);
        }
    }
    /// Deletes all the organization's rows, whatever their stamp, and appends the new ones.
    void replace(OrgKey organization, std::span<const ReportRow> rows);

private:
    dbf::Table table_;
    const FormLayout* layout_;
    dbf::Column god_, kv_, nopr_, noprv_, kstr_;
    std::optional<dbf::Column> prin_;
    std::vector<dbf::Column> amounts_;
};

}  // namespace korvint
