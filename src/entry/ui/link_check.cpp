/*
 * Runs the link check from evaluation to printed list for either one report on the screen or many
 * stored ones. Both overloads of controlnew pack their input into a CheckRun, and check takes it
 * through evaluation, storing, the windows for kinds without mismatches, and printing. The windows
 * and the print go by the list read back after storing, not by the evaluation result.
 */
#include "entry/ui/link_check.h"

#include <QTabWidget>

#include "entry/ui/mismatch_views.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

/// The result window.
void vvostn(const QString& caption, const QString& page, const QString& verdict) {
    QLabel* text = forms::plainLabel(verdict);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(32);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);

    forms::Dialog dialog(caption);
    dialog.add(new QTabWidget)->addTab(text, page);
    dialog
        .addButton(
            "Выход", [&] { dialog.finish(); }, "Выход")
        ->setFocus();
    dialog.run();
}

CheckResult evaluate(const Workstation& workstation, const CheckRun& run) {
    // Lives only until the function returns, so the wait window is gone before any message
    // appears.
    const forms::WaitWindow wait("Идет контроль увязок");
    return evaluateLinks(workstation.read(), run);
}

void warnOfMissingData(const Organization& organization) {
    forms::inform("Обратите внимание! Не найдены данные для сверки" + organization.key.nopr.padded() + ' ' +
                  organization.key.noprv.padded() + ' ' + organization.npr.trimmed());
}

std::vector<ListedMismatch> store(const Workstation& workstation, const CheckRun& run, const CheckResult& result) {
    std::vector<ListedMismatch> fx11;
    workstation.commit([&](PeriodChange& change) {
        storeMismatches(change, run.fx5, result.mismatches);
        // Read through the same change that has just stored the mismatches, so the list includes
        // them.
        fx11 = listMismatches(change, run.fx5);
    });
    return fx11;
}

void check(const Workstation& workstation, const CheckRun& run, const QString& r_npr) {
    const CheckResult result = evaluate(workstation, run);
    // Elsewhere the lack of earlier data is passed over without a message.
    if (workstation.isMinistry()) {
        for (const Organization* organization : result.lackingEarlierData) warnOfMissingData(*organization);
    }
    const std::vector fx11 = store(workstation, run, result);

    const QString caption = workstation.current.caption() + r_npr;
    // CheckMode::Entry can give only the window on balances, CheckMode::LinksOnly only the one on
    // links, and another mode both. A check in entry that finds no mismatch thus shows one window.
    if (run.mode != CheckMode::LinksOnly && std::ranges::none_of(fx11, isBalanceMismatch)) {
        vvostn(caption, "Контроль остатков", "НЕСООТВЕТСТВИЯ ОСТАТКОВ НЕ НАЙДЕНЫ");
    }
    if (run.mode != CheckMode::Entry && std::ranges::none_of(fx11, isLinkMismatch)) {
        vvostn(caption, "Контроль увязок", "НЕУВЯЗКИ НЕ НАЙДЕНЫ");
    }
    // Runs whatever the windows said, with an empty list too.
    printMismatches(workstation, "ryvi", "НЕСООТВЕТСТВИЯ УВЯЗОК", fx11);
}

}  // namespace

void controlnew(const Workstation& workstation, Organization organization, std::span<const FormCursor> cursors) {
    // Changes the function's own copy; the caller's organization keeps its flag.
    if (!workstation.isMinistry()) organization.prvh = true;
    // The span covers that one local copy, which stays valid because check finishes before this
    // function returns.
    check(workstation, {CheckMode::Entry, {&organization, 1}, cursors}, organization.npr);
}

void controlnew(const Workstation& workstation, std::span<const Organization> fx5, CheckMode mode) {
    // No cursors are given here, and the caption takes its name from the header, as there may be
    // several organizations.
    check(workstation, {mode, fx5}, workstation.header.r_npr);
}

}  // namespace korvint
