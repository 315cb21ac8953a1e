/*
 * Prepares the header and the lines of the ministry's form. At the ministry the amounts come from
 * stored rows, by key or summed by line code; elsewhere linesWith pairs the form's lines with
 * empty sums.
 */
#include "output/documents/ministry_form.h"

#include "model/row_sums.h"

namespace korvint {
namespace {

FormCursor linesWith(const PeriodTables& tables, const RowSums& sums) {
    FormCursor fxx{Form::Ministry};
    // The empty group key must be the one under which ministryFormTotals adds its rows, or the
    // sums would not be found.
    for (const Line& line : tables.lines(Form::Ministry)) fxx.lines.push_back({line, sums.of({}, line.kstr)});
    return fxx;
}

}  // namespace

DocumentContext ministryFormContext(const Workstation& workstation) {
    DocumentContext context(workstation);
    if (workstation.isMinistry()) {
        context.header = workstation.settings.ministry;
        // This has to follow the assignment above, which replaces the whole header.
        context.header.r_koypr = workstation.settings.ministryFormCode;
    }
    return context;
}

DocumentContext ministryForm6Context(const Workstation& workstation) {
    DocumentContext context = ministryFormContext(workstation);
    // These are the two names that the signature lines print behind the tab stop.
    if (workstation.isMinistry()) context.header.r_fio1 = context.header.r_fio = " ";
    return context;
}

FormCursor ministryForm6(const PeriodTables& tables, OrgKey ministry) {
    return tables.variant() == Variant::Ministry ? formCursor(tables, Form::Ministry, ministry) : linesWith(tables, {});
}

FormCursor ministryFormTotals(const PeriodTables& tables) {
    RowSums sums;
    if (tables.variant() == Variant::Ministry) {
        for (const ReportRow& row : tables.report(Form::Ministry).rows()) sums.add({}, row.kstr, row.amounts);
    }
    return linesWith(tables, sums);
}

}  // namespace korvint
