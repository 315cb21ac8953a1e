/*
 * Gathers what one group sends: the directory rows with its code and, for each form and statement,
 * the period's rows of those organizations, as new tables under their file names. `Group` decides
 * who belongs, so directory and forms agree. The set then goes either into a folder, in one
 * transaction, or into archive entries along with the documents; both move the tables out, so a
 * set serves only once.
 */
#include "exchange/exchange_set.h"

#include "consolidation/statements.h"
#include "exchange/set_files.h"
#include "model/layouts.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

/// The directory rows of one group code, ordered by key.
class Group {
public:
    Group(const PeriodTables& tables, const QString& shifr) : directory_(tables.open(Organization::table)) {
        const dbf::RowMapping<Organization> mapping(directory_);
        for (const dbf::Record record : directory_.records()) {
            const Organization row = mapping.read(directory_, record);
            if (row.stamp == tables.period().stamp() && row.shifr == shifr) records_.emplace(row.key, record);
        }
    }

    bool contains(OrgKey key) const { return records_.contains(key); }

    /// Each field is as wide as the directory has it.
    dbf::Table table() const {
        std::vector<dbf::Field> fields;
        // Fixes which columns are sent and in what order; any other directory column stays behind.
        for (const char* name :
             {"god", "kv", "nopr", "noprv", "npr", "noysl", "shifr", "fiog", "fioz", "tel", "pryb"}) {
            fields.push_back(directory_.column(name).field());
        }
        dbf::Table table(fileName(Organization::table), fields);
        for (const auto& [key, record] : records_) table.appendFrom(directory_, record);
        return table;
    }

private:
    dbf::Table directory_;
    // Records of `directory_`, to be used with that table only. A multimap keeps both rows if a
    // key occurs twice.
    std::multimap<OrgKey, dbf::Record> records_;
};

std::vector<ReportRow> groupRows(const PeriodTables& tables, Form form, const Group& group) {
    const ReportTable report = tables.report(form);
    const Stamp stamp = tables.period().stamp();
    std::vector<ReportRow> rows;
    for (const dbf::Record record : report.records()) {
        if (report.stamp(record) == stamp && group.contains(report.key(record))) rows.push_back(report.row(record));
    }
    // A statement is kept even when all its amounts are zero, so an organization without figures
    // still sends one; a form's line of zeros is dropped.
    if (!isStatement(form)) std::erase_if(rows, [](const ReportRow& row) { return row.amounts.allZero(); });
    // Stable, so the lines of one organization stay in their stored order.
    std::ranges::stable_sort(rows, {}, &ReportRow::key);
    return rows;
}

dbf::Table formTable(const PeriodTables& tables, Form form, const Group& group) {
    std::vector fields = fieldsOf(tableOf(form), tables.edition(), tables.variant());
    // The mark is not sent, because the import gives each row the mark chosen for the local
    // organization.
    std::erase_if(fields, [](const dbf::Field& field) { return field.name == "prin"; });
    ReportTable table({fileName(tableOf(form)), fields}, layoutOf(form, tables.edition()));
    for (const ReportRow& row : groupRows(tables, form, group)) table.append(row);
    return std::move(table).table();
}

/// Form 5 never travels in an archive.
QStringList entryOrder(FormSet formSet) {
    using enum Form;
    const auto table = [](Form form) { return fileName(tableOf(form)); };
    QStringList names = {fileName(Organization::table)};
    for (const Form form : {Balance, ProfitLoss}) names << table(form) << formDocument(form);
    for (const Form form : {Equity, CashFlow}) {
        // The document comes before its table here, the reverse of the two forms above. The order
        // of this list is the order in the archive.
        if (formSet.has(form)) names << formDocument(form) << table(form);
    }
    // Named whatever the form set holds, unlike the fund's statement.
    names << balanceChangeDocument << table(BalanceChange);
    if (formSet.has(InnovationFund)) names << innovationFundDocument << table(InnovationFund) << fundSummaryDocument;
    return names << groupSummaryDocument;
}

}  // namespace

ExchangeSet exchangeSet(const PeriodTables& tables, const QString& shifr) {
    const Group group(tables, shifr);
    ExchangeSet set;
    set.emplace(fileName(Organization::table), group.table());
    for (const Form form : formsAndStatements(tables.edition())) {
        set.emplace(fileName(tableOf(form)), formTable(tables, form, group));
    }
    return set;
}

void writeSet(ExchangeSet&& set, const QString& folder, FileSystem& files) {
    // If a save throws, the transaction is left without `commit()`, and the folder keeps its old
    // tables.
    Transaction transaction(folder, files, FolderLock::Folder::OneExchange);
    for (auto& [name, table] : set) dbf::save(transaction, joinPath(folder, name), std::move(table));
    transaction.commit();
}

// Rows of other periods count in neither number, so `group` cannot exceed `directory`.
GroupCount countGroup(const PeriodTables& tables, const QString& shifr) {
    GroupCount count;
    for (const Organization& row : tables.rows<Organization>()) {
        if (row.stamp != tables.period().stamp()) continue;
        ++count.directory;
        if (row.shifr == shifr) ++count.group;
    }
    return count;
}

std::vector<ArchiveEntry> archiveEntries(ExchangeSet&& set, std::map<QString, QByteArray> documents, FormSet formSet) {
    std::map files = std::move(documents);
    // A table replaces a document of the same name.
    for (auto& [name, table] : set) files[name] = std::move(table).toFile(false);
    std::vector<ArchiveEntry> entries;
    for (const QString& name : entryOrder(formSet)) {
        // The list of names decides: a name without a file is passed over, and a file that is not
        // listed, such as a table of form 5, stays out of the archive.
        if (files.contains(name)) entries.push_back({name, files[name]});
    }
    return entries;
}

}  // namespace korvint
