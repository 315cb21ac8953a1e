#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Данные по строкам формы": asks for organizations and then, until the user leaves a chooser, for a form and its
/// lines, and shows each list in Excel.
void strok(Workstation& workstation);

}  // namespace korvint
