#pragma once

#include "consolidation/selection.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {

constexpr OrgKey holding{"1"};
constexpr OrgKey plant{"1", " 1"};
constexpr OrgKey shop{"1", " 2"};
constexpr OrgKey institute{"2"};

/// Gives the current period a holding with two members, an institute, and a line directory of a few lines.
void addDirectories(TestInstallation& site);

/// The directory's rows with these keys.
std::vector<Organization> chosen(const TestInstallation& site, const std::vector<OrgKey>& keys);

/// Changes one row of the organization directory.
void changeOrganization(TestInstallation& site, OrgKey key, const std::function<void(Organization&)>& change);

/// "1.1 ф.2 стр.010 Выручка: 5 6", without the zeros at the end.
QString shown(const SelectionRow& row);

QStringList shownRows(const auto& rows) {
    QStringList lines;
    for (const auto& row : rows) lines << shown(row);
    return lines;
}

/// Marks these rows of a multiple chooser and chooses them.
User& pick(User& user, const QStringList& rows);

/// Answers the request for the organizations of a list.
User& pickOrganizations(User& user, const QStringList& names);

}  // namespace korvint
