#include "exchange/ui/difference_list.h"

#include "model/ui/form_set_warning.h"
#include "platform/forms/dialog.h"
#include "platform/forms/grid.h"

namespace korvint {
namespace {

using forms::textColumn;

std::vector<forms::GridColumn> columnsOver(const std::vector<Difference>& fpp, DifferenceColumns shown) {
    const auto fform = textColumn("Форма", 7, [&](int row) { return fpp[row].fform; });
    const auto kstr = [&](int row) { return fpp[row].kstr.text(); };
    if (shown == DifferenceColumns::Lines) return {fform, textColumn("Строка", forms::GridColumn::stretch, kstr)};

    std::vector columns = {fform, textColumn("№ орган.", 7, [&](int row) { return fpp[row].key.nopr.text(); }),
                           textColumn("Вход.", 5, [&](int row) { return fpp[row].key.noprv.text(); }),
                           textColumn("Строка", 7, kstr)};
    for (std::size_t place = 0; place < Amounts().size(); ++place) {
        const QString name = "Сумма " + QString::number(place + 1);
        columns.push_back(forms::amountColumn(name, [&fpp, place](int row) { return fpp[row].amounts[place]; }));
    }
    return columns;
}

}  // namespace

void showDifferences(const Workstation& workstation, const ImportLog& log, DifferenceColumns shown) {
    warnOfDamagedFormSet(workstation);
    const std::vector fpp = differenceList(log, workstation.current.edition());
    const QString title = "Перечень форм и строк, в кот.изменилась инф.(нажмите \"Esc\")";
    forms::Dialog dialog(title, forms::Dialog::CloseBox::Shown);
    dialog.add(new forms::Grid(title, columnsOver(fpp, shown)))->setRowCount(fpp.size());
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(shown == DifferenceColumns::Lines ? 400 : 1300, 520);
    dialog.run();
}

}  // namespace korvint
