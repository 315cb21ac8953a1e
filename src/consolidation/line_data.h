#pragma once

#include "consolidation/selection.h"
#include "model/report_header.h"

// "Данные по строкам формы": one form across organizations.
namespace korvint {

/// The line codes from `r_str` to `r_str1`, compared as text.
struct LineRange {
    LineCode r_str = "000";
    LineCode r_str1 = "999";
};

/// What a number of the form list stands for in this edition, if anything.
std::optional<Form> listedForm(int kform, Edition edition);

/// The rows of the range that have an amount, in the edition's printed columns, by print order and organization.
/// A stored line that the line directory lacks comes last and has no name.
std::vector<SelectionRow> lineData(const PeriodTables& tables, Chosen fx5, Form form, LineRange range);

/// The lines under a printout (`r_zag2` to `r_zag4`); blank when neither signatory is known.
std::array<QString, 3> signatureLines(const ReportHeader& header);

}  // namespace korvint
