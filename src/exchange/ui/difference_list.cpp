/*
 * Turns the import log into a list of changed lines and shows it in a grid, either as form and
 * line alone or with organization and amounts.
 */
#include "exchange/ui/difference_list.h"

#include "model/ui/form_set_warning.h"
#include "platform/forms/choosers.h"

namespace korvint {
namespace {

using forms::textColumn;

// The columns refer to `fpp` instead of copying it and read it when the grid asks for a cell, so
// the list must outlive them.
std::vector<forms::GridColumn> columnsOver(const std::vector<Difference>& fpp, DifferenceColumns shown) {
    const auto fform = textColumn("Форма", 7, [&](int row) { return fpp[row].fform; });
    const auto kstr = [&](int row) { return fpp[row].kstr.text(); };
    if (shown == DifferenceColumns::Lines) return {fform, textColumn("Строка", forms::GridColumn::stretch, kstr)};

    std::vector columns = {fform, textColumn("№ орган.", 7, [&](int row) { return fpp[row].key.nopr.text(); }),
                           textColumn("Вход.", 5, [&](int row) { return fpp[row].key.noprv.text(); }),
                           textColumn("Строка", 7, kstr)};
    for (std::size_t place = 0; place < Amounts().size(); ++place) {
        const QString name = "Сумма " + QString::number(place + 1);
        // `place` is copied, since the loop variable is gone by the time the grid asks; place 0 is
        // headed "Сумма 1".
        columns.push_back(forms::amountColumn(name, [&fpp, place](int row) { return fpp[row].amounts[place]; }));
    }
    return columns;
}

}  // namespace

void showDifferences(const Workstation& workstation, const ImportLog& log, DifferenceColumns shown) {
    warnOfDamagedFormSet(workstation);
    const std::vector fpp = differenceList(log, workstation.current.edition());
    forms::browse("Перечень форм и строк, в кот.изменилась инф.(нажмите \"Esc\")", columnsOver(fpp, shown), fpp.size());
}

}  // namespace korvint
