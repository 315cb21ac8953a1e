#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Данные по контролю увязок по выбору": prints the stored mismatches of a document, a link or a range of links.
void neyvallizm(const Workstation& workstation);

/// "Просмотр и удаление неувязок по выбору": the same with more selections, each of which can also be deleted.
void neyvallizmyd(Workstation& workstation);

}  // namespace korvint
