#pragma once

#include "entry/entry_mode.h"
#include "model/workstation.h"

// Two ways to the statements that no menu bar or button offers: the entry forms open them directly, through
// "Изменение валюты" and "Инновац.фонд", and have no button "Показать справки" for the chooser.
namespace korvint {

/// Lists the period's form set and opens the chosen statement; a row that is no statement ends the dialog.
void vvspr(const Workstation& workstation, EntryMode mode);

/// Lists the organizations with a mark each, and the period's forms. Returns the name of the form that the user picked
/// (`r_zag`), if any.
QString vvform(const Workstation& workstation);

}  // namespace korvint
