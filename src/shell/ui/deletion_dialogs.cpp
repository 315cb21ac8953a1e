/*
 * Runs two confirmation dialogs for deleting: one removes a whole reporting period, the other the
 * data inside it. Both go through `offerDeletion`, which shows the current period and runs the
 * given action on a button press; the action's result decides whether the dialog closes. Each
 * deletion is one `commit` on the workstation, and the success message comes after it, so an
 * exception from the commit skips the message.
 */
#include "shell/ui/deletion_dialogs.h"

#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"
#include "shell/deletion.h"
#include "shell/ui/period_dialog.h"

namespace korvint {
namespace {

/// Shows the period over a button that deletes. The dialog closes when `action` returns true.
void offerDeletion(const CurrentPeriod& current, const QString& title, const QString& caption,
                   const std::function<bool()>& action) {
    forms::Dialog dialog(title);
    QLabel* period = dialog.add(forms::plainLabel(current.r_nkv + current.r_god + "г."));
    period->setAlignment(Qt::AlignCenter);
    period->setMargin(16);
    dialog.addButton(caption, [&] {
        if (action()) dialog.finish();
    });
    // Focus starts on the cancel button, so a key press meant for the focused button cancels
    // instead of deleting.
    dialog.addButton("Отмена", [&] { dialog.finish(); })->setFocus();
    dialog.run();
}

bool deleteCurrentPeriod(Workstation& workstation) {
    if (const std::optional reason = undeletableBecause(workstation.read())) {
        forms::inform(*reason);
        return false;
    }
    if (!forms::ask("После удаления выбор данного периода будет невозможен. Вы желаете удалить период? ", "")) {
        forms::inform("Период не удален по желанию пользователя");
        return false;
    }
    workstation.commit(deletePeriod);
    forms::inform("Период удален");
    // Runs before `true` is returned, so the new choice is made while the offering dialog is still
    // open.
    param_(workstation, PeriodDialogMode::FromMenu);
    return true;
}

void deleteAllData(const Workstation& workstation) {
    workstation.commit([](PeriodChange& change) { ydalpr(change); });
    forms::inform("Данные удалены");
}

void deleteChosenData(Workstation& workstation, const OrganizationChooser& choose) {
    forms::tell("Выберите организацию, данные по которой надо удалить");
    // Nothing is deleted unless exactly one organization comes back; both refusals return before
    // the commit.
    const std::vector fx5 = choose(workstation, blanks(2));
    if (fx5.empty()) return forms::inform("Не выбрана организация");
    if (fx5.size() > 1) return forms::inform("Выбрано более одной организации");
    workstation.commit([&](PeriodChange& change) { ydalpr(change, fx5.front().key); });
    forms::inform("Данные удалены");
}

}  // namespace

void ydalp(Workstation& workstation) {
    offerDeletion(workstation.current, "Удаление информации об отчетном периоде", "Удалить данные",
                  [&] { return deleteCurrentPeriod(workstation); });
}

void ydal(Workstation& workstation, DeletionScope scope, const OrganizationChooser& choose) {
    const bool isWhole = scope == DeletionScope::WholePeriod;
    offerDeletion(workstation.current, "Удаление данных за отчетный период",
                  isWhole ? "Удалить данные" : "Удаление данных по организации", [&] {
                      isWhole ? deleteAllData(workstation) : deleteChosenData(workstation, choose);
                      // Closes the dialog even when `deleteChosenData` refused, for instance after
                      // two organizations were marked.
                      return true;
                  });
}

}  // namespace korvint
