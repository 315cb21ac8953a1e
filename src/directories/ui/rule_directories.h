#pragma once

#include "model/workstation.h"

// The bars of "Справочники" that keep the period's link rules.
namespace korvint {

/// "Справочник увязок": edits and prints the headers, and through "Код" edits the terms of one rule.
void spryv(const Workstation& workstation);

/// "Справочник кода увязок": edits all terms in one list. Saving drops those that have no header.
void spryvkod(const Workstation& workstation);

/// "Просмотр справочников увязок и кодов к ним".
void spryvkod1(const Workstation& workstation);

}  // namespace korvint
