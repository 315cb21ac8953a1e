#pragma once

#include "platform/excel/workbook.h"
#include "support/testing.h"

// A sheet's rows as lines of text, from `firstRow` to the last row that holds a value. The cells of a row are joined by
// "|" without the empty ones at its end; a number stands after "#", a bold value after "*":  "*ВСЕГО||*#1200".
namespace korvint {

QStringList rowsOf(const excel::Sheet& sheet, int firstRow = 1);

/// From an .xlsx or .xls file, as other people's readers see it. Without a name, the sheet that the file opens on.
QStringList rowsInFile(const QString& path, int firstRow = 1, const QString& sheetName = {});

}  // namespace korvint
