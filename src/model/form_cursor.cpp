/*
 * Joins a form's directory lines with an organization's stored rows by `kstr`, in directory order;
 * a stored row whose code the directory lacks is left out.
 */
#include "model/form_cursor.h"

namespace korvint {

FormCursor formCursor(const PeriodTables& tables, Form form, OrgKey organization) {
    const std::vector<ReportRow> stored = tables.report(form).rows(organization);
    FormCursor cursor{form};
    for (Line& line : tables.lines(form)) {
        if (!tables.period().usesSubtractFlag(tables.variant())) line.vych = 1;
        const std::size_t before = cursor.lines.size();
        for (const ReportRow& row : stored) {
            if (row.kstr == line.kstr) cursor.lines.push_back({line, row.amounts});
        }
        // Without a stored row the line stands with zero amounts.
        if (cursor.lines.size() == before) cursor.lines.push_back({line});
    }
    return cursor;
}

}  // namespace korvint
