#pragma once

#include "model/period_tables.h"

// What the viewer of received documents prints to set beside them: the stored data of one organization number.
namespace korvint {

struct StoredLine {
    Form form;
    ReportRow row;
    QString noysl, npr;
};

/// The lines of the main forms, headings and empty ones apart, ordered by form, line code and key.
std::vector<StoredLine> storedForms(const PeriodTables& tables, Code<5> nopr);

/// The rows of one statement that are not empty, ordered by key.
std::vector<StoredLine> storedStatements(const PeriodTables& tables, Form statement, Code<5> nopr);

}  // namespace korvint
