#pragma once

#include "model/period_tables.h"

// What the choosers of organizations list, and how they search.
namespace korvint {

/// By key: at the ministry those listed for entry, at an enterprise all.
std::vector<Organization> organizationsForEntry(const PeriodTables& tables);

/// The longest fragment that can be searched for.
constexpr int searchLength = 30;

/// Those in whose `field` the fragment stands, in any letter case.
std::vector<Organization> organizationsWith(std::span<const Organization> organizations, QString Organization::*field,
                                            const QString& fragment);

/// A fragment with a full stop searches the register numbers, any other the names; a blank one finds all.
std::vector<Organization> searchOrganizations(std::span<const Organization> organizations, const QString& fragment);

/// The organization's place in the list; 0 when the key is blank or not listed.
int rowOf(std::span<const Organization> organizations, OrgKey key);

/// One line for each: the register number, two blanks and the name.
QStringList listLines(std::span<const Organization> organizations);

std::vector<OrgKey> keysOf(std::span<const Organization> organizations);

}  // namespace korvint
