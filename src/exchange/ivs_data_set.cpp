/*
 * Builds the `ivs` data set anew from the period's tables: the list of lines, the directory and
 * four forms. An organization can be shown itself, count in totals, or both; `routesOf` settles
 * this once for each key, and `sumsOf` sends the stored rows where the routes point. The directory
 * is made from the same organizations and totals, so the keys in the forms are found there.
 */
#include "exchange/ivs_data_set.h"

#include <map>

#include "exchange/ivs_totals.h"
#include "model/ivs_organization.h"
#include "model/row_sums.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

/// Whether the set shows the organization itself; one that it does not show may still count in the totals.
bool isListed(const Organization& organization) {
    // One with `pryb` is left out of the totals too, by `routesOf`; one refused for another reason
    // may still reach them.
    return !organization.pryb && organization.countsInConsolidation() && !organization.prs;
}

bool isListed(const Line& line) {
    const Code<2> pstr = line.pstr;
    // The first four codes must match in full, while 4 and 5 stand for all that begin with them:
    // 21 and 43 pass, 22 does not.
    return pstr == "1" || pstr == "2" || pstr == "3" || pstr == "21" || pstr[0] == '4' || pstr[0] == '5';
}

/// The field as the period's table has it, if it does.
dbf::Field asIn(const dbf::Table& source, const dbf::Field& standard) {
    const dbf::Column* column = source.findColumn(standard.name);
    return column ? column->field() : standard;
}

void save(PeriodChange& ivs, TableId id, dbf::Table table, std::initializer_list<std::string_view> tagFields) {
    std::vector<dbf::Tag> tags;
    // One index tag for each field: with `kstr` and `npp`, tag1 orders by `kstr` and tag2 by
    // `npp`. There are names for two fields at most.
    for (const std::string_view field : tagFields) tags.push_back({tags.empty() ? "tag1" : "tag2", {{field}}});
    dbf::save(ivs.transaction(), ivs.pathOf(id), std::move(table), tags);
}

void writeLines(const PeriodTables& period, PeriodChange& ivs) {
    const dbf::Table source = period.open(Line::table);
    const std::vector standard = dbf::fieldsOf<Line>();
    std::vector<dbf::Field> fields;
    for (const std::string_view name :
         {"god", "kv", "pstr", "npp", "kstr", "vych", "pri", "nstr", "strr", "strp", "strb"}) {
        // The result of the search is dereferenced at once, so each name above has to be a field
        // of `Line`.
        fields.push_back(asIn(source, *std::ranges::find(standard, name, &dbf::Field::name)));
    }
    std::vector lines = dbf::readRows<Line>(source);
    std::erase_if(lines, [](const Line& line) { return !isListed(line); });

    dbf::Table table(ivs.pathOf(Line::table), fields);
    dbf::appendRows(table, lines);
    save(ivs, Line::table, std::move(table), {"kstr", "npp"});
}

std::vector<IvsOrganization> directoryRows(std::span<const Organization> organizations,
                                           std::span<const IvsTotal> totals, Stamp stamp) {
    std::vector<IvsOrganization> rows;
    for (const Organization& organization : organizations) {
        if (isListed(organization)) rows.push_back({organization});
    }
    for (const IvsTotal& total : totals) rows.push_back({total.row});
    for (IvsOrganization& row : rows) {
        row.stamp = stamp;
        // `writeDirectory` does not take the period table's field for `noysl`, so a longer value
        // is cut to the width used here.
        row.noysl.truncate(IvsOrganization::registerNumberWidth);
    }
    return rows;
}

