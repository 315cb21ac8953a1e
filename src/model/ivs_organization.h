/*
 * Gives `Organization` a second column layout for the IVS directory. The type adds no data
 * members, so its rows convert back to `Organization` without loss.
 */
#pragma once

#include "model/rows.h"

namespace korvint {

/// A row of the IVS data set's organization directory, which keeps 18 of the fields.
struct IvsOrganization : Organization {
    // The width of the `noysl` column in this directory.
    static constexpr int registerNumberWidth = 7;

    // Pairs each column with its member, in column order. `row` is deduced, so the one list serves
    // constant and changeable rows.
    static void describe(auto& row, auto&& field) {
        describeStamp(row.stamp, field);
        field(dbf::text("prin", 1), row.prin);
        describeKey(row.key, field);
        field(dbf::text("noysl", registerNumberWidth), row.noysl);
        field(dbf::text("kpr", 12), row.kpr);
        field(dbf::text("pred", 10).optional(), row.pred);
        field(dbf::text("kotr", 2), row.kotr);
        field(dbf::text("kypr", 2), row.kypr);
        field(dbf::text("kfos", 2), row.kfos);
        field(dbf::text("kobl", 2), row.kobl);
        field(dbf::text("npr", 120), row.npr);
        field(dbf::text("tel", 80), row.tel);
        field(dbf::text("fio", 60), row.fio);
        field(dbf::logical("prs"), row.prs);
        field(dbf::logical("prk"), row.prk);
        field(dbf::logical("prvh"), row.prvh);
    }
};

}  // namespace korvint
