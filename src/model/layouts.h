#pragma once

#include <vector>

#include "model/forms.h"
#include "platform/dbf/index_keys.h"

namespace korvint {

/// The fields with which the table is created.
std::vector<dbf::Field> fieldsOf(TableId id, Edition edition, Variant variant);

std::vector<dbf::Tag> tagsOf(TableId id);

/// The tables that a complete period directory holds, in the order in which reindexing rebuilds them.
std::vector<TableId> tablesOf(Edition edition, Variant variant);

}  // namespace korvint
