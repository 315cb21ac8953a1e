#pragma once

#include <QByteArray>

#include "platform/excel/sheet.h"

namespace korvint::excel {

/// A workbook in memory: a template's sheets and what was written on them. References to its sheets stay valid.
class Workbook {
public:
    /// `origin` is the template's path, for messages.
    Workbook(QString origin, std::vector<Sheet> sheets, int active = 0);

    /// The sheet that the workbook opens on.
    Sheet& active() { return sheets_[active_]; }
    /// Makes the sheet the active one. Fails when the template has no sheet of that name.
    Sheet& select(const QString& name);

    const std::vector<Sheet>& sheets() const { return sheets_; }
    int activePlace() const { return active_; }
    const QString& origin() const { return origin_; }

private:
    QString origin_;
    std::vector<Sheet> sheets_;
    int active_;
};

/// A new workbook from a template in the XML Spreadsheet 2003 format; `docs/formats.md` lists what is taken from it.
Workbook readTemplate(const QString& path);

/// The bytes of an .xlsx file.
QByteArray toXlsx(const Workbook& workbook);

/// The bytes of a binary Excel 97-2003 file. Fails for a sheet of more than 65,536 rows.
QByteArray toXls(const Workbook& workbook);

}  // namespace korvint::excel
