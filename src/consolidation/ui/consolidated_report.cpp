/*
 * Sums the reports of chosen organizations into one consolidated report, and checks stored
 * consolidated reports against their members. Forming works in two stages: the sums are first held
 * in memory, and the period's tables change only once exactly one target has been chosen. The
 * check changes no table and ends in a printout or a message.
 */
#include "consolidation/ui/consolidated_report.h"

#include "consolidation/consolidated_report.h"
#include "consolidation/consolidation_check.h"
#include "consolidation/ui/printouts.h"
#include "directories/ui/organization_choosers.h"
#include "model/ui/form_set_warning.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

// The request appears twice, as a message and as the chooser's own text.
std::vector<Organization> ask(Workstation& workstation, const QString& request) {
    forms::tell(request);
    return p_per(workstation, request);
}

ReportSums sumWhileWaiting(const Workstation& workstation, Chosen sources) {
    // The window needs a name: it stays up until the function returns, after the sums are made,
    // whereas an unnamed one would close at once.
    const forms::WaitWindow wait("Идет формирование свода");
    return sumReports(workstation.read(), sources);
}

void storeWhileWaiting(const Workstation& workstation, const ReportSums& sums, const Organization& target) {
    const forms::WaitWindow wait("Идет сохранение свода");
    workstation.commit([&](PeriodChange& change) { storeSums(change, sums, target); });
}

}  // namespace

void svodn(Workstation& workstation) {
    const std::vector sources = ask(workstation, "Выберите организации для включения в свод");
    if (sources.empty()) return forms::inform("Не выбраны организации для включения в свод");
    tellChosenCount(sources.size());
    const ReportSums sums = sumWhileWaiting(workstation, sources);

    const std::vector targets = ask(workstation, "Выберите организацию для записи сводной отчетности");
    // From here on a wrong choice of target drops the finished sums and leaves the tables as they
    // were.
    if (targets.empty()) return forms::inform("Не выбрана организация. Сводная отчетность не сохранена");
    if (targets.size() > 1) return forms::inform("Выбрано более одной организации. Сводная отчетность не сохранена");
    storeWhileWaiting(workstation, sums, targets.front());
    forms::tell("Сводная отчетность сформирована");
}

void controlsvod(const Workstation& workstation) {
    const std::vector fxx = consolidationDeviations(workstation.read(), workstation.current.formSet);
    // Comes before the test for an empty result, so it is also called when no deviation is found.
    warnOfDamagedFormSet(workstation);
    if (fxx.empty()) return forms::inform("ОТКЛОНЕНИЙ СВОДНОЙ ИНФОРМАЦИИ НЕТ");
    printDeviations(workstation, fxx);
}

}  // namespace korvint
