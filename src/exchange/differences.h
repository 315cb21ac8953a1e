#pragma once

#include "model/period_tables.h"

// What an import has changed.
namespace korvint {

/// By form: the rows that imports removed and, with their amounts negated, those that they wrote.
using ImportLog = std::multimap<Form, ReportRow>;

struct Difference {
    QString fform;  ///< the form's label
    OrgKey key;
    LineCode kstr;
    Amounts amounts{};  ///< before less after, in the order of the printed columns
};

/// The lines whose amounts are not what they were (`fpp`), ordered by label, key and line code.
std::vector<Difference> differenceList(const ImportLog& log, Edition edition);

/// Whether some line of forms 1 to 4 of the head with this number is not the sum of its members' lines.
bool headDiffersFromMembers(const PeriodTables& tables, Code<5> nopr);

}  // namespace korvint
