#pragma once

#include "model/period_tables.h"

// The small reference tables of a period: code lists, line directory and signatories.
namespace korvint {

/// Ordered by code.
std::vector<CodeName> listCodes(const PeriodTables& tables, TableId list);
void saveCodes(PeriodChange& change, TableId list, const std::vector<CodeName>& rows);
/// Deletes every row with the code.
void deleteCode(PeriodChange& change, TableId list, Code<2> kod);

/// A copy of the line directory with all its fields and whatever stamps, by section, print order and line code.
dbf::Table orderedLines(const PeriodTables& tables);
/// Replaces all rows of the line directory by those of such a copy.
void saveLines(PeriodChange& change, const dbf::Table& fxx);

/// The stored name of `FormSetRow::head` or `chiefAccountant`: that of the last row in this role, if there is one.
/// The name comes with the blanks that set it off under a document.
std::optional<QString> signatory(const PeriodTables& tables, int role);
/// Changes the rows in this role, and adds none.
void setSignatory(PeriodChange& change, int role, const QString& name);

}  // namespace korvint
