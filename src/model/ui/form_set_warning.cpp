/*
 * Reports the damage and returns normally, with no result: a caller that has to stop on a damaged
 * form set makes its own check.
 */
#include "model/ui/form_set_warning.h"

#include "platform/forms/messages.h"

namespace korvint {

void warnOfDamagedFormSet(const Workstation& workstation) {
    if (workstation.current.formSet.isValid()) return;
    forms::inform("проверьте контрольную сумму,позвоните " + workstation.settings.supportPhone);
}

}  // namespace korvint
