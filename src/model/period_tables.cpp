/*
 * Finds, reads and saves the tables of a period's folder. `PeriodTables` reads through a snapshot,
 * and `PeriodChange` puts a `Transaction` in the snapshot's place so that tables can also be
 * saved. The copies made by `of` and `ivs` point to another folder but share that snapshot, so one
 * `commit` covers what was put through any of them.
 */
#include "model/period_tables.h"

#include <algorithm>

#include "model/ivs_organization.h"
#include "model/layouts.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

constexpr auto ivsSubfolder = "/ivs";

// The rows are read with the narrower IVS columns and then cut down to their base type, which
// holds all their data.
std::vector<Organization> readIvsOrganizations(const dbf::Table& table) {
    const std::vector rows = dbf::readRows<IvsOrganization>(table);
    return {rows.begin(), rows.end()};
}

}  // namespace

PeriodTables::PeriodTables(const DataDirectory& data, Period period)
    : PeriodTables(std::make_shared<Snapshot>(data.us, data.files), data, period) {}

PeriodTables::PeriodTables(std::shared_ptr<Snapshot> snapshot, const DataDirectory& data, Period period)
    : snapshot_(std::move(snapshot)), us_(data.us), variant_(data.variant) {
    moveTo(period);
}

void PeriodTables::moveTo(Period period) {
    period_ = period;
    folder_ = joinPath(us_, period.directoryName());
}

// Built anew from the period, so a second call gives `B163/ivs` again and does not nest. `moveTo`
// leads back out of the subfolder.
void PeriodTables::moveToIvs() {
    folder_ = joinPath(us_, period_.directoryName() + ivsSubfolder);
}

PeriodTables PeriodTables::of(Period other) const {
    PeriodTables tables = *this;
    tables.moveTo(other);
    return tables;
}

PeriodTables PeriodTables::ivs() const {
    PeriodTables tables = *this;
    tables.moveToIvs();
    return tables;
}

QString PeriodTables::pathOf(TableId id) const {
    return joinPath(folder_, fileName(id));
}

QString PeriodTables::periodListPath() const {
    return joinPath(us_, "f0250100.dbf");
}

bool PeriodTables::has(TableId id) const {
    return snapshot_->exists(pathOf(id));
}

dbf::Table PeriodTables::open(TableId id) const {
    // An absent form table reads as one without rows, since an edition may lack the form. Other
    // tables get no such substitute.
    if (formOf(id) && !has(id)) return newTable(id);
    dbf::Table table = dbf::load(*snapshot_, pathOf(id));
    table.checkRecordCount();  // the records that it hides would be missing from every sum without a word
    return table;
}

dbf::Table PeriodTables::newTable(TableId id) const {
    return {pathOf(id), fieldsOf(id, edition(), variant_)};
}

ReportTable PeriodTables::report(Form form) const {
    return {open(tableOf(form)), layoutOf(form, edition())};
}

std::map<Code<2>, CodeName> PeriodTables::codeList(TableId id) const {
    std::map<Code<2>, CodeName> list;
    // `emplace` keeps the first row when a code is repeated.
    for (const CodeName& row : rows<CodeName>(id)) list.emplace(row.kod, row);
    return list;
}

std::vector<Organization> PeriodTables::organizations() const {
    const dbf::Table table = open(Organization::table);
    std::vector all = folder_.endsWith(ivsSubfolder) ? readIvsOrganizations(table) : dbf::readRows<Organization>(table);
    for (const auto& [field, earlier] :
         {std::pair{"nopr_oldg", &Organization::oldg}, std::pair{"nopr_olda", &Organization::olda},
          std::pair{"nopr_oldp", &Organization::oldp}}) {
        // Earlier keys are taken from the file only at the ministry and only where the column
        // exists. Otherwise they are set to the current key, as for an organization that was not
        // renumbered.
        if (variant_ == Variant::Ministry && table.findColumn(field)) continue;
        for (Organization& organization : all) organization.*earlier = organization.key;
    }
    // `findOrganization` searches by halving and needs this order. The stable sort keeps rows with
    // equal keys in file order.
    if (!std::ranges::is_sorted(all, {}, &Organization::key)) std::ranges::stable_sort(all, {}, &Organization::key);
    return all;
}

