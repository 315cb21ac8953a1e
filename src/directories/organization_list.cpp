/*
 * Supplies the choosers with organizations, searches them and turns them into display lines and
 * keys. The results keep the order of the rows passed in, so a position in `listLines` or `keysOf`
 * is also the position of the organization in the list they were made from.
 */
#include "directories/organization_list.h"

#include <algorithm>

namespace korvint {

std::vector<Organization> organizationsForEntry(const PeriodTables& tables) {
    std::vector organizations = tables.organizations();
    // Only the ministry's directory is narrowed to the rows with `prvv`; otherwise the list is
    // returned whole.
    if (tables.variant() == Variant::Ministry) std::erase_if(organizations, [](const auto& row) { return !row.prvv; });
    return organizations;
}

std::vector<Organization> organizationsWith(std::span<const Organization> organizations, QString Organization::*field,
                                            const QString& fragment) {
    std::vector<Organization> found;
    // An empty fragment is contained in every string and therefore selects all rows.
    std::ranges::copy_if(organizations, std::back_inserter(found),
                         [&](const Organization& row) { return (row.*field).contains(fragment, Qt::CaseInsensitive); });
    return found;
}

std::vector<Organization> searchOrganizations(std::span<const Organization> organizations, const QString& fragment) {
    // "7.12" is looked for in `noysl`, "завод" in `npr`.
    return organizationsWith(organizations, fragment.contains('.') ? &Organization::noysl : &Organization::npr,
                             fragment);
}

int rowOf(std::span<const Organization> organizations, OrgKey key) {
    const auto found = std::ranges::find(organizations, key, &Organization::key);
    // 0 is also the place of the first row, so the result cannot tell whether the key was found,
    // and for an empty list it is no valid index.
    return key.isBlank() || found == organizations.end() ? 0 : static_cast<int>(found - organizations.begin());
}

QStringList listLines(std::span<const Organization> organizations) {
    QStringList lines;
    for (const Organization& row : organizations) lines << row.noysl + "  " + row.npr;
    return lines;
}

std::vector<OrgKey> keysOf(std::span<const Organization> organizations) {
    std::vector<OrgKey> keys;
    for (const Organization& row : organizations) keys.push_back(row.key);
    return keys;
}

}  // namespace korvint
