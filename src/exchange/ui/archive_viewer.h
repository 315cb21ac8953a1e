#pragma once

#include "model/workstation.h"

namespace korvint {

/// "Просмотр документов электронной почты": opens the documents of the archive that the group of the organization
/// chosen last has sent, and prints the data stored for it. The window is not modal; the call returns when it closes.
void vnasmotr(Workstation& workstation);

}  // namespace korvint
