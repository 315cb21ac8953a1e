#pragma once

#include "output/directory_sheets.h"

// How many organizations there are, and which of them have reported.
namespace korvint {

struct GroupCount {
    int probed;    ///< statistics group
    QString naim;  ///< its name
    int kol;       ///< listed organizations
};

/// A row for each statistics group in order. Group 1 has a second row for groups 1 to 4 together, and that one alone
/// when it has no organizations of its own.
std::vector<GroupCount> groupCounts(const PeriodTables& tables);

/// The names of the organizations of statistics group 10 that are not in liquidation, which the statistics spell out.
QStringList namesOfGroup10(std::span<const Organization> fs5);

/// An organization with three marks, which a list for entry leaves blank.
struct EntryMarks : Organization {
    QString pr1;  ///< its report is entered
    QString pr2;  ///< it has link mismatches
    QString pr3;  ///< it has balance mismatches
};

/// Every organization itself, with the mismatches of its first nine members counted as its own.
std::vector<EntryMarks> entryStatistics(const PeriodTables& tables);

/// Over the organizations that are listed for entry and have not departed.
InclusionLists inclusionLists(const PeriodTables& tables);

}  // namespace korvint
