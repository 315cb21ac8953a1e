/*
 * Selects stored mismatches and prints them, or says that there are none. The selection lists the
 * mismatches of the period's organizations and drops those that the filter refuses; the printing
 * turns the remaining rows into a report for a named layout. The view behind the button builds on
 * these two, for one organization or for all.
 */
#include "entry/ui/mismatch_views.h"

#include "model/ui/show_report.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

void printOrTell(const Workstation& workstation, std::span<const ListedMismatch> fx11, const QString& r_zag,
                 const QString& none) {
    // An empty list gives a message here, whereas printMismatches itself would show a report
    // without rows.
    fx11.empty() ? forms::tell(none) : printMismatches(workstation, "ryvi", r_zag, fx11);
}

void showAsLinkMismatches(const Workstation& workstation, std::span<const ListedMismatch> fx11) {
    printOrTell(workstation, fx11, "НЕСООТВЕТСТВИЯ УВЯЗОК", "Сообщений по несоответствию увязок нет");
}

void showAll(const Workstation& workstation) {
    // The two kinds are handled one after the other, each with its own list or message.
    printOrTell(workstation, selectMismatches(workstation, isBalanceMismatch), "НЕСООТВЕТСТВИЯ ОСТАТКОВ",
                "Сообщений по несоответствию остатков нет");
    showAsLinkMismatches(workstation, selectMismatches(workstation, isLinkMismatch));
}

void showOwn(const Workstation& workstation, OrgKey organization) {
    // The filter looks at the key alone, so mismatches of either kind are printed under the link
    // title.
    const std::vector fx11 =
        selectMismatches(workstation, [&](const Mismatch& row) { return row.key == organization; });
    // Said before the list appears, so that stored findings are not taken for a fresh check.
    forms::tell("Не контроль увязок, а отображение выявленных ранее (при контроле во время ввода данных) увязок!");
    showAsLinkMismatches(workstation, fx11);
}

}  // namespace

std::vector<ListedMismatch> selectMismatches(const Workstation& workstation, const MismatchFilter& selected) {
    const PeriodTables tables = workstation.read();
    std::vector fx11 = listMismatches(tables, tables.organizations());
    // The filter says what to keep, hence the negation; the remaining rows keep their order.
    std::erase_if(fx11, std::not_fn(selected));
    return fx11;
}

void printMismatches(const Workstation& workstation, const QString& layout, const QString& r_zag,
                     std::span<const ListedMismatch> fx11) {
    // Values are matched to fields by position: the eleven names here and the eleven values in
    // each row below must change together and in the same order.
    print::Report report{
        .fields = {"nopr", "noprv", "noysl", "npr", "kdok", "kod", "soob", "ndokf", "suml", "sumr", "otkl"},
        .variables = {{"r_zag", r_zag}}};
    for (const ListedMismatch& row : fx11) {
        report.rows.push_back({row.key.nopr, row.key.noprv, row.noysl, row.npr, row.kdok, row.kod, row.soob, row.ndokf,
                               row.suml, row.sumr, row.otkl});
    }
    showReport(workstation, layout, std::move(report));
}

void neyvall(const Workstation& workstation, std::optional<OrgKey> organization) {
    // What counts is whether a key was passed, not what it holds: a blank key still leads to
    // showOwn, and only an absent one shows everything.
    organization ? showOwn(workstation, *organization) : showAll(workstation);
}

}  // namespace korvint
