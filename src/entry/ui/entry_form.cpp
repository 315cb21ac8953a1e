/*
 * Runs the window in which one report is viewed or typed in, with its forms as pages and a row of
 * buttons beside them. A button or its key goes through press, which checks that the needed table
 * is there, and then through perform, which picks the action. The pages edit the report held by
 * the dialog, and the actions read the same report, so they see amounts that are not yet saved.
 * One flag tells whether there are such changes, and it is handed on when the user leaves.
 */
#include "entry/ui/entry_form.h"

#include <QShortcut>

#include "entry/entry_buttons.h"
#include "entry/group_comparison.h"
#include "entry/line_total.h"
#include "entry/ui/form_pages.h"
#include "entry/ui/group_views.h"
#include "entry/ui/link_check.h"
#include "entry/ui/mismatch_views.h"
#include "entry/ui/statement_form.h"
#include "output/ui/show_workbook.h"
#include "output/ui/word_transfer.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"
#include "shell/ui/leaving.h"

namespace korvint {
namespace {

/// The key of a button that is pressed in the midst of typing.
QKeySequence keyOf(EntryAction action) {
    // An action without a key yields an empty sequence, which addButtons takes as a sign to make
    // no shortcut.
    switch (action) {
        case EntryAction::Total: return Qt::Key_F9;
        case EntryAction::Save: return Qt::CTRL | Qt::Key_S;
        default: return {};
    }
}

/// The table that the action reads beside the forms.
std::optional<TableId> furtherTableOf(EntryAction action) {
    switch (action) {
        case EntryAction::Mismatches: return Mismatch::table;
        case EntryAction::MinistryForm5:
        case EntryAction::MinistryForm6: return tableOf(Form::Ministry);
        case EntryAction::BalanceChange: return tableOf(Form::BalanceChange);
        case EntryAction::InnovationFund: return tableOf(Form::InnovationFund);
        default: return std::nullopt;
    }
}

// The pages work directly on report_, so the dialog must hold it for as long as they are shown.
class EntryForm : public forms::Dialog {
public:
    EntryForm(const Workstation& workstation, Report report, const Organization& fx5);

private:
    void addButtons();
    void press(const EntryButton& button);
    void perform(EntryAction action);
    void cmdsave();
    void computeLineTotal();
    void showLineBreakdown();

    const Workstation& workstation_;
    // Held by reference: the caller's row has to stay in place until the dialog has finished.
    const Organization& fx5_;
    // Must stay declared before pages_, which is built from it; members are initialized in the
    // order of declaration.
    Report report_;
    // True while the report holds no changes since it was opened or last saved. An edit in a grid
    // or a computed total lowers it, a save raises it.
    bool prsave_ = true;
    FormPages* pages_;
};

EntryForm::EntryForm(const Workstation& workstation, Report report, const Organization& fx5)
    : Dialog(reportCaption(workstation, report.description)),
      workstation_(workstation),
      fx5_(fx5),
      report_(std::move(report)),
      pages_(add(new FormPages(report_, [this] { prsave_ = false; }))) {
    addButtons();
    // FormPages starts to react to page changes only after its tabs are in, so the first page has
    // to be activated here.
    pages_->activate();
    prefer(report_.description.edition == Edition::From2012 ? 1400 : 1150, 900);
}

void EntryForm::addButtons() {
    // Only entry mode asks whether the report is consolidated; in the other modes the buttons are
    // made as for one that is not.
    const bool r_prsvod = report_.mode == EntryMode::Entry &&
                          isConsolidated(workstation_.read(), workstation_.header, report_.description);
    QStringList keys = {"Ctrl+Tab — следующая форма"};
    for (const EntryButton& button : entryButtons(workstation_, report_.mode, r_prsvod)) {
        // The handler keeps its own copy of the button, because the loop's reference is gone by
        // the time of a press.
        QPushButton* widget = addButton(
            button.caption, [this, button] { press(button); }, button.tooltip);
        // This holds for the key too: the shortcut goes through click, which does nothing on a
        // disabled button.
        widget->setEnabled(button.isEnabled);
        const QKeySequence key = keyOf(button.action);
        if (key.isEmpty()) continue;
        // A button's own shortcut would act after a delay, when the cursor may have moved on.
        connect(new QShortcut(key, this), &QShortcut::activated, widget, &QPushButton::click);
        keys << key.toString() + " — " + button.caption.toLower();
    }
    pages_->setCornerWidget(forms::plainLabel(keys.join(blanks(6))));
}

void EntryForm::press(const EntryButton& button) {
    // An open cell editor loses the focus before the action reads the amounts, and the user is
    // back in the grid afterwards.
    pages_->grid().setFocus();
    const std::optional table = furtherTableOf(button.action);
    // Only the IVS data set is asked for the table. In it the Mismatches button, for example,
    // needs Mismatch::table, and without that table the user gets the message and the action does
    // not start.
    if (table && report_.mode == EntryMode::IvsView && !workstation_.read().ivs().has(*table)) {
        return forms::inform("В данных для ИВС нет таблицы " + fileName(*table) + ", которая нужна кнопке «" +
                             button.caption + "».");
    }
    perform(button.action);
}

void EntryForm::perform(EntryAction action) {
    using enum EntryAction;
    switch (action) {
        case Save: return cmdsave();
        case Total: return computeLineTotal();
        case Deviations: return showDeviations(workstation_, report_);
        case Breakdown: return showLineBreakdown();
        case BalanceChange: return vv21(workstation_, report_.mode);
        case InnovationFund: return vv16(workstation_, report_.mode);
        case LinkCheck: return controlnew(workstation_, fx5_, report_.cursors());
        case Mismatches: return neyvall(workstation_, workstation_.header.key);
        case Word: return vword(workstation_, pages_->cursor());
        case Excel: return vexff_n(workstation_, report_.cursors());
        case MinistryForm5: return showMinistryForm5(workstation_);
        case MinistryForm6: return showMinistryForm6(workstation_);
        // Leaving gets both the flag and a way to save.
        case Leave: return exit1(*this, prsave_, [this] { cmdsave(); });
    }
}

void EntryForm::cmdsave() {
    saveReport(workstation_, report_);
    // Raised only once saveReport has returned, so a save that ends in an exception leaves the
    // report marked as changed.
    prsave_ = true;
}

void EntryForm::computeLineTotal() {
    FormCursor& cursor = pages_->cursor();
    const int row = pages_->grid().currentRow();
    if (row < 0) return;
    // On a line that has no total the user is told so, and the flag stays as it was.
    if (!computeTotal(cursor, row, workstation_.current.period)) {
        return forms::inform("Для строки " + cursor.lines[row].kstr.padded() + " итог не расчитывается");
    }
    // The total is put into the cursor and not typed into the grid, so the flag and the redrawing
    // are seen to here.
    prsave_ = false;
    pages_->grid().refresh();
}

void EntryForm::showLineBreakdown() {
    // The form and the line code come from the page shown, the same one whose current row is used;
    // a negative row means that none is current.
    const FormCursor& cursor = pages_->cursor();
    const int row = pages_->grid().currentRow();
    if (row >= 0) showBreakdown(workstation_, report_.description, cursor.form, cursor.lines[row].kstr);
}

}  // namespace

void runEntryForm(const Workstation& workstation, EntryMode mode, const Organization& fx5) {
    // The temporary dialog lives until run returns, which keeps the reference to fx5 within this
    // call.
    EntryForm(workstation, openReport(workstation, mode), fx5).run();
}

}  // namespace korvint
