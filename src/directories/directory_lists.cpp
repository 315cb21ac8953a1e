/*
 * Filters, joins and sorts one period's organization directory into the row sets behind the
 * printed lists, the quality checks, the name comparison and the entry list.
 * `listedWithDepartment` is the common base of `directoryRows` and `taxpayerRows`, which narrow
 * its result in different ways; `byActivity` takes rows of the same type and reorders them. The
 * selections return copied rows and leave the directory as it was. Only `saveEntryList` writes,
 * replacing two tables under a single commit.
 */
#include "directories/directory_lists.h"

#include <algorithm>

#include "directories/organization_list.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

// Counts as "no code": the quality lists test `kotr`, `kfos` and `kypr` against it, and
// `byActivity` drops rows that have it in `kotr`.
constexpr Code<2> noCode = "00";

// Keeps the order of `fs5`. `belongs` may be a lambda or a pointer to a bool member such as
// `&Organization::pryb`, because the ranges algorithms call it through `std::invoke`.
std::vector<Organization> selectFrom(std::span<const Organization> fs5, auto&& belongs) {
    std::vector<Organization> rows;
    std::ranges::copy_if(fs5, std::back_inserter(rows), belongs);
    return rows;
}

/// Empty when the directory lacks the key.
QString nameUnder(std::span<const Organization> directory, OrgKey key) {
    const Organization* found = findOrganization(directory, key);
    return found ? found->npr.trimmed() : QString();
}

std::vector<DirectoryRow> listedWithDepartment(const PeriodTables& tables) {
    const std::vector fs5 = tables.organizations();
    const std::map departments = tables.codeList(TableId::f0250107);
    std::vector<DirectoryRow> rows;
    for (const Organization& row : fs5) {
        // The test for the department also guards the `at()` below, which throws for a code that
        // the list lacks.
        if (!isListed(row) || !departments.contains(row.kypr)) continue;
        // The head's name is looked up in the whole directory, not among the listed rows, so a
        // member still shows it when its head is itself not listed.
        rows.push_back({row, departments.at(row.kypr).nod, {}, nameUnder(fs5, row.key.head())});
    }
    // The sort is stable: rows with equal `nopr` and `npp` stay in the order of the directory.
    std::ranges::stable_sort(rows, {}, [](const DirectoryRow& row) { return std::pair(row.key.nopr, row.npp); });
    return rows;
}

// Throws instead of returning an empty directory, because `nameChanges` would then find no earlier
// name at all and report practically every organization as renamed.
std::vector<Organization> earlierDirectory(const PeriodTables& tables, Period period) {
    const PeriodTables earlier = tables.of(period);
    if (earlier.has(Organization::table)) return earlier.organizations();
    throw Failure(
        QString("Наименования не с чем сравнить: нет справочника организаций за %1 %2 г. (файл %3).")
            .arg(period.standardName(), QString::number(period.god), shownPath(earlier.pathOf(Organization::table))));
}

// Adds the region's name to an organization. Its `describe` hides the inherited one, so the saved
// table has just these six columns, in this order.
struct Spis5Row : Organization {
    static constexpr int regionLength = 20;

    QString nobl;  ///< the region's name

    static void describe(auto& row, auto&& field) {
        field(dbf::text("noysl", 15), row.noysl);
        field(dbf::text("npr", 120), row.npr);
        field(dbf::text("shifr", 10), row.shifr);
        field(dbf::text("nopr", 5), row.key.nopr);
        field(dbf::text("nobl", regionLength), row.nobl);
        field(dbf::text("fiog", 80), row.fiog);
    }
};

// The column is called `npr` but is filled from `nprf`. 254 characters is the most that a dBASE
// text field holds.
struct Spis6Row : Organization {
    static void describe(auto& row, auto&& field) {
        field(dbf::text("noysl", 15), row.noysl);
        field(dbf::text("npr", 254), row.nprf);
    }
};

}  // namespace

// Shared by `listedWithDepartment` and `groupCounts`, so a change here alters the printed lists
// and the statistics together. Group 10 still passes, group 11 does not.
bool isListed(const Organization& organization) {
    return organization.probed < 11 && organization.prin != "l" && !organization.pryb;
}

