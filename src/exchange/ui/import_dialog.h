#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Первичный ввод отчетности организации с электронных носителей": asks for a local organization and replaces its
/// report, or its whole group's, with a received one.
void sbros(Workstation& workstation);

}  // namespace korvint
