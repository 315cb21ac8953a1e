#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

// What the choosers of entry list, and what a choice sets in the workstation.
namespace korvint {

/// The organization that "keykorv.txt" names or, where it names none, the last choice.
OrgKey preselectedOrganization(const Workstation& workstation);

/// Sets the report header, the last choice and the unit of measure.
void chooseForEntry(Workstation& workstation, const Organization& row, EntryMode mode);

/// The consolidated organizations of the period's IVS data set; nothing when there is no such set.
std::optional<std::vector<Organization>> ivsOrganizations(const PeriodTables& period);

/// Takes the names under the signatures from the period's form set, where it has them.
void readSignatories(ReportHeader& header, const PeriodTables& period);

/// Sets the ministry's report header under the row's number and name; the signatories stay.
void chooseFromIvs(Workstation& workstation, const Organization& row);

}  // namespace korvint
