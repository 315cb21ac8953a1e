/*
 * Carries reports from the period tables to a shared folder in two separate steps. The first
 * extracts the rows of chosen organizations into fresh tables and saves them in the additions
 * folder. The second reads the directory found there, takes its organization numbers, and swaps
 * the shared rows under those numbers for the set's. Matching goes by number without the member
 * part, so heads and members are replaced together. A merge erases the tables it goes through, so
 * the set has to be written again before the next one.
 */
#include "exchange/publication.h"

#include <map>
#include <unordered_set>

#include "exchange/exchange_folders.h"
#include "model/layouts.h"
#include "model/row_parts.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

using enum TableId;
using Numbers = std::unordered_set<Code<5>>;

constexpr std::array publishedForms = {Form::Balance,  Form::ProfitLoss,    Form::Equity,
                                       Form::CashFlow, Form::BalanceChange, Form::InnovationFund};

constexpr std::array mergedTables = {f0250105, f0250101, f0250102, f0250103, f0250113,
                                     f0250118, f0250121, f0250116, f0250111};

/// These members are published with the annual report only.
constexpr std::array<OrgKey, 2> annualMembers = {{{"50010", " 1"}, {"20010", " 1"}}};

/// The same fields as they really are, and no rows.
dbf::Table emptyCopy(dbf::Table table) {
    table.clear();
    return table;
}

// Keeps the numbers of the heads among the given organizations and extracts each table by them. A
// member given without its head adds nothing.
class SetBuilder {
public:
    SetBuilder(PeriodTables tables, std::span<const Organization> fx5) : tables_(std::move(tables)) {
        for (const Organization& organization : fx5) {
            if (!organization.key.isMember()) numbers_.insert(organization.key.nopr);
        }
    }

    std::map<TableId, dbf::Table> build() const {
        std::map<TableId, dbf::Table> set;
        for (const Form form : publishedForms) set.emplace(tableOf(form), reportRows(form));
        set.emplace(Mismatch::table, mismatches());
        set.emplace(Organization::table, directory());
        return set;
    }

private:
    // If 50010 was chosen, quarter 3 publishes the head but not its member " 1"; quarter 4
    // publishes both.
    bool isPublished(OrgKey key) const {
        return numbers_.contains(key.nopr) && (tables_.period().kv == 4 || std::ranges::count(annualMembers, key) == 0);
    }

    /// The published organizations' records that `keeps` takes, by key and then by `orderOf`.
    dbf::Table extract(const dbf::Table& source, auto&& keeps, auto&& orderOf) const {
        const dbf::RowMapping<KeyedRow> keys(source);
        std::vector<std::tuple<OrgKey, decltype(orderOf(0)), dbf::Record>> taken;
        for (const dbf::Record record : source.records()) {
            const OrgKey key = keys.read(source, record).key;
            if (isPublished(key) && keeps(record)) taken.emplace_back(key, orderOf(record), record);
        }
        // Tuples compare by key, then by the given order, and last by the record, which settles
        // ties when two rows share both.
        std::ranges::sort(taken);
        dbf::Table table = emptyCopy(source);
        for (const auto& entry : taken) table.appendFrom(source, std::get<2>(entry));
        return table;
    }

    dbf::Table reportRows(Form form) const {
        const ReportTable report = tables_.report(form);
        // Rows with nothing but zero amounts are dropped, so a report that is all zero goes out as
        // a table without rows, not as a missing file.
        const auto hasAmounts = [&](dbf::Record record) { return !report.amounts(record).allZero(); };
        return extract(report.table(), hasAmounts, [&](dbf::Record record) { return report.kstr(record); });
    }

    dbf::Table mismatches() const {
        const dbf::Table table = tables_.open(Mismatch::table);
        const auto ruleOf = [&, kdok = table.column("kdok"), kod = table.column("kod")](dbf::Record record) {
            return std::pair(table.code<1>(record, kdok), table.number(record, kod));
        };
        return extract(
            table, [](dbf::Record) { return true; }, ruleOf);
    }

    dbf::Table directory() const {
        const dbf::Table table = tables_.open(Organization::table);
        const auto isListedForEntry = [&](dbf::Record record) { return table.logical(record, table.column("prvv")); };
        return extract(table, isListedForEntry, [](dbf::Record record) { return record; });
    }

    PeriodTables tables_;
    Numbers numbers_;
};

/// A table that the shared folder lacks is made. One that has an index gets a new one.
void mergeTable(Transaction& transaction, const dbf::Table& additions, const QString& path, TableId id,
                const Numbers& numbers) {
    dbf::Table shared = transaction.exists(path) ? dbf::load(transaction, path) : emptyCopy(additions);
    const auto isMerged = [&](const KeyedRow& row) { return numbers.contains(row.key.nopr); };
    // Deletes by number alone, so a member that the shared table has but the set lacks disappears
    // too.
    dbf::deleteRows<KeyedRow>(shared, isMerged);
    const dbf::RowMapping<KeyedRow> keys(additions);
    for (const dbf::Record record : additions.records()) {
        // Additions under a number that the set's directory does not list are left out, because
        // their old rows were not deleted above and would be doubled.
        if (isMerged(keys.read(additions, record))) shared.appendFrom(additions, record);
    }
    const bool isIndexed = transaction.exists(dbf::indexPathOf(path));
    dbf::save(transaction, path, std::move(shared), isIndexed ? tagsOf(id) : std::vector<dbf::Tag>());
}

std::vector<KeyedRow> directoryOfSet(const Snapshot& snapshot, const QString& additions) {
    const QString path = joinPath(additions, fileName(Organization::table));
    return snapshot.exists(path) ? dbf::readRows<KeyedRow>(dbf::load(snapshot, path)) : std::vector<KeyedRow>();
}

}  // namespace

void writePublicationSet(const Workstation& workstation, std::span<const Organization> fx5) {
    const QString& additions = workstation.folders.u0z;
    const QString shared = sharedFolderOf(workstation.paths, additions);
    // Built before the transaction opens, so a failure while reading leaves the additions folder
    // as it was.
    std::map set = SetBuilder(workstation.read(), fx5).build();

    Transaction transaction(shared, workstation.files);
    for (auto& [id, table] : set) dbf::save(transaction, joinPath(additions, fileName(id)), std::move(table));
    transaction.commit();
}

MergeCounts mergePublicationSet(const Workstation& workstation) {
    const QString& additions = workstation.folders.u0z;
    const QString shared = sharedFolderOf(workstation.paths, additions);
    Transaction transaction(shared, workstation.files);

    MergeCounts counts;
    Numbers numbers;
    for (const auto& [key] : directoryOfSet(transaction, additions)) {
        ++(key.isMember() ? counts.members : counts.heads);
        numbers.insert(key.nopr);
    }
    // Nothing has been changed in the transaction yet. A missing directory ends here with zero
    // counts; one with members only still reports how many.
    if (counts.heads == 0) return counts;

    for (const TableId id : mergedTables) {
        const QString path = joinPath(additions, fileName(id));
        const std::optional form = formOf(id);
        // A table that belongs to no form is merged whenever the set has it; a form's table also
        // needs its form in the current form set. A table that the set lacks leaves the shared one
        // untouched.
        if (transaction.exists(path) && (!form || workstation.current.formSet.has(*form))) {
            mergeTable(transaction, dbf::load(transaction, path), joinPath(shared, fileName(id)), id, numbers);
        }
        // Done for skipped tables as well, so a form outside the form set does not stay behind in
        // the additions folder.
        dbf::erase(transaction, path);
    }
    transaction.commit();
    return counts;
}

}  // namespace korvint
