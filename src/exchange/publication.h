#pragma once

#include "model/workstation.h"

// The publication set in the additions folder `u0z`, and its merge into the shared exchange folder above it. Both
// take the shared folder's lock, and each is one commit.
namespace korvint {

/// Writes the current period's reports, mismatches and directory rows of the heads among the organizations, each with
/// all its members.
void writePublicationSet(const Workstation& workstation, std::span<const Organization> fx5);

/// The rows of the set's directory.
struct MergeCounts {
    int heads = 0;
    int members = 0;
};

/// Replaces everything that the shared folder holds under the set's organization numbers, and erases the set. A set
/// without a head is left as it is.
MergeCounts mergePublicationSet(const Workstation& workstation);

}  // namespace korvint
