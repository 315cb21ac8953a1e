/*
 * Asks before work ends or edits are dropped; an exception from `cmdsave` skips `finish`, which
 * keeps the dialog open.
 */
#include "shell/ui/leaving.h"

#include "platform/forms/messages.h"

namespace korvint {

bool vihod() {
    return forms::ask("Вы действительно хотите закончить работу с программой?", "Выход");
}

void exit1(forms::Dialog& dialog, bool prsave, const std::function<void()>& cmdsave) {
    if (!prsave && forms::ask("Вы желаете сохранить изменения?", "Внимание")) cmdsave();
    dialog.finish();
}

}  // namespace korvint
