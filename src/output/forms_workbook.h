#pragma once

#include "model/form_cursor.h"
#include "output/documents/context.h"
#include "platform/excel/workbook.h"

namespace korvint {

constexpr auto formsTemplate = "ff_n.xlt";

/// Lays out forms 1 to 4 of the edition from 2012 like the printed ones, each on its sheet, with the amounts as texts.
/// The workbook opens on form 1.
void writeForms(excel::Workbook& workbook, const DocumentContext& context, std::span<const FormCursor> cursors);

}  // namespace korvint
