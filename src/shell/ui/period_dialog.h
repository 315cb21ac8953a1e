#pragma once

#include "model/workstation.h"

namespace korvint {

/// Only at start-up does the dialog offer "Новый период".
enum class PeriodDialogMode { FromMenu = 1, AtStartUp = 2 };

/// Makes the period that the user chooses the current one. There is no way out but a choice.
void param_(Workstation& workstation, PeriodDialogMode mode);

}  // namespace korvint
