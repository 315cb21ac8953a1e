#pragma once

#include "model/workstation.h"

namespace korvint {

/// The folders that the installation settings keep: `ud`, `ue` and `u0z`.
enum class ExchangeFolder { Disk, Mail, Additions };

const QString& storedFolder(const ExchangeFolders& folders, ExchangeFolder which);

/// Makes the folder the workstation's, and writes it into `puti` when it differs from the stored one.
void storeFolder(Workstation& workstation, ExchangeFolder which, const QString& folder);

/// Fails for the installation directory itself and for anything under its data directory, however the path is spelt:
/// the exchange overwrites and erases files that have the names of the live tables.
void refuseOwnFolder(const Paths& paths, const QString& folder);

/// The shared exchange folder, of which the additions folder is a subfolder with a one-character name. Fails for an
/// additions folder that is blank, missing or no such subfolder, and when either is one of the installation's own.
QString sharedFolderOf(const Paths& paths, const QString& additions);

}  // namespace korvint
