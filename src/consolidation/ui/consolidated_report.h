#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Формирование сводной отчетности": asks for the sources and one target, and stores the sums under the target.
void svodn(Workstation& workstation);

/// "Контроль итогов по сводам": prints where the heads differ from the sums of their members.
void controlsvod(const Workstation& workstation);

}  // namespace korvint
