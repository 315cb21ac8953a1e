#pragma once

#include "model/workstation.h"

// The selections of the pad "Просмотр и печать". Each asks for what it lists, and changes no table.
namespace korvint {

/// "Выборка": lines of the current period, printed before 2012 and in Excel from then on.
void viborka(Workstation& workstation);

/// "Выборка 211 212 213 214": prints these lines of form 2 with line 210.
void viborka330(Workstation& workstation);

/// Those of the IVS list the consolidated organizations of the current period's IVS data set.
enum class Selection { LineByPeriods, EightLines, IvsLineByPeriods, IvsEightLines, TenPeriods };

/// The selections in Excel that set periods or lines side by side. Data that is missing is named in a message first.
void viborkappp(Workstation& workstation, Selection selection);

}  // namespace korvint
