/*
 * Finds the lines in which a head's stored amounts differ from those of its members. The directory
 * is first reduced to groups of a head and its counted members; each form is then summed per head
 * with the members negated, so that agreement gives zero. What remains is listed under the head,
 * named and sorted.
 */
#include "consolidation/consolidation_check.h"

#include "model/row_sums.h"

namespace korvint {
namespace {

bool countsAsMember(const Organization& organization) {
    return organization.key.isMember() && organization.countsInConsolidation() && organization.prvv;
}

/// The members that count, each group after its head. A head that the directory lacks has only its key.
std::vector<Organization> headsAndMembers(std::span<const Organization> directory) {
    std::vector<Organization> groups;
    for (const Organization& member : directory) {
        if (!countsAsMember(member)) continue;
        // Only the last group is looked at, so the members of one head must follow each other in
        // the directory; otherwise the head would be added twice and its records could no longer
        // be matched to one entry.
        if (groups.empty() || groups.back().key.nopr != member.key.nopr) {
            const Organization* head = findOrganization(directory, member.key.head());
            groups.push_back(head ? *head : Organization{.key = member.key.head()});
        }
        groups.push_back(member);
    }
    std::ranges::stable_sort(groups, {}, &Organization::key);
    return groups;
}

// Head and members are added under the head's key. A head with 100 and members with 60 and 30
// leaves 100 - 60 - 30 = 10.
RowSums headsLessMembers(const ReportTable& table, Chosen groups) {
    RowSums sums;
    forEachRecord(table, groups, [&](const Organization& organization, dbf::Record record) {
        Amounts amounts = table.amounts(record);
        if (organization.key.isMember()) std::ranges::transform(amounts, amounts.begin(), std::negate());
        sums.add(organization.key.head(), table.kstr(record), amounts);
    });
    return sums;
}

/// Orders the rows by activity, organization, form and line code. The order is found on small entries, and each row is
/// then moved once.
std::vector<SelectionRow> byActivity(std::vector<SelectionRow> rows) {
    std::vector<std::pair<std::tuple<Code<2>, OrgKey, Form, LineCode>, std::size_t>> order;
    order.reserve(rows.size());
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const auto& [organization, line, sums] = rows[place];
        order.push_back({{organization.kotr, organization.key, line.kform, line.kstr}, place});
    }
    // The place is the last part of each entry, so rows with equal keys keep their incoming order
    // although this sort is not stable.
    std::ranges::sort(order);

    std::vector<SelectionRow> ordered;
    ordered.reserve(rows.size());
    for (const auto& [key, place] : order) ordered.push_back(std::move(rows[place]));
    return ordered;
}

}  // namespace

std::vector<SelectionRow> consolidationDeviations(const PeriodTables& tables, FormSet formSet) {
    const std::vector groups = headsAndMembers(tables.organizations());
    std::vector<SelectionRow> rows;
    for (const Form form : mainForms(Edition::From2012)) {
        if (formSet.isValid() && !formSet.has(form)) continue;
        for (const ReportRow& row : headsLessMembers(tables.report(form), groups).rows()) {
            const Amounts sums = inPrintedOrder(row.amounts, layoutOf(form, Edition::From2012));
            if (!sums.allZero()) rows.push_back({listed(*findOrganization(groups, row.key)), {form, row.kstr}, sums});
        }
    }
    // The names come from the offered lines only, so a deviation in a line that is not offered has
    // an empty name.
    nameLines(rows, offeredLines(tables));
    return byActivity(std::move(rows));
}

}  // namespace korvint
