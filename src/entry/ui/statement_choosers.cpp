/*
 * Runs two choosers over the period's form set: one opens a statement form for the activated row,
 * the other returns the form name picked in a combo box. Both read their rows before the dialog is
 * built, and the dialog's handlers refer to those local vectors, so the vectors must outlive
 * `run()`.
 */
#include "entry/ui/statement_choosers.h"

#include <QComboBox>

#include "entry/ui/statement_form.h"
#include "platform/forms/choosers.h"

namespace korvint {
namespace {

// Compared with `npp`. Only `vvspr` drops the row; `vvform` still offers its name.
constexpr int unlistedRow = 7;

QStringList namesOf(const std::vector<FormSetRow>& rows) {
    QStringList names;
    for (const FormSetRow& row : rows) names << row.naim;
    return names;
}

}  // namespace

void vvspr(const Workstation& workstation, EntryMode mode) {
    std::vector rows = workstation.read().ownRows<FormSetRow>(&FormSetRow::npp);
    std::erase_if(rows, [](const FormSetRow& row) { return row.npp == unlistedRow; });

    forms::ListDialog dialog("Выберите справку", namesOf(rows));
    dialog.list().onActivate = [&] {
        // The list's row number doubles as the index into `rows`, so nothing may be erased or
        // reordered after the names were taken. A negative current row must not reach the vector;
        // 0 stands in for its number.
        switch (dialog.currentRow() < 0 ? 0 : rows[dialog.currentRow()].npp) {
            case FormSetRow::balanceChange: return vv21(workstation, mode);
            case FormSetRow::innovationFund: return vv16(workstation, mode);
            default: return dialog.finish();
        }
    };
    dialog.addButton("Показать данные", dialog.list().onActivate);
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(560, 320);
    dialog.run();
}

QString vvform(const Workstation& workstation) {
    const std::vector fs5 = workstation.read().organizations();
    const std::vector fp0 = workstation.read().ownRows<FormSetRow>(&FormSetRow::kform);

    forms::MarkingDialog dialog(
        "Выберите форму, строку организаций", fs5.size(),
        {forms::textColumn({}, forms::GridColumn::stretch, [&](int row) { return fs5[row].npr; })});
    dialog.list().setToolTip("Отметить группу показателей");

    QString r_zag;
    QComboBox* formNames = dialog.addField("Форма", new QComboBox);
    formNames->addItems(namesOf(fp0));
    // The signal follows a choice by the user only. The item that the combo box shows at first is
    // therefore not taken, and `r_zag` stays null until one is picked.
    QObject::connect(formNames, &QComboBox::textActivated, [&](const QString& naim) { r_zag = naim; });

    // A form is no statement, so there is nothing to open.
    for (const char* caption : {"Показать данные", "Выход"}) dialog.addButton(caption, [&] { dialog.finish(); });
    dialog.run();
    return r_zag;
}

}  // namespace korvint
