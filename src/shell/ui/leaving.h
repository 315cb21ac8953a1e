#pragma once

#include "platform/forms/dialog.h"

namespace korvint {

/// The pad "Выход": whether the user really wants to end the work.
bool vihod();

/// "Выход" of an editing dialog: offers to save unless `prsave` says that all is saved, and closes the dialog.
/// When the save fails, the dialog stays open with what was typed.
void exit1(forms::Dialog& dialog, bool prsave, const std::function<void()>& cmdsave);

}  // namespace korvint
