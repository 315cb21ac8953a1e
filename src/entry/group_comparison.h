#pragma once

#include "entry/report.h"

// A consolidated organization's report beside those of its members. Amounts are in printed order: column 3 first.
namespace korvint {

/// `r_prsvod`: whether the organization is a consolidated one with members.
bool isConsolidated(const PeriodTables& tables, const ReportHeader& header, const EntryDescription& description);

struct LineDeviation {
    Form form;
    LineCode kstr;
    Amounts columns;  ///< the consolidated amount less the members' sum

    friend bool operator==(const LineDeviation&, const LineDeviation&) = default;
};

/// The lines in which the report as it stands differs from its members' stored rows, by form and line code. A valid
/// form set leaves out the forms that it lacks.
std::vector<LineDeviation> lineDeviations(const PeriodTables& tables, OrgKey head, const Report& report,
                                          FormSet formSet);

struct MemberAmounts {
    QString npr;
    Amounts columns;

    friend bool operator==(const MemberAmounts&, const MemberAmounts&) = default;
};

/// What each organization of the group, the head too, has stored in the line; by key, and without rows of zeros.
std::vector<MemberAmounts> lineBreakdown(const PeriodTables& tables, OrgKey head, Form form, LineCode kstr);

}  // namespace korvint
