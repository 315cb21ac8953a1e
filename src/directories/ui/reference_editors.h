#pragma once

#include "model/workstation.h"

// The bars of "Справочники" that keep the small reference tables. "Выход" drops what was not saved, without a question.
namespace korvint {

enum class CodeList { Activities = 1, Departments, OwnershipForms, Regions };

/// Edits and prints one of the ministry's code lists. A deletion reaches the table at once.
void sprnaim(const Workstation& workstation, CodeList which);

/// "Справочник строк": only the names of the lines can be changed.
void sprstr(const Workstation& workstation);

/// "Подписи руководителя и гл.бухг. для ЮК": offers the two stored names and the report date for change. All three go
/// to the documents that are printed next; the date is not stored.
void ypodp(Workstation& workstation);

}  // namespace korvint
