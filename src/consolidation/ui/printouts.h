#pragma once

#include "model/workstation.h"
#include "output/selection_rows.h"

// The report layouts of the consolidation and the selections, each shown in a preview with a choice of printer.
namespace korvint {

/// "rvibor8", and before 2012 "rvibor".
void printDeviations(const Workstation& workstation, std::span<const SelectionRow> fxx);

/// "rvibor": the selection of a period before 2012.
void printSelection(const Workstation& workstation, std::span<const SelectionRow> fxx);

/// "rvib330": lines 210 to 214 of form 2 under the name of a group.
void printProfitLines(const Workstation& workstation, const QString& r_zag, std::span<const SelectionRow> fxx);

/// "rstr12insv": the sum of the innovation-fund statements, signed by the signatories of the report header.
void printFundSummary(const Workstation& workstation, std::span<const StatementRow> fxx, Amount r_sum);

/// The three printouts of the analysis of the balance-total change statements `fxx`: last year's totals that the
/// statements don't repeat, the statements that last year's reports don't confirm, and the summary.
void strok_izm(const Workstation& workstation, std::span<const StatementRow> fxx);
/// The same with both lists in the order in which their rows are found: last year's totals as last year's form 1
/// stores them, the statements in the order given.
void strok_izm_g(const Workstation& workstation, std::span<const StatementRow> fxx);
/// The same as `strok_izm` with the column numbers of form 1 from 2012 in the summary.
void strok_izm_gn(const Workstation& workstation, std::span<const StatementRow> fxx);

}  // namespace korvint
