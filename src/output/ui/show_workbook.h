#pragma once

#include "model/form_cursor.h"
#include "model/workstation.h"
#include "platform/excel/workbook.h"

namespace korvint {

/// The frame of every list in Excel: under the wait notice, `fill` writes on a new workbook made from a template of
/// the templates directory ("sprr.xlt"); the workbook then opens for the user, on the sheet that was selected last.
void vexespr(const Workstation& workstation, const QString& templateName,
             const std::function<void(excel::Workbook&)>& fill);

/// "Пересылка в Excel" of a view form: shows forms 1 to 4 under the chosen organization's header.
void vexff_n(const Workstation& workstation, std::span<const FormCursor> cursors);

}  // namespace korvint
