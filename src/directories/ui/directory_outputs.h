#pragma once

#include "directories/directory_lists.h"

// The printouts and workbooks of the organization directory. Each covers the whole directory, whatever a search shows.
namespace korvint {

struct DirectoryOutput {
    const char* caption;
    void (*show)(const Workstation&);
};

/// The output buttons of the directory form in this kind of installation.
std::vector<DirectoryOutput> directoryOutputs(Variant r_var);

/// "Выгрузить перечень(справочник) в excel": asks for organizations and lists their names in a workbook.
void copyspr(Workstation& workstation);

/// Shows the list until the user closes it.
void browse(const QualityList& list);

}  // namespace korvint
