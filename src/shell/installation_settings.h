#pragma once

#include "model/workstation.h"

// The table `puti` of the start directory, the data root and the version record.
namespace korvint {

/// Moves the settings into the newer layout that an update left as "pnti.dbf", if there is one.
void migratePuti(const QString& start, FileSystem& files);

PutiRow readPuti(const QString& start, FileSystem& files);
void updatePuti(const QString& start, FileSystem& files, const std::function<void(PutiRow&)>& change);

/// Takes the variant and the exchange folders.
void applyPuti(Workstation& workstation, const PutiRow& puti);

/// The start directory less the four letters of "korv".
QString derivedRoot(const QString& start);
bool holdsInstallation(const QString& root);
bool holdsPeriodList(const QString& root);

/// The main window's caption, with the version when the version record is there and agrees with its check field.
QString mainCaption(const QString& start);

}  // namespace korvint
