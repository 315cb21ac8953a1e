/*
 * Shows one organization's balance-total change or innovation-fund statement in a grid and, in
 * entry mode, lets it be edited and saved. The rows are loaded once into `fx0_` and the grid's
 * cells refer straight to them, so an edit changes the rows at once but reaches the tables only
 * through `cmdsave()`. Every way of altering or saving the rows has to keep `prsave1_` in step,
 * since leaving relies on it.
 */
#include "entry/ui/statement_form.h"

#include <QHeaderView>

#include "entry/statements.h"
#include "entry/ui/fund_breakdown.h"
#include "entry/ui/statement_page.h"
#include "output/ui/word_transfer.h"
#include "platform/files/paths.h"
#include "shell/left_over_table.h"
#include "shell/ui/leaving.h"

namespace korvint {
namespace {

class StatementForm : public forms::Dialog {
public:
    StatementForm(const Workstation& workstation, EntryMode mode, Form statement, const QString& caption);

private:
    void addButtons();
    void cmdsave();
    void showMembers();
    void leave();

    const Workstation& workstation_;
    EntryMode mode_;
    Form statement_;
    // The grid's columns index into this vector through a lambda that holds `this`, so it must
    // keep its rows while the grid is in use.
    std::vector<ReportRow> fx0_;
    // True while the grid has no unsaved edit: an edit clears it, `cmdsave()` sets it again.
    bool prsave1_ = true;
    forms::Grid* grid_;
};

StatementForm::StatementForm(const Workstation& workstation, EntryMode mode, Form statement, const QString& caption)
    : Dialog(statementTitle(workstation)),
      workstation_(workstation),
      mode_(mode),
      statement_(statement),
      fx0_(statementRows(tablesFor(mode, workstation.read()), statement, workstation.header.key)) {
    // Without the explicit reference type the lambda would return a copy, and edits would not
    // reach `fx0_`.
    const auto amounts = [this](int row) -> Amounts& { return fx0_[row].amounts; };
    grid_ = addStatementPage(*this, caption, statementColumns(statement, amounts), fx0_.size());
    grid_->setReadOnly(mode != EntryMode::Entry);
    grid_->onChange = [this] { prsave1_ = false; };
    addButtons();
    // Measured while the columns still have their own widths. Once they stretch, the header's
    // length follows the window instead.
    prefer(grid_->horizontalHeader()->length() + 40, 320);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void StatementForm::addButtons() {
    if (mode_ == EntryMode::Entry) {
        addButton("Сохранить", [this] { cmdsave(); });
    } else {
        // Passes the first row's amounts, so `statementRows` has to yield at least one row.
        addButton("Пересылка в Word", [this] { vword(workstation_, statement_, fx0_.front().amounts); });
    }
    // The breakdown by members makes sense only for a head, so a member's statement gets no button
    // for it.
    const bool headsGroup = workstation_.isMinistry() && !workstation_.header.key.isMember();
    if (statement_ == Form::InnovationFund && mode_ == EntryMode::Entry && headsGroup) {
        addButton(
            "Входящие", [this] { showMembers(); }, "Вызов расшифровки по входящим");
    }
    addButton("Выход", [this] { leave(); });
}

void StatementForm::cmdsave() {
    saveStatement(workstation_, statement_, fx0_);
    prsave1_ = true;
}

void StatementForm::showMembers() {
    grid_->setFocus();
    vv16vh(workstation_, fx0_[grid_->currentRow()].amounts, prsave1_);
    // The call above works on the amounts behind the cells, so the grid has to be told to show
    // them anew.
    grid_->refresh();
}

void StatementForm::leave() {
    exit1(*this, prsave1_, [this] { cmdsave(); });
    // Follows `exit1` without asking how it ended, so the left-over table is removed whether or
    // not the rows were saved.
    const QString folder = tablesFor(mode_, workstation_.read()).folder();
    removeLeftOver(workstation_, joinPath(folder, "f02501x0.dbf"));
}

}  // namespace

void vv21(const Workstation& workstation, EntryMode mode) {
    StatementForm(workstation, mode, Form::BalanceChange, "Информация об изменении валюты баланса").run();
}

void vv16(const Workstation& workstation, EntryMode mode) {
    const QString caption = "Справка об использовании средств инновационного фонда Орбелла       (Тыс.руб.)";
    StatementForm(workstation, mode, Form::InnovationFund, caption).run();
}

}  // namespace korvint
