/*
 * Builds a new reporting period out of the last one on the list. `buildPeriod` sets the order: it
 * checks the source, stores the tables already there again for their indexes, copies lists, lines,
 * rules and organizations, and then has `carryForward` fill the reports. The organizations must
 * come before that step, since it works through the new period's directory. All edits, the new row
 * of the period list included, go through the one `PeriodChange`.
 */
#include "shell/new_period.h"

#include "model/layouts.h"
#include "model/row_parts.h"
#include "platform/files/paths.h"
#include "shell/carry_forward.h"

namespace korvint {
namespace {

using enum TableId;

/// A line whose name holds a date.
struct DatedLine {
    Code<2> pstr;
    Code<3> npp;
    LineCode kstr;
    const char* nstr;
    bool onlyAroundNewYear = false;  ///< in the first and the fourth quarter
};

constexpr std::array<DatedLine, 10> datedLines = {{
    {"89", "100", "100", "Остаток средств на 31.12.<year-1> года", true},
    {"89", "400", "400", "Остаток средств на 31.12.<year> года", true},
    {"42", "010", "010", "Остаток на 31.12.<year-2> года"},
    {"42", "040", "040", "Скорректированный остаток на 31.12.<year-2> года"},
    {"42", "045", "", "За <period><year-1> года"},
    {"42", "100", "100", "Остаток на <end><year-1> года"},
    {"42", "110", "110", "Остаток на 31.12.<year-1> года"},
    {"42", "140", "140", "Скорректированный остаток на 31.12.<year-1> года"},
    {"42", "142", "", "За <period><year> года"},
    {"42", "200", "200", "Остаток на <end><year> года"},
}};

void redate(Line& line, Period period) {
    // A line with another stamp is left alone, so the caller has to restamp the table first.
    if (line.stamp != period.stamp()) return;
    for (const DatedLine& dated : datedLines) {
        // In the second and third quarters the two lines marked so keep the name they were copied
        // with.
        if (dated.onlyAroundNewYear && period.kv != 1 && period.kv != 4) continue;
        // All three codes must agree. A line that differs in one of them keeps its name, even if
        // that name holds a date.
        if (std::tie(line.pstr, line.npp, line.kstr) == std::tie(dated.pstr, dated.npp, dated.kstr)) {
            line.nstr = datedName(dated.nstr, period);
        }
    }
}

void restamp(dbf::Table& table, Stamp from, Stamp to) {
    dbf::updateRows<StampedRow>(table, [&](StampedRow& row) {
        if (row.stamp == from) row.stamp = to;
    });
}

void checkSources(const PeriodTables& last) {
    const std::vector list = last.periodList();
    if (list.empty() || list.back().period != last.period()) {
        throw Failure(
            "Список отчетных периодов f0250100.dbf изменен другим пользователем. Запустите программу заново.");
    }
    if (!last.has(Organization::table)) {
        throw Failure("В последнем периоде нет справочника организаций " + shownPath(last.pathOf(Organization::table)) +
                      ". Восстановите файл из копии и добавьте период снова.");
    }
}

/// The tables that are built get their indexes as they are stored.
void reindexExisting(PeriodChange& change) {
    for (const TableId id : tablesOf(change.edition(), change.variant())) {
        if (change.has(id) && !tagsOf(id).empty()) change.put(id, change.open(id));
    }
}

void copyCodeLists(PeriodChange& change, const PeriodTables& last) {
    for (const TableId id : {f0250106, f0250107, f0250108, f0250109}) {
        if (last.has(id)) change.put(id, last.open(id));
    }
}

void copyLinesAndRules(PeriodChange& change, const PeriodTables& last) {
    for (const TableId id : {f0250104, f0250110, f0250111, f0250114, f0250115, f02501p0}) {
        if (change.has(id) || !last.has(id)) continue;
        dbf::Table table = last.open(id);
        // Mismatches belong to the period they were found in, so the new period gets the table
        // without its rows.
        if (id == Mismatch::table) table.clear();
        // Restamping comes before `redate`, which passes over lines that do not bear the new stamp
        // yet. The rule documents keep the stamps they have.
        if (id != RuleDocument::table) restamp(table, last.period().stamp(), change.period().stamp());
        if (id == Line::table) dbf::updateRows<Line>(table, [&](Line& line) { redate(line, change.period()); });
        table.pack();
        change.put(id, std::move(table));
    }
}

/// A directory that is there already keeps its layout, and its keys of the year before last are not moved on.
void copyOrganizations(PeriodChange& change, const PeriodTables& last) {
    const bool isRefill = change.has(Organization::table);
    const dbf::Table source = last.open(Organization::table);
    dbf::Table table = isRefill ? change.open(Organization::table) : source;
    if (isRefill) {
        table.clear();
        table.appendFrom(source);
    }
    table.pack();
    stampAll(table, change.period().stamp());
    if (change.variant() == Variant::Ministry && change.period().kv == 1) {
        dbf::updateRows<Organization>(table, [&](Organization& row) {
            // The keys move on by one year, and the order matters: `oldp` must take `oldg` before
            // the present key overwrites it. A row with key C and `oldg` B ends with `oldp` B and
            // `oldg` C.
            if (!isRefill) row.oldp = row.oldg;
            row.oldg = row.key;
        });
    }
    change.put(Organization::table, std::move(table));
}

}  // namespace

PeriodRow nationalStandardRow(Period period) {
    return {period, period.standardName(),
            "к Национальному стандарту бухгалтерского учета и отчетности \"Индивидуальная бухгалтерская отчетность\"",
            "(утвержд. постановлением Минфина 12.12.2016 № 104)"};
}

PeriodRow rowAfter(const PeriodRow& last) {
    const Period next = last.period.next();
    // The header texts are replaced only on the step into the first quarter of 2020. On other
    // steps they are copied from the row before, so later changes to them carry on.
    if (next == firstUnderNationalStandard) return nationalStandardRow(next);
    return {next, next.standardName(), last.shapka0, last.shapka1, last.shapka3};
}

bool nextMayBeRunning(Period last, QDate today) {
    const Period running = Period::containing(today);
    // With a date in the second quarter of 2024, a last period of 2024 quarter 1 gives true,
    // because the next one is still running. With a date in the first quarter, 2023 quarter 4
    // gives false by its year alone, although its successor is running.
    return last.god >= running.god && last.next() >= running;
}

QString datedName(QString name, Period period) {
    // For a period of 2024, "31.12.<year-2>" becomes "31.12.2022" and "31.12.<year-1>" becomes
    // "31.12.2023".
    for (const int back : {1, 2}) name.replace(QString("<year-%1>").arg(back), QString::number(period.god - back));
    name.replace("<year>", QString::number(period.god));
    return name.replace("<period>", period.standardName()).replace("<end>", period.endDayAndMonth());
}

std::vector<Form> buildPeriod(PeriodChange& change, const PeriodRow& last) {
    const PeriodTables source = change.of(last.period);
    checkSources(source);
    reindexExisting(change);
    if (change.variant() == Variant::Ministry) copyCodeLists(change, source);
    copyLinesAndRules(change, source);
    copyOrganizations(change, source);
    std::vector notFound = carryForward(change, source);
    change.editPeriodList([&](dbf::Table& list) { dbf::appendRows(list, std::vector{rowAfter(last)}); });
    return notFound;
}

}  // namespace korvint
