#pragma once

#include "model/form_cursor.h"
#include "output/documents/email_package.h"

// The Word dispatcher and the other ways to a document. The workstation is left as it was.
namespace korvint {

/// "Пересылка в Word" of a view form: shows the document of this form under the chosen organization's header.
void vword(const Workstation& workstation, const FormCursor& cursor);

/// "Пересылка в Word" of the balance-total change or the innovation-fund statement; the amounts are in stored order.
void vword(const Workstation& workstation, Form statement, const Amounts& fx0);

/// The documents of the chosen organization's e-mail package, for the export to pack. Warns of a damaged form set.
EmailPackage vword(const Workstation& workstation);

/// "Бланк ф.5" and "Отчетность организации(ф.5)": shows the ministry's own form from 2012, and refuses older periods.
void showMinistryForm5(const Workstation& workstation);

/// "Бланк ф.6": shows the ministry's own form of 2008 to 2011.
void showMinistryForm6(const Workstation& workstation);

/// "Описание функций": shows the user manual.
void p_rp(const Workstation& workstation);

}  // namespace korvint