std::vector<QualityList> qualityLists(std::span<const Organization> fs5, CheckedFor purpose) {
    using enum QualityList::Field;
    const auto named = [&](const QString& fragment) { return organizationsWith(fs5, &Organization::nprf, fragment); };
    // Searched once and narrowed three times below. One row can stand in several lists: with
    // `probed` 2, `kotr` "05" and `kypr` "00" it appears in all three lists of consolidated
    // organizations.
    const std::vector consolidated = named("свод");
    std::vector<QualityList> lists{
        {"Признак убытия .T.(не печатаются в справочнике)", {noysl, pryb, npr}, selectFrom(fs5, &Organization::pryb)},
        {"Ликвидационные(probed должен = 0)", {noysl, probed, npr}, named("иквид")},
        {"Сводные(probed # 0)",
         {noysl, probed, npr},
         selectFrom(consolidated, [](const Organization& row) { return row.probed != 0; })},
        {"Сводные(kotr # 00 или kfos # 00)должно быть только управление",
         {noysl, probed, npr, kotr, kfos},
         selectFrom(consolidated, [](const Organization& row) { return row.kotr != noCode || row.kfos != noCode; })},
        {"Сводные(kypr = 00)должно быть только управление",
         {noysl, probed, npr, kotr, kypr, kfos},
         selectFrom(consolidated, [](const Organization& row) { return row.kypr == noCode; })},
    };
    // The extra list goes second, straight after the departed ones. That place is certain only
    // while the empty lists are still there, so they are erased afterwards.
    if (purpose == CheckedFor::Ivs) {
        // The letter is the Cyrillic small "н", and this search, unlike `named`, respects letter
        // case.
        const auto isNonCommercial = [](const Organization& row) { return !row.pryb && row.shifr.contains(u'н'); };
        lists.insert(lists.begin() + 1,
                     {"Признак убытия .F.для некомерческих", {noysl, pryb, npr}, selectFrom(fs5, isNonCommercial)});
    }
    std::erase_if(lists, [](const QualityList& list) { return list.rows.empty(); });
    return lists;
}

std::vector<DirectoryRow> directoryRows(const PeriodTables& tables) {
    const std::map activities = tables.codeList(TableId::f0250106);
    std::vector rows = listedWithDepartment(tables);
    // Rows with an unknown activity must go before the loop, where `at()` would throw for them.
    std::erase_if(rows, [&](const DirectoryRow& row) { return !activities.contains(row.kotr); });
    for (DirectoryRow& row : rows) row.notr = activities.at(row.kotr).nodm;
    return rows;
}

// Works on its own copy of the rows. "00" is dropped here even if the activity list has an entry
// for it, which is why `directoryRows` may still contain it.
std::vector<DirectoryRow> byActivity(std::vector<DirectoryRow> fp5) {
    std::erase_if(fp5, [](const DirectoryRow& row) { return row.kotr == noCode; });
    std::ranges::stable_sort(fp5, {}, [](const DirectoryRow& row) { return std::pair(row.kotr, row.key); });
    return fp5;
}

std::vector<DirectoryRow> taxpayerRows(const PeriodTables& tables) {
    std::vector rows = listedWithDepartment(tables);
    // `isListed` has already removed the groups from 11 up; group 0 goes here, so 1 and 10 both
    // remain. The activity is not checked, and `notr` is not filled in as `directoryRows` does.
    std::erase_if(rows, [](const DirectoryRow& row) { return row.probed == 0; });
    return rows;
}

std::vector<NameChange> nameChanges(const PeriodTables& tables) {
    const std::vector annual = earlierDirectory(tables, tables.period().lastAnnual());
    const std::vector samePeriod = earlierDirectory(tables, tables.period().sameLastYear());
    std::vector<NameChange> changes;
    for (const Organization& row : tables.organizations()) {
        // Each earlier directory is searched under the key that the organization had there: `oldg`
        // for the last annual period, `olda` for the same period of last year.
        const NameChange names{row.noysl, row.npr.trimmed(), nameUnder(annual, row.oldg),
                               nameUnder(samePeriod, row.olda)};
        // One difference is enough. An organization that an earlier directory lacks has an empty
        // name there, so it is reported too unless its present name is blank.
        if (names.npr != names.nprg || names.npr != names.npra) changes.push_back(names);
    }
    return changes;
}

std::vector<Organization> entryList(std::span<const Organization> fs5) {
    return selectFrom(fs5, [](const Organization& row) { return row.prvv && !row.key.isMember(); });
}

void saveEntryList(const Workstation& workstation, std::span<const Organization> fp5) {
    // Not const, because `operator[]` below adds an empty entry for an unknown region code; the
    // region's name is then blank and nothing throws.
    std::map regions = workstation.read().codeList(TableId::f0250109);
    std::vector<Spis5Row> spis5;
    std::vector<Spis6Row> spis6;
    for (const Organization& row : fp5) {
        // Cut to the 20 characters of the `nobl` column.
        spis5.push_back({row, regions[row.kobl].nod.left(Spis5Row::regionLength)});
        spis6.push_back({row});
    }

    // Opened only when all rows are ready, so a failure to read the regions comes before any
    // writing. Both tables share the one commit.
    Transaction transaction(workstation.paths.start, workstation.files);
    const auto save = [&](const QString& name, const auto& rows) {
        const QString path = joinPath(workstation.paths.start, name);
        dbf::save(transaction, path, dbf::tableOf(path, rows));
    };
    save("spis5.dbf", spis5);
    save("spis6.dbf", spis6);
    transaction.commit();
}

}  // namespace korvint
