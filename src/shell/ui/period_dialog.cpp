/*
 * Lets the user choose the current reporting period and, at start-up, add the next one. `param_`
 * first deals with a wrong record count in the period list, because the dialog's constructor reads
 * that list, and then runs the dialog. The list rows and `periods_` keep the same order, so a row
 * number indexes both. Choosing fills `workstation_.current`, shows its banner, runs the silent
 * check for duplicate lines and closes the dialog.
 */
#include "shell/ui/period_dialog.h"

#include "platform/files/paths.h"
#include "platform/forms/choosers.h"
#include "platform/forms/guard.h"
#include "platform/forms/main_window.h"
#include "platform/forms/messages.h"
#include "shell/ui/period_construction.h"
#include "shell/ui/service.h"

namespace korvint {
namespace {

class PeriodDialog : public forms::ListDialog {
public:
    PeriodDialog(Workstation& workstation, PeriodDialogMode mode)
        : ListDialog("Выберите отчетный период"), workstation_(workstation) {
        showPeriods();
        list().onActivate = [this] { choose(); };
        // `onActivate` has to be assigned before it is passed here; pressing the button then does
        // the same as activating a row.
        addButton("Выбрать", list().onActivate,
                  "Для перемещения на нужный отчетный период используйте стрелки вверх , вниз");
        if (mode == PeriodDialogMode::AtStartUp) {
            newPeriod_ = addButton(
                "Новый период", [this] { addNext(); }, "Переход на следующий за последним отчетный период");
        }
        prefer(380, 420);
    }

private:
    void showPeriods() {
        periods_ = workstation_.read().periodList();
        // An empty list would leave nothing to choose, and `periods_.back()` needs at least one
        // row.
        if (periods_.empty()) {
            throw Failure("Список отчетных периодов f0250100.dbf в папке " + shownPath(workstation_.paths.us()) +
                          " пуст. Восстановите его из копии.");
        }
        QStringList lines;
        for (const PeriodRow& row : periods_) lines << QString::number(row.period.god) + "    " + row.nkv;
        setLines(lines);
        list().setCurrentRow(list().rowCount() - 1);
    }

    /// One period is all that a run of the program may add.
    void addNext() {
        list().setCurrentRow(list().rowCount() - 1);
        // A refusal leaves the button enabled, so the user may try again; only a built period
        // disables it below.
        if (!addPeriod(workstation_, periods_.back())) return;
        showPeriods();
        forms::inform("Период добавлен");
        list().setFocus();
        newPeriod_->setEnabled(false);
    }

    /// A damaged table is reported and the choice stands: the repair is in the menu.
    void choose() {
        CurrentPeriod& current = workstation_.current;
        current = describePeriod(periods_[currentRow()], periods_.back().period, workstation_.today());
        // When the form set cannot be read, `{0, 0}` stands in and the chosen period remains
        // current.
        if (!forms::guarded([&] { current.formSet = formSetOf(workstation_.read()); })) current.formSet = {0, 0};
        forms::showBanner(current.banner());
        forms::guarded([&] { ydvoen(workstation_, DuplicateCheck::Silent); });
        finish();
    }

    Workstation& workstation_;
    std::vector<PeriodRow> periods_;
    // Stays null when the dialog is opened from the menu; `addNext` may use it because only this
    // button calls it.
    QPushButton* newPeriod_ = nullptr;
};

/// The menu with its repair comes after this dialog, so a list whose header hides periods is mended here or not
/// read at all.
void mendPeriodList(const Workstation& workstation) {
    const RepairTarget list = periodListTarget(workstation);
    // Only a wrong count is handled here; with any other diagnosis the list goes on to be read as
    // it stands.
    if (diagnose(list, workstation.files) != Diagnosis::WrongCount) return;
    const QString problem = "Число записей в заголовке файла " + shownPath(list.path) + " не соответствует его размеру";
    const QString question = problem + ", и список отчетных периодов был бы неполным.\nИсправить файл?";
    if (forms::askOrCancel(question, " ", forms::Answer::Yes) == forms::Answer::Yes) {
        return mendRecordCount(list, workstation.files);
    }
    throw Failure(problem + ". Запустите программу заново и исправьте файл или восстановите его из копии.");
}

}  // namespace

void param_(Workstation& workstation, PeriodDialogMode mode) {
    if (mode == PeriodDialogMode::AtStartUp) mendPeriodList(workstation);
    PeriodDialog dialog(workstation, mode);
    forms::showBanner({});
    forms::showNote({});
    dialog.run();
}

}  // namespace korvint
