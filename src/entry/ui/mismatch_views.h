#pragma once

#include "entry/mismatches.h"
#include "model/workstation.h"

// The views of what earlier link checks stored; they evaluate no rule.
namespace korvint {

/// The stored mismatches of the directory's organizations that pass the filter.
std::vector<ListedMismatch> selectMismatches(const Workstation& workstation, const MismatchFilter& selected);

void printMismatches(const Workstation& workstation, const QString& layout, const QString& r_zag,
                     std::span<const ListedMismatch> fx11);

/// "Показ.неувязки": the mismatches of one organization in one list. Without an organization, those of all: first the
/// balance mismatches, then the link mismatches.
void neyvall(const Workstation& workstation, std::optional<OrgKey> organization);

}  // namespace korvint
