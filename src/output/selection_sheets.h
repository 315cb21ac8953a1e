#pragma once

#include "model/current_period.h"
#include "output/selection_rows.h"
#include "platform/excel/workbook.h"

// The sheets of the selections, in the template of the line data. None has totals. No amount is converted: a sheet of
// several periods names the unit of its newest, and a period that was kept in another unit says so after its name.
namespace korvint {

/// Lines of the current period under each organization.
void writeSelection(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const SelectionRow> fxx);

/// The periods of one line of forms 1 to 4 under each organization. The heading is that of the first row's line, and of
/// `chosen` when there is no row.
void writeLineByPeriods(excel::Workbook& workbook, const CurrentPeriod& current, const NamedLine& chosen,
                        std::span<const PeriodSelectionRow> fxx);

/// A row for each organization, a column for each of the up to eight lines `fx4`.
void writeLinesSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const NamedLine> fx4,
                          std::span<const SelectionRow> fxx);

/// Lines under each organization, a column for each of the up to ten periods `f55`.
void writePeriodsSideBySide(excel::Workbook& workbook, const CurrentPeriod& current, std::span<const PeriodRow> f55,
                            std::span<const SelectionRow> fxx);

}  // namespace korvint
