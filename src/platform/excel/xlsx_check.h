#pragma once

#include <QString>

namespace korvint::excel {

/// Whether every part of the .xlsx file ends by closing its root element. libxlsxwriter writes each part to a file of
/// its own without checking and packs whatever arrived there, so on a full disk it reports a cut workbook as written.
bool hasWholeParts(const QString& path);

}  // namespace korvint::excel
