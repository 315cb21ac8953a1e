#pragma once

#include <map>

#include "output/documents/context.h"

namespace korvint {

/// How the forms from 2012 travel: a document each, or one workbook of all four. Older ones are always documents.
enum class PackageForms { Word, Excel };

struct EmailPackage {
    /// The files by their names.
    std::map<QString, QByteArray> documents;
    /// How many organizations have the chosen one's group code.
    int r_sum = 0;
};

/// The forms and statements of the organization in the context's header and, where its group has others, the group
/// summaries. Nothing is written.
EmailPackage emailPackage(const PeriodTables& tables, const DocumentContext& context,
                          PackageForms r_sum5 = PackageForms::Word);

}  // namespace korvint
