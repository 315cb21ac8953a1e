#pragma once

#include <QDate>

#include "model/period_tables.h"

namespace korvint {

/// From here on the forms are headed with the national standard.
constexpr Period firstUnderNationalStandard{2020, 1};

/// A row of the period list with the header texts of the national standard.
PeriodRow nationalStandardRow(Period period);

/// The row that follows the last one of the period list.
PeriodRow rowAfter(const PeriodRow& last);

/// Whether the user is warned that the period after `last` has not ended. After a past year's period nobody is.
bool nextMayBeRunning(Period last, QDate today);

/// Fills <year>, <year-1>, <year-2>, <period> (its name) and <end> (its last day and month) into a line's name.
QString datedName(QString name, Period period);

/// Builds the period of `change` from `last`, which must end the period list, and appends it to the list. What its
/// directory holds already stays, except the code lists and the organizations. Returns the forms that it should have
/// carried forward and did not find.
std::vector<Form> buildPeriod(PeriodChange& change, const PeriodRow& last);

}  // namespace korvint
