/*
 * Asks the user for organizations, a form, lines, periods or an amount and hands the answer back
 * to the caller. In the list choosers a row number of the dialog is also the index into the vector
 * the captions were built from, so both must keep the same order and length while the dialog runs.
 * Leaving such a list yields 0, nothing or an empty vector, which callers test before they go on.
 * The group chooser returns no value: its result is read from the workstation's header afterwards.
 */
#include "consolidation/ui/choosers.h"

#include "consolidation/period_selections.h"
#include "directories/ui/organization_choosers.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

using forms::GridColumn;
using forms::textColumn;

constexpr auto markTip = "Отметить группу показателей";
constexpr auto periodButtonTip = "Закончить выбор образа";

// The button adds marks and removes none: with quarter 2 already marked, marking the rows whose
// `kv` is 4 leaves quarter 2 marked too. `f55` must be the list the dialog was built for, since
// `prz` is indexed by its rows. The handler keeps references to the dialog and to `f55`, so both
// have to outlive the run.
void addPeriodMark(forms::MarkingDialog& dialog, const QString& caption, const std::vector<PeriodRow>& f55,
                   bool (*marks)(Period)) {
    const auto mark = [&dialog, &f55, marks] {
        dialog.changeMarks([&](std::vector<bool>& prz) {
            for (std::size_t row = 0; row < f55.size(); ++row) prz[row] = prz[row] || marks(f55[row].period);
        });
        dialog.list().setCurrentRow(0);
        dialog.list().setFocus();
    };
    dialog.addButton(caption, mark, periodButtonTip);
}

}  // namespace

void askForGroup(Workstation& workstation) {
    forms::inform("Выберите наименование группы организаций из справочника для печати данных");
    sprpr_vib(workstation);
}

std::vector<Organization> askForListed(Workstation& workstation) {
    return askForOrganizations(workstation, "Выберите организации для печати данных");
}

int p_form(const Workstation& workstation, int r_spr) {
    const std::vector list = workstation.read().ownRows<FormSetRow>(&FormSetRow::kform);
    QStringList names;
    for (const FormSetRow& form : list) names << form.naim;
    forms::ListDialog dialog("Выберите форму", names);
    // Reopens the list on the form chosen last. With `r_spr` 0 and no form of that number the
    // search finds nothing and the current row is left as it is.
    const auto last = std::ranges::find(list, r_spr, &FormSetRow::kform);
    if (last != list.end()) dialog.list().setCurrentRow(static_cast<int>(last - list.begin()));

    int chosen = 0;
    // Set before the button is added, because "Выбрать" is given this same handler. Without a
    // current row it closes the dialog with 0, just as "Выход" does.
    dialog.list().onActivate = [&] {
        if (dialog.currentRow() >= 0) chosen = list[dialog.currentRow()].kform;
        dialog.finish();
    };
    dialog.addButton("Выбрать", dialog.list().onActivate);
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(560, 300);
    dialog.run();
    return chosen;
}

std::optional<LineRange> p_str(std::span<const NamedLine> fx4) {
    QStringList names;
    for (const NamedLine& line : fx4) names << line.kstr.padded() + "  " + line.nstr;
    forms::ListDialog dialog("Выберите строку", names);

    std::optional<LineRange> chosen;
    dialog.list().onActivate = [&] {
        if (const int row = dialog.currentRow(); row >= 0) chosen = {fx4[row].kstr, fx4[row].kstr};
        dialog.finish();
    };
    const auto chooseAll = [&] {
        // A default range stands for all lines. It is still a value, so the caller can tell it
        // from an empty optional, which means that the user left.
        chosen = LineRange();
        dialog.finish();
    };
    dialog.addButton("Выбрать", dialog.list().onActivate, "Выбрать текущую строку");
    dialog.addButton("Выбрать все", chooseAll, "Выбрать все строки");
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.run();
    return chosen;
}

Amount f_sum(Amount r_sum) {
    forms::Dialog dialog("Введите сумму и нажмите Ввод");
    // A sum of 0 is offered as an empty field, not as a zero to be overwritten.
    auto* field = dialog.add(new forms::TextField(r_sum ? groupedDigits(r_sum) : "", forms::numberMask(amountWidth)));
    field->setAccessibleName(dialog.windowTitle());
    field->setAlignment(Qt::AlignRight);
    field->setCharacters(44);  // room for the title
    field->selectAll();
    field->onDoubleClick = [&] { field->clear(); };
    // The box confirms itself; its button is kept out of sight and out of the way of the keyboard.
    const auto enter = [&] { dialog.finish(); };
    QPushButton* button = dialog.addButton("Ввести", enter);
    button->hide();
    button->setEnabled(false);
    field->onEnter = enter;
    dialog.run();
    // The text is read however the box was closed, so there is no separate answer for a user who
    // backs out.
    return forms::maskedNumber(field->text());
}

std::vector<NamedLine> p_str_per(const Workstation& workstation, const QString& caption) {
    const std::vector fx4 = offeredLines(workstation.read());
    forms::MarkingDialog dialog(
        caption, fx4.size(),
        {textColumn({}, 3, [&](int row) { return fx4[row].formDigit(); }),
         textColumn({}, GridColumn::stretch, [&](int row) { return fx4[row].kstr.padded() + fx4[row].nstr; })});
    dialog.list().setToolTip(markTip);
    // Leaving the dialog becomes an empty list, so callers need only one test.
    return dialog.choose(fx4).value_or(std::vector<NamedLine>());
}

std::vector<PeriodRow> p_mes(const Workstation& workstation, const QString& caption) {
    const std::vector f55 = distinctPeriods(workstation.read());
    forms::MarkingDialog dialog(caption, f55.size(),
                                {textColumn({}, 6, [&](int row) { return QString::number(f55[row].period.god); }),
                                 textColumn({}, GridColumn::stretch, [&](int row) { return f55[row].nkv; })});
    dialog.list().setToolTip(markTip);
    addPeriodMark(dialog, "Выделить все", f55, [](Period) { return true; });
    if (workstation.isMinistry()) {
        addPeriodMark(dialog, "Выделить годы", f55, [](Period period) { return period.kv == 4; });
    }
    dialog.chooseTip = periodButtonTip;
    dialog.leaveTip = "Выход";
    dialog.prefer(520, 560);
    return dialog.choose(f55).value_or(std::vector<PeriodRow>());
}

}  // namespace korvint
