#pragma once

#include <algorithm>
#include <map>
#include <memory>

#include "model/report_table.h"
#include "model/rows.h"
#include "platform/files/transaction.h"

namespace korvint {

/// The data directory `us` of an installation.
struct DataDirectory {
    QString us;
    Variant variant;
    FileSystem& files;
};

/// Those of the rows that carry the stamp.
template <class Row>
std::vector<Row> stamped(std::vector<Row> rows, Stamp stamp) {
    std::erase_if(rows, [&](const Row& row) { return row.stamp != stamp; });
    return rows;
}

/// The tables of one period, as no commit changes them while this object or a copy lives. It holds the data
/// directory's lock: take from it what you need and let it go before a dialog opens.
class PeriodTables {
public:
    PeriodTables(const DataDirectory& data, Period period);

    Period period() const { return period_; }
    Edition edition() const { return period_.edition(); }
    Variant variant() const { return variant_; }
    const QString& folder() const { return folder_; }
    QString pathOf(TableId id) const;
    const Snapshot& snapshot() const { return *snapshot_; }

    /// Another period's tables under the same lock.
    PeriodTables of(Period other) const;
    /// This period's IVS data set under the same lock.
    PeriodTables ivs() const;

    bool has(TableId id) const;
    /// A missing form or statement table reads as empty; any other missing table is a failure.
    dbf::Table open(TableId id) const;
    /// A table without rows in the layout that a new period gets.
    dbf::Table newTable(TableId id) const;
    ReportTable report(Form form) const;

    /// The visible rows in stored order, whatever their stamp.
    template <class Row>
    std::vector<Row> rows(TableId id = Row::table) const {
        return dbf::readRows<Row>(open(id));
    }
    /// The rows that carry the period's stamp, ordered by `order(const Row&)`.
    template <class Row>
    std::vector<Row> ownRows(auto&& order) const {
        std::vector own = stamped(rows<Row>(), period_.stamp());
        std::ranges::stable_sort(own, {}, order);
        return own;
    }
    /// The names of a code list; of a code that stands twice, the first.
    std::map<Code<2>, CodeName> codeList(TableId id) const;
    /// Ordered by key. Where the table has no earlier keys (at an enterprise), the current key stands in for them.
    std::vector<Organization> organizations() const;
    /// The form's lines that carry the period's stamp, in print order.
    std::vector<Line> lines(Form form) const;
    /// The period list `f0250100`, oldest first.
    std::vector<PeriodRow> periodList() const;

protected:
    PeriodTables(std::shared_ptr<Snapshot> snapshot, const DataDirectory& data, Period period);

    void moveTo(Period period);
    void moveToIvs();
    QString periodListPath() const;

    std::shared_ptr<Snapshot> snapshot_;

private:
    QString us_;
    Variant variant_;
    Period period_;
    QString folder_;
};

/// One operation's changes to the data directory. It is the only writer from its first read to `commit`, reads its
/// own changes, and without `commit` changes nothing. Every table is stored with its index.
class PeriodChange : public PeriodTables {
public:
    PeriodChange(const DataDirectory& data, Period period);

    /// Another period's tables, or this period's IVS data set, in the same commit.
    PeriodChange of(Period other) const;
    PeriodChange ivs() const;

    void put(TableId id, dbf::Table table);
    void put(ReportTable report);

    /// Opens the table, hands it to `change(dbf::Table&)` and puts it back.
    void edit(TableId id, auto&& change) {
        dbf::Table table = open(id);
        change(table);
        put(id, std::move(table));
    }
    /// The same with `change(ReportTable&)`.
    void edit(Form form, auto&& change) {
        ReportTable table = report(form);
        change(table);
        put(std::move(table));
    }

    /// Makes the table anew, in the standard layout, from these rows.
    template <class Row>
    void create(const std::vector<Row>& rows, TableId id = Row::table) {
        dbf::Table table = newTable(id);
        dbf::appendRows(table, rows);
        put(id, std::move(table));
    }

    void replaceRows(Form form, OrgKey organization, std::span<const ReportRow> rows);
    /// A missing list starts empty.
    void editPeriodList(const std::function<void(dbf::Table&)>& change);

    Transaction& transaction();
    void commit();
};

/// Searches a list that is ordered by key; null when the key is not in it.
const Organization* findOrganization(std::span<const Organization> ordered, OrgKey key);

/// Rebuilds the index of every table of the period.
void reindex(PeriodChange& change);

}  // namespace korvint
