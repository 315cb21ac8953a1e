/*
 * Reads and writes form rows through columns that the constructor looks up once by name. Reading
 * gathers one record into a `ReportRow`, and `append` spreads such a row back over the same
 * columns. `replace` exchanges an organization's rows by marking the old records deleted and
 * appending new ones.
 */
#include "model/report_table.h"

namespace korvint {

// The lookups go to `table_`, not to the moved-from parameter, which works because `table_` is
// declared first. The layout is kept by address and must outlive this object.
ReportTable::ReportTable(dbf::Table table, const FormLayout& layout)
    : table_(std::move(table)),
      layout_(&layout),
      god_(table_.column("god")),
      kv_(table_.column("kv")),
      nopr_(table_.column("nopr")),
      noprv_(table_.column("noprv")),
      kstr_(table_.column("kstr")) {
    if (const dbf::Column* prin = table_.findColumn("prin")) prin_ = *prin;
    for (const std::string_view name : layout.amountFields) amounts_.push_back(table_.column(name));
}

Amount ReportTable::amount(dbf::Record record, int place) const {
    // With three amount fields, place 2 reads the third, while 3 and -1 give 0.
    return place >= 0 && place < std::ssize(amounts_) ? table_.number(record, amounts_[place]) : 0;
}

Amounts ReportTable::amounts(dbf::Record record) const {
    // Places beyond the layout's fields stay 0.
    Amounts amounts{};
    for (std::size_t place = 0; place < amounts_.size(); ++place) {
        amounts[place] = table_.number(record, amounts_[place]);
    }
    return amounts;
}

ReportRow ReportTable::row(dbf::Record record) const {
    const Code<1> prin = prin_ ? table_.code<1>(record, *prin_) : Code<1>();
    return {stamp(record), prin, key(record), kstr(record), amounts(record)};
}

std::vector<ReportRow> ReportTable::rows() const {
    std::vector<ReportRow> all;
    all.reserve(table_.recordCount());
    for (const dbf::Record record : records()) all.push_back(row(record));
    return all;
}

std::vector<ReportRow> ReportTable::rows(OrgKey organization) const {
    std::vector<ReportRow> own;
    for (const dbf::Record record : records()) {
        if (key(record) == organization) own.push_back(row(record));
    }
    return own;
}

void ReportTable::append(const ReportRow& row) {
    const dbf::Record record = table_.append();
    table_.setCode(record, god_, row.stamp.god);
    table_.setCode(record, kv_, row.stamp.kv);
    if (prin_) table_.setCode(record, *prin_, row.prin);
    setKey(record, row.key);
    table_.setCode(record, kstr_, row.kstr);
    // Amounts in places that the layout lacks are dropped, as is `prin` without its column.
    for (std::size_t place = 0; place < amounts_.size(); ++place) {
        table_.setNumber(record, amounts_[place], row.amounts[place]);
    }
}

void ReportTable::setKey(dbf::Record record, OrgKey key) {
    table_.setCode(record, nopr_, key.nopr);
    table_.setCode(record, noprv_, key.noprv);
}

void ReportTable::replace(OrgKey organization, std::span<const ReportRow> rows) {
    // Deleting comes first, since new rows with the same key would otherwise be marked too.
    removeIf([&](dbf::Record record) { return key(record) == organization; });
    for (const ReportRow& row : rows) append(row);
}

}  // namespace korvint
