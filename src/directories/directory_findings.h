#pragma once

#include <QStringList>

#include "model/period_tables.h"

namespace korvint {

/// A list of organizations whose directory data look wrong, ready for a browse window.
struct DirectoryFinding {
    QString title;
    QStringList headings;
    std::vector<QStringList> rows;
};

/// The IVS data set has one check more.
enum class CheckedFor { PrintedDirectory, Ivs };

/// The data-quality lists that are not empty, each in the order of the organizations.
std::vector<DirectoryFinding> directoryFindings(std::span<const Organization> organizations, CheckedFor purpose);

}  // namespace korvint