/// The name is widened where that of a total needs it.
void writeDirectory(const PeriodTables& period, PeriodChange& ivs, const std::vector<IvsOrganization>& rows) {
    const dbf::Table source = period.open(Organization::table);
    // Needs at least one row, as the maximum of an empty range is undefined.
    const auto longestName =
        std::ranges::max(rows, {}, [](const Organization& row) { return row.npr.size(); }).npr.size();
    std::vector fields = dbf::fieldsOf<IvsOrganization>();
    for (dbf::Field& field : fields) {
        // These three keep the fields declared for `IvsOrganization`; the others follow the
        // period's directory.
        if (field.name != "god" && field.name != "kv" && field.name != "noysl") field = asIn(source, field);
        // With a field of 40, a longest name of 52 widens it to 52 and one of 30 leaves it at 40;
        // `widestField` is the limit.
        if (field.name == "npr") field.width = std::clamp(static_cast<int>(longestName), field.width, dbf::widestField);
    }
    dbf::Table table(ivs.pathOf(Organization::table), fields);
    dbf::appendRows(table, rows);
    save(ivs, Organization::table, std::move(table), {"kpr", "nopr"});
}

/// Where one organization's stored rows go.
struct Destinations {
    // Null when the organization is not shown itself.
    const Organization* own = nullptr;
    std::vector<const Organization*> totals;
};
using Routes = std::unordered_map<OrgKey, Destinations>;

Routes routesOf(std::span<const Organization> organizations, std::span<const IvsTotal> totals) {
    Routes routes;
    for (const Organization& organization : organizations) {
        // Without a route, the rows of this organization are skipped in `sumsOf`.
        if (organization.pryb) continue;
        Destinations destinations{isListed(organization) ? &organization : nullptr};
        for (const IvsTotal& total : totals) {
            if (total.sums(organization)) destinations.totals.push_back(&total.row);
        }
        routes.try_emplace(organization.key, std::move(destinations));
    }
    return routes;
}

/// By kind mark.
std::map<Code<1>, RowSums> sumsOf(const ReportTable& stored, const Routes& routes) {
    // Applies to an organization's own rows: those with only zeros are kept in this form and
    // dropped in the others.
    const bool keepsZeroRows = stored.layout().form == Form::ProfitLoss;
    std::map<Code<1>, RowSums> sums;
    for (const dbf::Record record : stored.records()) {
        const auto route = routes.find(stored.key(record));
        const LineCode kstr = stored.kstr(record);
        if (route == routes.end() || kstr.isBlank()) continue;
        const Amounts amounts = stored.amounts(record);
        const auto& [own, totals] = route->second;
        // A row of 100 whose organization is shown and counts in two totals is added three times:
        // here once, and below once for each total.
        if (own && (keepsZeroRows || !amounts.allZero())) sums[own->prin].add(own->key, kstr, amounts);
        // Rows of zeros are passed on to the totals in every form.
        for (const Organization* total : totals) sums[total->prin].add(total->key, kstr, amounts);
    }
    return sums;
}

void writeForm(const PeriodTables& period, PeriodChange& ivs, Form form, const Routes& routes) {
    ReportTable table(ivs.newTable(tableOf(form)), layoutOf(form, ivs.edition()));
    for (const auto& [prin, sums] : sumsOf(period.report(form), routes)) {
        // `rows()` gives all its rows one mark, which is why the sums are kept apart by mark.
        for (const ReportRow& row : sums.rows(period.period().stamp(), prin)) table.append(row);
    }
    save(ivs, tableOf(form), std::move(table).table(), {"kstr"});
}

}  // namespace

void buildIvsDataSet(PeriodChange& change) {
    PeriodChange ivs = change.ivs();
    // Removes every file, not just those rewritten below, so nothing of an earlier set stays
    // behind. The removals go into the same transaction as the new tables.
    for (const QString& name : ivs.snapshot().list(ivs.folder()))
        ivs.transaction().remove(joinPath(ivs.folder(), name));

    // The routes hold pointers into this vector and the next, so both must stay unchanged until
    // the last form is written.
    const std::vector organizations = change.organizations();
    const std::vector totals = ivsTotals(change);
    writeLines(change, ivs);
    writeDirectory(change, ivs, directoryRows(organizations, totals, change.period().stamp()));
    const Routes routes = routesOf(organizations, totals);
    for (const Form form : {Form::Balance, Form::ProfitLoss, Form::Equity, Form::CashFlow})
        writeForm(change, ivs, form, routes);
}

}  // namespace korvint
