#pragma once

#include "model/workstation.h"

namespace korvint {

/// Asks where the received archive of the period is: at the ministry for the folder that holds the group's, at an
/// enterprise for the file itself. Makes the folder `u0d`. Says so, and returns nothing, when there is no such archive.
std::optional<QString> askForArchive(Workstation& workstation, const QString& r_shifr);

}  // namespace korvint
