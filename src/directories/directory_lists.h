#pragma once

#include "model/workstation.h"
#include "output/directory_sheets.h"

// What the lists of the organization directory hold. `fs5` is the whole directory, ordered by key.
namespace korvint {

/// Whether the printed lists show it: its statistics group is below 11, and it is neither in liquidation nor departed.
bool isListed(const Organization& organization);

/// A selection of rows that are likely to be wrong.
struct QualityList {
    enum class Field { noysl, pryb, probed, npr, kotr, kypr, kfos };

    QString title;
    std::vector<Field> fields;
    std::vector<Organization> rows;
};

/// The printed directory has five data-quality lists, the IVS data set one more.
enum class CheckedFor { PrintedDirectory, Ivs };

/// Those of the lists that hold any row.
std::vector<QualityList> qualityLists(std::span<const Organization> fs5, CheckedFor purpose);

/// The listed organizations whose activity and department are in their code lists, by `nopr` and `npp`.
std::vector<DirectoryRow> directoryRows(const PeriodTables& tables);

/// Those that have an activity, by activity and key.
std::vector<DirectoryRow> byActivity(std::vector<DirectoryRow> fp5);

/// The listed organizations in their own right whose department is in its code list, by `nopr` and `npp`.
std::vector<DirectoryRow> taxpayerRows(const PeriodTables& tables);

/// The organizations whose name is not what both of last year's directories say. Fails when one of those is missing.
std::vector<NameChange> nameChanges(const PeriodTables& tables);

/// The organizations themselves that are listed for entry.
std::vector<Organization> entryList(std::span<const Organization> fs5);

/// Replaces the tables `spis5` and `spis6` of the start directory, which are for other programs.
void saveEntryList(const Workstation& workstation, std::span<const Organization> fp5);

}  // namespace korvint
