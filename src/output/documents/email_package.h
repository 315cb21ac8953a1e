#pragma once

#include <map>

#include "output/documents/context.h"

namespace korvint {

struct EmailPackage {
    /// The files by their names.
    std::map<QString, QByteArray> documents;
    /// How many organizations have the chosen one's group code.
    int r_sum = 0;
};

/// The forms and statements of the organization in the context's header and, where its group has others, the group
/// summaries. Nothing is written.
EmailPackage emailPackage(const PeriodTables& tables, const DocumentContext& context);

}  // namespace korvint
