#pragma once

#include "model/form_cursor.h"
#include "output/documents/context.h"

// What the ministry's own form is filled with. An enterprise prints it blank, under the chosen organization's header.
namespace korvint {

/// At the ministry with the ministry header.
DocumentContext ministryFormContext(const Workstation& workstation);

/// The same, but the ministry's signatories are left blank.
DocumentContext ministryForm6Context(const Workstation& workstation);

/// From 2008 to 2011: at the ministry the rows stored under the ministry's own key.
FormCursor ministryForm6(const PeriodTables& tables, OrgKey ministry);

/// From 2012: at the ministry each line sums its rows, whatever their organization. The subtract flag always counts.
FormCursor ministryFormTotals(const PeriodTables& tables);

}  // namespace korvint
