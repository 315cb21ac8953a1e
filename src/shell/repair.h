#pragma once

#include "model/workstation.h"
#include "platform/dbf/index_keys.h"

// The repair of tables whose header counts other records than the file holds.
namespace korvint {

enum class RepairScope { CurrentPeriod, FixedFolder };

/// A table file to examine.
struct RepairTarget {
    QString path;
    QString lockRoot;
    std::vector<dbf::Tag> tags;
};

/// The tables of the scope whose files exist, in the order in which they are examined.
std::vector<RepairTarget> repairTargets(const Workstation& workstation, RepairScope scope);
/// The list of periods, which the period dialog reads before any menu.
RepairTarget periodListTarget(const Workstation& workstation);

enum class Diagnosis { Sound, CannotOpen, NotATable, BrokenHeader, WrongCount };

Diagnosis diagnose(const RepairTarget& target, FileSystem& files);

/// Writes the count that the file's size gives, and rebuilds the index.
void mendRecordCount(const RepairTarget& target, FileSystem& files);

}  // namespace korvint
