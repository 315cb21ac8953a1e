#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

// The two one-line statements, `Form::BalanceChange` and `Form::InnovationFund`.
namespace korvint {

/// `fx0`: the organization's stored rows of the period, or one row of zeros.
std::vector<ReportRow> statementRows(const PeriodTables& tables, Form statement, OrgKey organization);

/// Replaces the chosen organization's rows of the period; a row of zeros is stored too.
void saveStatement(const Workstation& workstation, Form statement, std::span<const ReportRow> fx0);

/// One organization's innovation-fund statement in its group's breakdown.
struct MemberStatement {
    QString npr;
    OrgKey key;
    Amounts amounts{};
};

/// `fx0v`: the head and its members, as far as their statistics group is below 10, by member number.
std::vector<MemberStatement> groupStatements(const PeriodTables& tables, OrgKey head);

/// Puts the members' sums into the head's row. Fails, and changes nothing, when a sum does not fit its field.
void totalIntoHead(std::vector<MemberStatement>& fx0v);

/// Replaces the rows of the listed organizations, and of no other.
void saveGroupStatements(const Workstation& workstation, std::span<const MemberStatement> fx0v);

}  // namespace korvint
