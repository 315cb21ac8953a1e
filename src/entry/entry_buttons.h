#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

namespace korvint {

enum class EntryAction {
    Save,
    LinkCheck,
    Total,
    Deviations,
    Breakdown,
    Mismatches,
    Word,
    Excel,
    MinistryForm5,
    MinistryForm6,
    BalanceChange,
    InnovationFund,
    Leave,
};

struct EntryButton {
    bool isShown;
    EntryAction action;
    QString caption;
    QString tooltip;
    bool isEnabled = true;
};

/// The buttons that the entry form shows for the chosen organization, left to right. `r_prsvod`: it is a consolidated
/// organization with members, opened for entry.
std::vector<EntryButton> entryButtons(const Workstation& workstation, EntryMode mode, bool r_prsvod);

}  // namespace korvint
