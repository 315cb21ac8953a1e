#pragma once

#include "consolidation/selection.h"

namespace korvint {

/// How the two comparison lists are ordered: by key, or in the order in which their rows are found, which for last
/// year's totals is the stored order of that year's form 1 and for the statements the order of `fxx`.
enum class ListOrder { ByKey, AsFound };

/// Compares the balance-total change statements `fxx` with the balance-sheet totals of last year's annual report, and
/// that year's whole directory with this period's. Without last year's form 1 no organization has a total of that year;
/// without last year's directory there is nothing to compare with, and it fails.
BalanceAnalysis analyseBalanceTotals(const PeriodTables& tables, std::span<const StatementRow> fxx,
                                     ListOrder order = ListOrder::ByKey);

}  // namespace korvint
