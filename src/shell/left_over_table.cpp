/*
 * Erases a table through a commit once either the table or its index is found, so a lone index
 * suffices.
 */
#include "shell/left_over_table.h"

#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {

void removeLeftOver(const Workstation& workstation, const QString& path) {
    if (!fileExists(path) && !fileExists(dbf::indexPathOf(path))) return;
    workstation.commit([&](PeriodChange& change) { dbf::erase(change.transaction(), path); });
}

}  // namespace korvint
