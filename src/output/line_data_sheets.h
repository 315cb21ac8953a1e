#pragma once

#include "model/current_period.h"
#include "output/selection_rows.h"
#include "platform/excel/workbook.h"

// The sheets of "Данные по строкам формы". Each function leaves the sheet selected on which the workbook opens.
namespace korvint {

/// The template of the line data and of the selections.
constexpr auto selectionsTemplate = "str_n.xlt";

/// One of forms 1 to 5, line after line, each with its total. Forms 2 and 4 show their first two amounts.
void writeLineData(excel::Workbook& workbook, const CurrentPeriod& current, Form form,
                   std::span<const SelectionRow> fxx);

/// An enterprise's balance-total change statements with their total, under the column titles `r_gr` that are not blank.
void writeBalanceChanges(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const StatementRow> fxx,
                         const QStringList& r_gr);

/// An enterprise's innovation-fund statements with their total: the same sheet under their own headings.
void writeInnovationFunds(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const StatementRow> fxx);

/// The ministry's balance-total change statements by department, and on a second sheet their analysis, if there is one.
void writeBalanceChangesByDepartment(excel::Workbook& workbook, const CurrentPeriod& current,
                                     std::span<const StatementRow> fxx, const std::optional<BalanceAnalysis>& analysis);

}  // namespace korvint
