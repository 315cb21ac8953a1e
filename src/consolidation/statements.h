#pragma once

#include "consolidation/selection.h"

// The two one-line statements across organizations.
namespace korvint {

constexpr bool isStatement(Form form) {
    return form == Form::BalanceChange || form == Form::InnovationFund;
}

/// Whether the statement's main columns are all zero. The columns that only break them down are not looked at.
bool isEmptyStatement(Form statement, const Amounts& amounts);

/// The chosen organizations' statements that are not empty, by department and key; an enterprise's balance-total
/// change statements by activity and key.
std::vector<StatementRow> statementData(const PeriodTables& tables, Chosen fx5, Form statement);

/// The titles of a section's twelve columns (`r_gr1` to `r_gr12`): the names of its lines "01" to "12".
QStringList sgraf(const PeriodTables& tables, Code<2> pstr);

}  // namespace korvint
