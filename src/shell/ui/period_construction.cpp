/*
 * Adds the reporting period after the last one in three steps: `confirm` asks, `build` fills and
 * commits the new period under a wait window, and `addPeriod` then shows one message for each form
 * that was not found. Missing forms do not undo the period: it is committed before they are
 * reported.
 */
#include "shell/ui/period_construction.h"

#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "shell/new_period.h"

namespace korvint {
namespace {

bool confirm(Period last, QDate today) {
    if (!forms::ask("Вы действительно хотите перейти на новый отчетный период?(До добавления отчетного периода "
                    "необходимо получить и внести изменения в программу!!!)")) {
        forms::inform("Период не добавлен!))))))");
        return false;
    }
    const Period next = last.next();
    // The second question comes only when the next period may still be running; refusing it adds
    // nothing and shows no message.
    return !nextMayBeRunning(last, today) ||
           forms::ask("Отчетный период " + next.standardName() + QString::number(next.god) +
                      " не закончился. Все равно хотите добавить период?");
}

std::vector<Form> build(const Workstation& workstation, const PeriodRow& last) {
    const forms::WaitWindow wait("Ж д и т е . . .");
    PeriodChange change(workstation.data(), last.period.next());
    std::vector notFound = buildPeriod(change, last);
    // An exception from `buildPeriod` skips the commit.
    change.commit();
    return notFound;
}

QString notFoundMessage(Form form, const Settings& settings) {
    if (form == Form::Ministry) return "Нет файла Формы 5 за прошлый год(копируйте самостоятельно f0250119) ";
    return "Нет dbf-файла Формы 1 ни в прошлом, ни в новом отчетном периоде. Обратитесь к разработчику,т." +
           settings.supportPhone;
}

}  // namespace

bool addPeriod(const Workstation& workstation, const PeriodRow& last) {
    if (!confirm(last.period, workstation.today())) return false;
    for (const Form form : build(workstation, last)) forms::inform(notFoundMessage(form, workstation.settings));
    return true;
}

}  // namespace korvint
