#pragma once

#include <QDate>

#include "setup/installation.h"

namespace korvint {

/// Turns the plan into that of an invented installation for trying the program: it has one annual report of each older
/// edition, and every period from the annual report three years back to the last finished quarter. The enterprise's
/// sample is the first holding of the ministry's.
void planSample(NewInstallation& plan, QDate today);

}  // namespace korvint
