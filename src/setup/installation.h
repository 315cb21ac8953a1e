#pragma once

#include <functional>
#include <map>

#include "model/period_tables.h"

namespace korvint {

struct NewInstallation {
    QString root;
    Variant variant;
    QString passwordHashes;
    /// The values that differ from those of the shipped settings file.
    std::map<QString, QString> settings;
    /// Oldest first. Each gets the starter tables and is then handed to `fill`, if there is one.
    std::vector<Period> periods;
    std::function<void(PeriodChange&)> fill;
};

/// Fails when ROOT/korv is there already, in any letter case.
void expectNoInstallation(const QString& root);

/// Makes ROOT/korv, whole or not at all, and returns its absolute path. Fails when it is there already.
QString makeInstallation(const NewInstallation& plan, FileSystem& files);

void setPassword(const QString& root, const QString& passwordHashes, FileSystem& files);

}  // namespace korvint
