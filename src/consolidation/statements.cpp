/*
 * Reads the one-line statements of the chosen organizations, leaves out the empty ones and sorts
 * the rest for output; also supplies column headings from the line directory.
 */
#include "consolidation/statements.h"

#include <map>

namespace korvint {

// The columns are numbered from 1. A balance change statement with an amount only in column 3
// still counts as empty, since just 1, 2, 7 and 12 are looked at.
bool isEmptyStatement(Form statement, const Amounts& amounts) {
    const auto areZero = [&](std::initializer_list<int> columns) {
        return std::ranges::all_of(columns, [&](int column) { return amounts[column - 1] == 0; });
    };
    return statement == Form::BalanceChange ? areZero({1, 2, 7, 12}) : areZero({1, 2, 3, 4, 5});
}

std::vector<StatementRow> statementData(const PeriodTables& tables, Chosen fx5, Form statement) {
    // Stays empty outside the ministry variant, where the lookup by `[]` then gives each row a
    // default `nod`.
    std::map<Code<2>, CodeName> departments;
    if (tables.variant() == Variant::Ministry) departments = tables.codeList(TableId::f0250107);
    const ReportTable table = tables.report(statement);
    std::vector<StatementRow> rows;
    forEachRecord(table, fx5, [&](const Organization& organization, dbf::Record record) {
        if (table.kstr(record) != statementLine) return;
        const Amounts sums = table.amounts(record);
        if (isEmptyStatement(statement, sums)) return;
        rows.push_back({listed(organization), organization.kypr, departments[organization.kypr].nod, sums});
    });

    const bool byActivity = tables.variant() == Variant::Enterprise && statement == Form::BalanceChange;
    std::ranges::stable_sort(rows, {}, [&](const StatementRow& row) {
        return std::pair(byActivity ? row.organization.kotr : row.kypr, row.organization.key);
    });
    return rows;
}

QStringList sgraf(const PeriodTables& tables, Code<2> pstr) {
    QStringList r_gr(Amounts().size());
    for (const Line& line : tables.rows<Line>()) {
        if (line.pstr != pstr) continue;
        for (int column = 1; column <= r_gr.size(); ++column) {
            // A line coded "03" supplies the third heading, at index 2. Columns without a matching
            // line keep an empty string, so the list has its full length.
            if (line.kstr.text() == QString::asprintf("%02d", column)) r_gr[column - 1] = line.nstr.trimmed();
        }
    }
    return r_gr;
}

}  // namespace korvint
