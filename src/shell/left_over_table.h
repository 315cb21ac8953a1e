#pragma once

#include "model/workstation.h"

namespace korvint {

/// Removes a scratch table that may lie in the data directory, with its index. Writes nothing when there is none.
void removeLeftOver(const Workstation& workstation, const QString& path);

}  // namespace korvint
