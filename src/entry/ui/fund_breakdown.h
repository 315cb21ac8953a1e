#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Входящие": the innovation-fund statements of the chosen head and its members, if there are at least three.
/// The arguments are the row and the flag of the statement form beneath. A save that includes the head puts its amounts
/// into `headAmounts` and raises `prsave1`; what is typed and left unsaved lowers it.
void vv16vh(const Workstation& workstation, Amounts& headAmounts, bool& prsave1);

}  // namespace korvint
