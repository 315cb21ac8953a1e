/*
 * Defines how the tables of a period are laid out on disk: file names, columns, index tags and the
 * set of tables that belongs to an edition and a kind of installation. `PeriodTables` creates an
 * absent form table from `fieldsOf`, `PeriodChange` saves with `tagsOf`, and `reindex` walks
 * `tablesOf`, so the functions have to agree on each `TableId`.
 */
#include "model/layouts.h"

#include "model/rows.h"

namespace korvint {
namespace {

using enum TableId;

// Six fixed columns come before the amounts, so the balance table has 8 columns, and the profit
// and loss table of 2008 has 10.
std::vector<dbf::Field> reportFields(const FormLayout& layout) {
    std::vector fields = {dbf::text("god", 4),  dbf::text("kv", 1),    dbf::text("prin", 1),
                          dbf::text("nopr", 5), dbf::text("noprv", 2), dbf::text("kstr", 3)};
    for (const std::string_view name : layout.amountFields) fields.push_back(dbf::number(name, amountWidth));
    return fields;
}

template <class Row>
std::vector<dbf::Field> fieldsWithoutLast(int count) {
    // Cuts from the end, so the columns that may be missing have to be described last in `Row`. A
    // count of 0 keeps them all.
    std::vector fields = dbf::fieldsOf<Row>();
    fields.resize(fields.size() - count);
    return fields;
}

}  // namespace

QString fileName(TableId id) {
    constexpr std::array endings = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                    "11", "13", "14", "15", "16", "18", "19", "21", "p0"};
    // The endings stand in the order of `TableId`, with gaps in the numbering such as 12 and 17.
    // The assertion catches a missing ending but not two that are swapped.
    static_assert(endings.size() == static_cast<int>(f02501p0) + 1);
    return QString("f02501%1.dbf").arg(endings[static_cast<int>(id)]);
}

std::vector<dbf::Field> fieldsOf(TableId id, Edition edition, Variant variant) {
    switch (id) {
        case f0250104: return dbf::fieldsOf<Line>();
        case f0250105:
            return fieldsWithoutLast<Organization>(variant == Variant::Ministry ? 0 : Organization::ministryOnlyFields);
        case f0250106: return dbf::fieldsOf<CodeName>();
        case f0250107:
        case f0250108:
        case f0250109: return fieldsWithoutLast<CodeName>(1);
        case f0250110: return dbf::fieldsOf<RuleHeader>();
        case f0250111: return dbf::fieldsOf<Mismatch>();
        case f0250114: return dbf::fieldsOf<RuleDocument>();
        case f0250115: return dbf::fieldsOf<RuleTerm>();
        case f02501p0: return dbf::fieldsOf<FormSetRow>();
        // What remains are the tables of forms, whose columns depend on the edition. An id that
        // belongs to no form makes `value` throw.
        default: return reportFields(layoutOf(formOf(id).value(), edition));
    }
}

std::vector<dbf::Tag> tagsOf(TableId id) {
    using Key = std::vector<dbf::KeyPart>;
    const auto one = [](const Key& key) { return std::vector{dbf::Tag{"tag1", key}}; };
    const auto two = [](const Key& key, const Key& other) {
        return std::vector{dbf::Tag{"tag1", key}, dbf::Tag{"tag2", other}};
    };
    const dbf::KeyPart kstr{"kstr"}, npp{"npp"}, nopr{"nopr"}, noprv{"noprv"}, kdok{"kdok"}, kod{"kod", 3};
    switch (id) {
        case f0250101: return two({kstr}, {nopr, noprv, kstr});
        case f0250104: return two({kstr}, {npp});
        case f0250105: return two({dbf::KeyPart{"kpr"}}, {nopr, noprv});
        case f0250106:
        case f0250107:
        case f0250108:
        case f0250109: return one({dbf::KeyPart{"kod"}});
        case f0250110: return one({kdok, kod});
        case f0250111: return one({nopr, noprv, kdok, kod});
        case f0250114: return one({kdok});
        case f0250115: return one({kdok, kod, {"lr", 1}, {"kform", 2}, kstr});
        // With no tags, this table is passed over by `reindex`.
        case f0250119: return {};
        case f02501p0: return one({npp});
        default: return one({kstr});
    }
}

// The smallest set is an enterprise's from 2012, with 13 tables. Form 5's table `f0250118` joins
// it before 2012. The ministry adds the four code lists and, from 2008, `f0250119`, so its edition
// of 2008 has 19, one for each file ending.
std::vector<TableId> tablesOf(Edition edition, Variant variant) {
    std::vector tables = {f0250101, f0250102, f0250103, f0250113, f0250116};
    if (edition != Edition::From2012) tables.push_back(f0250118);
    for (const TableId id : {f0250121, f0250104, f0250105, f0250110, f0250111, f0250114, f0250115, f02501p0}) {
        tables.push_back(id);
    }
    if (variant == Variant::Enterprise) return tables;

    for (const TableId list : {f0250106, f0250107, f0250108, f0250109}) tables.push_back(list);
    if (edition != Edition::Before2008) tables.push_back(f0250119);
    return tables;
}

}  // namespace korvint
