#pragma once

#include <functional>

#include "model/period_tables.h"

// The stored mismatches: the snapshot of each organization's last link check.
namespace korvint {

using MismatchFilter = std::function<bool(const Mismatch&)>;

/// The missing-data notices count as balance mismatches.
bool isBalanceMismatch(const Mismatch& mismatch);
bool isLinkMismatch(const Mismatch& mismatch);

/// A choice among the stored mismatches. Each kind reads only the codes that it names.
struct MismatchSelection {
    enum class Kind {
        Statement,       ///< the rules of the balance-total change statement
        WholeStatement,  ///< the same, and the one link of document "7" that concerns it
        Document,
        Link,
        Range,  ///< the document's links from the first code to the last
        Organization,
        AllLinks,
    };

    Kind kind;
    Code<1> r_kdok;
    int r_kod = 0, r_kod1 = 0;  ///< the first and the last link code
    OrgKey key;

    bool operator()(const Mismatch& row) const;
};

/// A row of the list `fx11`. The message or document name is empty when its header or document is gone.
struct ListedMismatch : Mismatch {
    QString noysl, npr;
    QString soob, ndokf;
};

/// The stored rows of these organizations, which are ordered by key; by organization, document and link code.
std::vector<ListedMismatch> listMismatches(const PeriodTables& tables, std::span<const Organization> organizations);

/// Replaces all stored rows of the organizations, which are ordered by key.
void storeMismatches(PeriodChange& change, std::span<const Organization> organizations,
                     const std::vector<Mismatch>& found);

void deleteMismatches(PeriodChange& change, const MismatchFilter& selected);
void emptyMismatches(PeriodChange& change);

}  // namespace korvint
