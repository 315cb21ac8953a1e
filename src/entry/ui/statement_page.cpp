/*
 * Builds the page on which a statement's amounts are shown: the columns with their headings, then
 * a grid inside a tab widget with a single tab. A column's index is the place of its amount in
 * `Amounts`, and headings, hidden places and cells all rely on that. The amounts are reached
 * through the caller's accessor, so the page itself stores none.
 */
#include "entry/ui/statement_page.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace korvint {
namespace {

/// Of the fund: what the organization received on its own contributions and from the reserve is kept, not shown.
constexpr std::array hiddenInFund = {5, 9, 10, 11};

/// By place in `Amounts`.
QStringList headingsOf(Form statement) {
    // Every form other than the balance-total change gets the fund's headings below.
    if (statement == Form::BalanceChange) {
        return {
            "Валюта на начало года (по данным отчета за предыдущий год), гр. 1",
            "Увеличение валюты баланса, всего, гр. 2",
            "преобразо вание в акционерное общество, гр. 3",
            "изменение структуры холдинга, организации, гр. 4",
            "корректировки (исправл. ошибок, изменение учетной политики, пересчет активов и обяз.), гр.5",
            "прочие увеличения, гр. 6",
            "Уменьше- ние валюты баланса, всего, гр. 7",
            "преобразо вание в акционерное общество, гр. 8",
            "изменение структуры холдинга, организации, гр. 9",
            "корректировки (исправл. ошибок, изм.учетной политики, пересчет активов и обязательств), гр.10",
            "прочие уменьше- ния, гр. 11",
            "Валюта на начало года (по данным за отчетный период), гр.12",
        };
    }
    // The column number in a heading is not the place. Places 5 and 6 both read 6, but place 5 is
    // hidden, as are 9, 10 and 11; the visible columns thus run from 1 to 8 without a gap.
    return {
        "Сальдо на начало года, гр.1",
        "Начислено за отчетный период, гр.2",
        "Перечислено за отчетный период, гр.3",
        "Сальдо на конец отчетного периода, гр.4",
        "Получено средств из инновационного фонда, всего, гр.5",
        "Получено по отчис- лениям  организа- ции всего, гр.6",
        "Получено по договорам НИОКР, гр.6",
        "Получено по договорам на капвложения, гр.7",
        "Получено по договорам на погашение иностранных кредитов, займов, гр.8",
        "Получено из резерва всего, гр.10",
        "Получено из резерва по договорам НИОКР, гр.11",
        "Получено из резерва по договорам на кап- вложения, гр.12",
    };
}

}  // namespace

// Joined without a separator, so a space between the two has to come from the parts themselves.
QString statementTitle(const Workstation& workstation) {
    return workstation.current.caption() + workstation.header.r_npr;
}

std::vector<forms::GridColumn> statementColumns(Form statement, const forms::Cell<Amounts&>& amounts) {
    const QStringList headings = headingsOf(statement);
    std::vector<forms::GridColumn> columns;
    for (int place = 0; place < headings.size(); ++place) {
        // Captures the accessor and the place by value, because the column outlives both the loop
        // and the caller's argument.
        const auto amount = [amounts, place](int row) -> Amount& { return amounts(row)[place]; };
        // A zero is shown as a figure only in the first column of the balance-total change; in the
        // others it leaves the cell empty.
        const bool showsZero = statement == Form::BalanceChange && place == 0;
        columns.push_back(
            forms::amountField(headings[place], amount, showsZero ? forms::Zero::Shown : forms::Zero::Empty));
        // A hidden column is still built, to keep index and place equal: without column 5, place 6
        // would move to index 5.
        columns.back().isHidden = statement == Form::InnovationFund && std::ranges::count(hiddenInFund, place) > 0;
    }
    return columns;
}

forms::Grid* addStatementPage(forms::Dialog& dialog, const QString& caption, std::vector<forms::GridColumn> columns,
                              std::size_t rowCount) {
    auto* grid = new forms::Grid(caption, std::move(columns));
    grid->setRowCount(rowCount);
    QTabWidget* pages = dialog.add(new QTabWidget);
    // The tab widget becomes the grid's parent and deletes it; the caller gets a pointer to use,
    // not to own.
    pages->addTab(grid, caption);
    // Keeps the keyboard from stopping at the lone tab, so that the focus set next stays with the
    // grid.
    pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    grid->setFocus();
    return grid;
}

}  // namespace korvint
