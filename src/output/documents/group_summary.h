#pragma once

#include "output/documents/frame.h"

// The summaries of a group: the organizations that share the chosen one's group code. They add nothing up.
namespace korvint {

/// Ordered by key.
std::vector<Organization> groupOf(const PeriodTables& tables, const QString& r_shifr);

/// One form's table in a group summary.
struct SummaryForm {
    Form kform;
    /// A row for each organization's stored line, by line code; the chosen organization's comes first, in bold.
    std::vector<PrintedLine> lines;
};

/// The forms of the form set, or every form where the form set is damaged, in which the group has any amount.
std::vector<SummaryForm> summaryForms(const PeriodTables& tables, std::span<const Organization> group, OrgKey chosen,
                                      FormSet formSet);

/// The summary of the forms before 2012.
DocumentDescription p_pw15sv(const DocumentContext& context, std::span<const SummaryForm> fxx);

/// The summary of the forms from 2012.
DocumentDescription p_pw15svn(const DocumentContext& context, std::span<const SummaryForm> fxx);

/// The group's innovation-fund statements that hold any amount, by key; the chosen organization's last, as "ВСЕГО".
std::vector<PrintedLine> fundSummaryLines(const PeriodTables& tables, std::span<const Organization> group,
                                          OrgKey chosen);

}  // namespace korvint