std::vector<Line> PeriodTables::lines(Form form) const {
    const FormLayout& layout = layoutOf(form, edition());
    std::vector own = ownRows<Line>(&Line::npp);
    // The two statements have no sections, so their list is empty.
    std::erase_if(own, [&](const Line& line) { return !layout.hasSection(line.pstr); });
    return own;
}

std::vector<PeriodRow> PeriodTables::periodList() const {
    dbf::Table table = dbf::load(*snapshot_, periodListPath());
    table.checkRecordCount();  // a hidden row would make an older period the latest
    std::vector list = dbf::readRows<PeriodRow>(table);
    // Rows with year 0 and quarter 0 are dropped first, or the check below would refuse the whole
    // list because of them.
    std::erase_if(list, [](const PeriodRow& row) { return row.period == Period{}; });
    for (PeriodRow& row : list) {
        // The upper limit keeps the following year at four digits too: 9998 leads to 9999. The
        // quarter's range lets later code index by `kv - 1`.
        if (row.period.god < 1000 || row.period.god > 9998 || row.period.kv < 1 || row.period.kv > 4) {
            throw Failure("В списке периодов " + shownPath(table.path()) +
                          " есть строка с неверным годом или кварталом. Восстановите файл из копии.");
        }
        row.nkvWidth = table.column("nkv").width;
    }
    return list;
}

PeriodChange::PeriodChange(const DataDirectory& data, Period period)
    : PeriodTables(std::make_shared<Transaction>(data.us, data.files), data, period) {}

PeriodChange PeriodChange::of(Period other) const {
    PeriodChange change = *this;
    change.moveTo(other);
    return change;
}

PeriodChange PeriodChange::ivs() const {
    PeriodChange change = *this;
    change.moveToIvs();
    return change;
}

void PeriodChange::put(TableId id, dbf::Table table) {
    dbf::save(transaction(), pathOf(id), std::move(table), tagsOf(id));
}

void PeriodChange::put(ReportTable report) {
    // The id is copied out before the report is moved from.
    const TableId id = report.layout().table;
    put(id, std::move(report).table());
}

void PeriodChange::replaceRows(Form form, OrgKey organization, std::span<const ReportRow> rows) {
    edit(form, [&](ReportTable& table) { table.replace(organization, rows); });
}

void PeriodChange::editPeriodList(const std::function<void(dbf::Table&)>& change) {
    const QString path = periodListPath();
    // Without a period list yet, the change starts from an empty table with the columns of
    // `PeriodRow`.
    dbf::Table list =
        snapshot().exists(path) ? dbf::load(snapshot(), path) : dbf::Table(path, dbf::fieldsOf<PeriodRow>());
    change(list);
    dbf::save(transaction(), path, std::move(list));
}

Transaction& PeriodChange::transaction() {
    // The cast rests on the constructor, which creates the shared snapshot as a `Transaction`.
    return static_cast<Transaction&>(*snapshot_);
}

void PeriodChange::commit() {
    transaction().commit();
}

// `ordered` has to be sorted by key, as `organizations` returns it. The pointer leads into the
// caller's list and lives no longer than it; null means that the key is absent.
const Organization* findOrganization(std::span<const Organization> ordered, OrgKey key) {
    const auto found = std::ranges::lower_bound(ordered, key, {}, &Organization::key);
    return found != ordered.end() && found->key == key ? &*found : nullptr;
}

// Loads each table and puts it back, which saves it with its tags. Committing is left to the
// caller.
void reindex(PeriodChange& change) {
    for (const TableId id : tablesOf(change.edition(), change.variant())) {
        // Opening an absent form table gives an empty one, and putting that back would add a table
        // the folder did not have.
        if (tagsOf(id).empty() || (formOf(id) && !change.has(id))) continue;
        change.put(id, change.open(id));
    }
}

}  // namespace korvint
