#pragma once

#include "exchange/differences.h"
#include "exchange/received_set.h"
#include "model/report_header.h"

namespace korvint {

/// Replaces the local organization's report with that of one organization of the set. At the ministry an organization
/// that submits no statements is left without a balance-total change statement.
ImportLog importDirectly(PeriodChange& change, const ReceivedSet& set, OrgKey received, const ReportHeader& local);

/// The organizations with the number and the group code of the chosen one, ordered by key.
std::vector<Organization> localGroup(const PeriodTables& tables, const ReportHeader& chosen);

/// Keeps each organization's `noprpr` in the directory.
void storeCorrespondence(PeriodChange& change, std::span<const Organization> group);

/// Replaces the report of each organization of the group with all that the set holds under its `noprpr`. Only the head
/// gets a balance-total change statement, and only with `r_prvh`.
ImportLog importByCorrespondence(PeriodChange& change, const ReceivedSet& set, std::span<const Organization> group,
                                 bool r_prvh);

}  // namespace korvint
