#pragma once

#include "model/workstation.h"
#include "platform/forms/dialog.h"
#include "platform/forms/grid.h"

// What the statement forms and the breakdown of the innovation fund have in common.
namespace korvint {

QString statementTitle(const Workstation& workstation);

/// All twelve amounts of the statement; those that it no longer shows are hidden and keep what they hold.
std::vector<forms::GridColumn> statementColumns(Form statement, const forms::Cell<Amounts&>& amounts);

/// Adds the dialog's one page, with a grid that has the focus.
forms::Grid* addStatementPage(forms::Dialog& dialog, const QString& caption, std::vector<forms::GridColumn> columns,
                              std::size_t rowCount);

}  // namespace korvint
