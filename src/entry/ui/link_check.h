#pragma once

#include "entry/link_evaluation.h"
#include "model/workstation.h"

// The link check: evaluates the rules, replaces the organizations' stored mismatches, says which kinds were not found,
// and prints the list.
namespace korvint {

/// "Контроль остатков, ув.": one organization's forms as they are typed, saved or not. At an enterprise every
/// organization counts as one that submits the statements.
void controlnew(const Workstation& workstation, Organization organization, std::span<const FormCursor> cursors);

/// The stored reports of the organizations, which are ordered by key.
void controlnew(const Workstation& workstation, std::span<const Organization> fx5, CheckMode mode);

}  // namespace korvint
