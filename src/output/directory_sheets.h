#pragma once

#include "model/current_period.h"
#include "platform/excel/workbook.h"

// The lists of the organization directory in Excel, each on a new workbook from the template that is named.
namespace korvint {

/// An organization with the names that its codes stand for.
struct DirectoryRow : Organization {
    QString nypr;  ///< its department
    QString notr;  ///< its activity, as printed
    QString nprh;  ///< its head organization, or itself; empty when the directory lacks that
};

/// Who has entered the consolidation.
struct InclusionLists {
    std::vector<Organization> fp5v;  ///< the organizations themselves that have reported
    std::vector<Organization> fp5;   ///< and those that have not
    std::vector<Organization> fp5y;  ///< the unitary ones that have reported, members included
    std::vector<Organization> fp5a;  ///< the joint-stock ones that have reported, members included
};

/// An earlier name is empty where that period's directory lacks the organization.
struct NameChange {
    QString noysl, npr;
    QString nprg;  ///< the name in last year's annual report
    QString npra;  ///< the name in the same period last year
};

/// "sprr.xlt": full names and contacts, by department.
void writeDirectory(excel::Sheet& sheet, const CurrentPeriod& current, std::span<const DirectoryRow> fp5);

/// "sprr_u.xlt": taxpayer numbers, by department.
void writeTaxpayerNumbers(excel::Sheet& sheet, const CurrentPeriod& current, std::span<const DirectoryRow> fp5);

/// "sprv.xlt": a sheet for each list, with its count.
void writeInclusionLists(excel::Workbook& workbook, const CurrentPeriod& current, const InclusionLists& lists);

/// "nkod.xlt": the name-change check.
void vexe(excel::Sheet& sheet, std::span<const NameChange> fp5);

/// "nan.xlt": the names in one column, the members indented.
void writeNames(excel::Sheet& sheet, std::span<const Organization> fxx);

}  // namespace korvint
