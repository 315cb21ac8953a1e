/*
 * Builds cross tables whose columns or rows are periods or lines. For each period the tables are
 * reopened, from the reports or the IVS, and read through the shared joins in `selection`. The
 * rows are then merged: by runs of one organization when lines are the columns, through a map when
 * periods are. `missingData` walks the same periods and lines beforehand without reading amounts.
 */
#include "consolidation/period_selections.h"

#include <map>

#include "platform/files/paths.h"

namespace korvint {
namespace {

// One edition's columns for every period, so that the first amount means the same column
// throughout a table.
constexpr Edition commonColumns = Edition::From2012;

PeriodTables sourceTables(const PeriodTables& tables, Period period, Source source) {
    return source == Source::Ivs ? tables.of(period).ivs() : tables.of(period);
}

void sortByRegisterNumber(std::vector<SelectionRow>& rows) {
    std::ranges::stable_sort(rows, {}, [](const SelectionRow& row) {
        return std::tie(row.organization.noysl, row.organization.kotr, row.organization.npr);
    });
}

}  // namespace

std::vector<PeriodRow> distinctPeriods(const PeriodTables& tables) {
    std::vector periods = tables.periodList();
    std::ranges::stable_sort(periods, {}, &PeriodRow::period);
    const auto samePeriod = [](const PeriodRow& a, const PeriodRow& b) { return a.period == b.period; };
    // `unique` drops only neighbours, hence the sort; since that is stable, the first listed row
    // of a repeated period survives.
    periods.erase(std::unique(periods.begin(), periods.end(), samePeriod), periods.end());
    return periods;
}

std::vector<NamedLine> usedLines(std::vector<NamedLine> fx4, Source source) {
    std::erase_if(fx4, [&](const NamedLine& line) {
        if (line.kform == Form::CashFlow) return source == Source::Ivs;
        return line.kform != Form::Balance && line.kform != Form::ProfitLoss;
    });
    return fx4;
}

QStringList missingData(const PeriodTables& tables, Source source, std::span<const PeriodRow> f55,
                        std::span<const NamedLine> fx4) {
    QStringList missing;
    for (const PeriodRow& row : f55) {
        const PeriodTables own = sourceTables(tables, row.period, source);
        // A folder with no tables is reported once as a folder rather than table by table: each
        // line then yields the same text, and `removeDuplicates` below folds them into one.
        const bool isBare = own.snapshot().list(own.folder()).isEmpty();
        for (const NamedLine& line : fx4) {
            const TableId table = tableOf(line.kform);
            if (own.has(table)) continue;
            missing << QString("%1 %2 г.: %3")
                           .arg(row.nkv.trimmed(), QString::number(row.period.god),
                                shownPath(isBare ? own.folder() : own.pathOf(table)));
        }
    }
    missing.removeDuplicates();
    return missing;
}

std::vector<PeriodSelectionRow> lineByPeriods(const PeriodTables& tables, Source source, Chosen fx5,
                                              const NamedLine& line, std::span<const PeriodRow> f55) {
    std::vector<PeriodSelectionRow> fxx;
    for (const PeriodRow& period : f55) {
        const PeriodTables own = sourceTables(tables, period.period, source);
        std::vector rows = filledLines(own, fx5, {&line, 1}, commonColumns);
        // Replaces the name taken from `line`; rows from the reports keep that one.
        if (source == Source::Ivs && !rows.empty()) nameLines(rows, codedLines(own, line.kform));
        for (SelectionRow& row : rows) fxx.push_back({std::move(row), period.period, period.nkv});
    }
    std::ranges::stable_sort(fxx, {},
                             [](const PeriodSelectionRow& row) { return std::pair(row.organization.key, row.period); });
    return fxx;
}

std::vector<SelectionRow> linesSideBySide(const PeriodTables& tables, Source source, Chosen fx5,
                                          std::span<const NamedLine> fx4) {
    std::vector<SelectionRow> fxx;
    for (const SelectionRow& row :
         storedLines(sourceTables(tables, tables.period(), source), fx5, fx4, commonColumns)) {
        if (fxx.empty() || fxx.back().organization.key != row.organization.key) {
            fxx.push_back({row.organization});
        }
        for (std::size_t column = 0; column < fx4.size(); ++column) {
            // There is no break, so a line chosen twice fills both of its columns.
            if (fx4[column].id() == row.line.id()) fxx.back().sums.at(column) += row.sums.front();
        }
    }
    return fxx;
}

std::vector<SelectionRow> periodsSideBySide(const PeriodTables& tables, Chosen fx5, std::span<const NamedLine> fx4,
                                            std::span<const PeriodRow> f55) {
    std::map<std::tuple<OrgKey, Form, LineCode>, SelectionRow> rows;
    for (std::size_t column = 0; column < f55.size(); ++column) {
        for (const auto& [organization, line, sums] :
             storedLines(tables.of(f55[column].period), fx5, fx4, commonColumns)) {
            if (sums.front() == 0) continue;
            // `insert` leaves an existing row as it is and returns it, so the organization's
            // details come from the first period in `f55` that has an amount, and later periods
            // only fill their own columns.
            const auto place = rows.insert({{organization.key, line.kform, line.kstr}, {organization, line}}).first;
            place->second.sums.at(column) += sums.front();
        }
    }
    std::vector<SelectionRow> fxx;
    fxx.reserve(rows.size());
    for (auto& [id, row] : rows) fxx.push_back(std::move(row));
    // The sort is stable, so rows that tie on these three fields stay in the map's order of key,
    // form and line code.
    sortByRegisterNumber(fxx);
    return fxx;
}

}  // namespace korvint
