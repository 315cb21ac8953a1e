/*
 * Lets the user edit the innovation-fund statements of a whole group in one grid, total them into
 * the head's row and save them together. The grid and the buttons share one local vector of rows,
 * which lives until the dialog closes. The results reach the form beneath through the two
 * reference arguments.
 */
#include "entry/ui/fund_breakdown.h"

#include "entry/statements.h"
#include "entry/ui/statement_page.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

constexpr std::size_t fewestRows = 3;

forms::Grid* addGroupPage(forms::Dialog& dialog, std::vector<MemberStatement>& fx0v) {
    std::vector columns =
        statementColumns(Form::InnovationFund, [&](int row) -> Amounts& { return fx0v[row].amounts; });
    // Put in front after the amount columns are made, so the name comes first.
    columns.insert(columns.begin(), forms::textColumn("Наименование", forms::GridColumn::stretch,
                                                      [&](int row) { return fx0v[row].npr; }));
    const QString caption = "Отчет об использовании средств инновационного фонда Орбелла(входящие)    (Тыс.руб.)";
    forms::Grid* grid = addStatementPage(dialog, caption, std::move(columns), fx0v.size());
    // The row whose key is not a member's is the head's.
    grid->setBoldRows([&](int row) { return !fx0v[row].key.isMember(); });
    grid->wrapRows();
    return grid;
}

}  // namespace

void vv16vh(const Workstation& workstation, Amounts& headAmounts, bool& prsave1) {
    std::vector fx0v = groupStatements(workstation.read(), workstation.header.key);
    // With fewer rows nothing is shown, and both arguments keep their values.
    if (fx0v.size() < fewestRows) return;

    forms::Dialog dialog(statementTitle(workstation));
    forms::Grid* grid = addGroupPage(dialog, fx0v);
    bool hasUnsaved = false;
    grid->onChange = [&] { hasUnsaved = true; };

    const auto total = [&] {
        grid->setFocus();
        totalIntoHead(fx0v);
        grid->refresh();
    };
    const auto cmdsave = [&] {
        saveGroupStatements(workstation, fx0v);
        hasUnsaved = false;
        // The head, if it is in the list, is the first row. When a member stands there instead,
        // the form beneath keeps its amounts and its flag.
        if (!fx0v.front().key.isMember()) {
            headAmounts = fx0v.front().amounts;
            prsave1 = true;
        }
        forms::inform("Проверьте увязки,остатки по вход.предпритиям, данные которых изменились!");
    };
    dialog.addButton("Итог", total, "Итог по входящим");
    dialog.addButton("Сохранить", cmdsave);
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(1300, 520);
    dialog.run();
    // Typing after a save sets the local flag again, so this can take back what that save raised.
    if (hasUnsaved) prsave1 = false;
}

}  // namespace korvint
