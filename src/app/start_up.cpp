/*
 * Runs the start-up steps under a guard, then keeps the program in an event loop until the
 * callback handed to the menu ends it.
 */
#include "app/start_up.h"

#include <QEventLoop>

#include "app/menu.h"
#include "platform/forms/guard.h"
#include "platform/forms/wait_window.h"
#include "shell/installation_settings.h"
#include "shell/ui/period_dialog.h"
#include "shell/ui/start_up_dialogs.h"

namespace korvint {

bool runProgram(Workstation& workstation) {
    forms::MainWindow window(mainCaption(workstation.paths.start), "КОРВИНТ");
    window.showMaximized();
    forms::paintNow(window);

    bool admitted = false;
    const bool started = forms::guarded([&] {
        // `&&` skips `f_parrl` once `PUTI` has refused, and `param_` runs only after both have
        // agreed.
        admitted = PUTI(workstation) && f_parrl(workstation.settings);
        if (admitted) param_(workstation, PeriodDialogMode::AtStartUp);
    });
    if (!started || !admitted) return false;

    QEventLoop loop;
    menu_(window, workstation, [&] { loop.quit(); });
    loop.exec();
    return true;
}

}  // namespace korvint
