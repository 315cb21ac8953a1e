#pragma once

#include "model/period_tables.h"

// The changes of the organization directory. A key is compared exactly: what is done to a head leaves its members
// alone. A function that returns false has refused a duplicate and changed nothing.
namespace korvint {

/// Gives every row the period's stamp; writes only when one lacks it.
void stampDirectory(PeriodChange& change);

/// Appends the row with the period's stamp, unless its key is taken.
[[nodiscard]] bool addOrganization(PeriodChange& change, Organization row);

/// The ministry's identifier for the next organization; 0 where none is given.
int nextOrganizationId(const PeriodTables& tables);

/// Changes every row with the key. Fails when there is none.
void changeOrganization(PeriodChange& change, OrgKey key, const std::function<void(Organization&)>& edit);

/// Deletes the organization with its report data.
void deleteOrganization(PeriodChange& change, OrgKey key);

enum class Renumbering { DirectoryOnly, WithReportData };

/// Gives the organization another key, unless that is taken, even by itself. With the report data it fails, changing
/// nothing, when the period still holds report rows under the new key.
[[nodiscard]] bool renumber(PeriodChange& change, OrgKey from, OrgKey to, Renumbering scope);

/// `Organization::oldg`, `olda` or `oldp`.
using EarlierKey = OrgKey Organization::*;

/// Stores one of the earlier keys, unless any organization has it there already. A blank one is always stored.
[[nodiscard]] bool setEarlierKey(PeriodChange& change, OrgKey key, EarlierKey which, OrgKey value);

/// Whether the organization number has five characters between its blanks.
bool hasFullNumber(OrgKey key);

/// A typed member number in its stored form: right-aligned, and blank for anything but a positive number.
Code<2> storedMemberNumber(const QString& typed);

}  // namespace korvint
