#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Формирование файлов для ИВС": shows what looks wrong in the directory and, unless the user wants to mend that
/// first, builds the data set. At an enterprise it does nothing.
void viklad_ivs(const Workstation& workstation);

}  // namespace korvint
