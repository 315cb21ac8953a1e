#pragma once

#include <functional>
#include <unordered_set>

#include "model/workstation.h"

namespace korvint {

/// What a quick mark may have to know beside the organizations themselves.
struct MarkFacts {
    OrgKey underCursor;
    /// The organizations that have entered the balance-total change statement, and their numbers alone.
    std::unordered_set<OrgKey> entered;
    std::unordered_set<Code<5>> enteredNumbers;
    std::unordered_set<OrgKey> previousChoice;
};

/// A button of the multiple chooser that marks a whole group.
struct QuickMark {
    enum class Needs { Nothing, Statements, PreviousChoice };

    QString caption;
    Needs needs;
    std::function<bool(const Organization&, const MarkFacts&)> marks;
    /// Applies afterwards, also to what was marked before.
    std::function<bool(const Organization&)> clears;
};

/// "Выделить все" comes first; an enterprise has no other.
std::vector<QuickMark> quickMarks(Variant variant);

MarkFacts gatherFacts(const Workstation& workstation, QuickMark::Needs needs, OrgKey underCursor);

void applyQuickMark(const QuickMark& quickMark, const MarkFacts& facts, std::span<const Organization> organizations,
                    std::vector<bool>& prz);

/// Writes the chosen organizations into a work file of the start directory.
void saveChoice(const Workstation& workstation, const QString& name, const std::vector<Organization>& fx5);

/// Keeps the choice in "fx5p.dbf" for "Выделить по предыд.перечню".
void rememberChoice(const Workstation& workstation, const std::vector<Organization>& fx5);

}  // namespace korvint
