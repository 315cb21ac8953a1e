#pragma once

#include "model/current_period.h"
#include "output/selection_rows.h"
#include "platform/excel/workbook.h"

namespace korvint {

constexpr auto innovationFundTemplate = "excel16.xlt";

/// The ministry's list of innovation-fund statements, which come ordered by department and key. `rrr` is the period's
/// months in words.
void vexin(excel::Workbook& workbook, const CurrentPeriod& current, const QString& rrr,
           std::span<const StatementRow> fxx);

}  // namespace korvint
