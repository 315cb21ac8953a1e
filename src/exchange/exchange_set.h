#pragma once

#include "model/period_tables.h"

namespace korvint {

/// The tables that carry one group's report, by their file names.
using ExchangeSet = std::map<QString, dbf::Table>;

/// The report of the organizations whose group code is `shifr`. The forms come without their empty lines.
ExchangeSet exchangeSet(const PeriodTables& tables, const QString& shifr);

/// Replaces the folder's tables of the same names, all or none.
void writeSet(ExchangeSet&& set, const QString& folder, FileSystem& files);

struct GroupCount {
    int group = 0;      ///< the period's organizations with the group code
    int directory = 0;  ///< all of them
};
GroupCount countGroup(const PeriodTables& tables, const QString& shifr);

struct ArchiveEntry {
    QString name;
    QByteArray bytes;
};

/// What the archive holds, in its order: the tables of the form set and the documents that were made for them.
std::vector<ArchiveEntry> archiveEntries(ExchangeSet&& set, std::map<QString, QByteArray> documents, FormSet formSet);

}  // namespace korvint
