#pragma once

#include <QString>

namespace korvint {

/// The tables of a period directory.
enum class TableId {
    f0250101,  ///< form 1, balance sheet
    f0250102,  ///< form 2, profit and loss
    f0250103,  ///< form 3, changes in equity
    f0250104,  ///< line directory
    f0250105,  ///< organization directory
    f0250106,  ///< code list: kinds of activity
    f0250107,  ///< code list: departments
    f0250108,  ///< code list: ownership forms
    f0250109,  ///< code list: regions
    f0250110,  ///< link-rule headers
    f0250111,  ///< link mismatches
    f0250113,  ///< form 4, cash flow
    f0250114,  ///< documents of the link rules
    f0250115,  ///< link-rule terms
    f0250116,  ///< innovation-fund statement
    f0250118,  ///< form 5, appendix to the balance sheet (before 2012)
    f0250119,  ///< the ministry's own form
    f0250121,  ///< balance-total change statement
    f02501p0,  ///< form set, signatories and statistics groups
};

/// "f0250101.dbf"
QString fileName(TableId id);

}  // namespace korvint
