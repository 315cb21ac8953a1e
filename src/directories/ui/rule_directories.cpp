#include "directories/ui/rule_directories.h"

#include <algorithm>

#include "directories/rule_lists.h"
#include "directories/ui/row_list_editor.h"
#include "model/ui/show_report.h"

namespace korvint {
namespace {

using Columns = std::vector<forms::GridColumn>;

Columns headerColumns(const auto& column) {
    return {column("Код документа", 3, "kdok", &RuleHeader::kdok),
            column("Код сообщения", 4, "kod", &RuleHeader::kod),
            column("Сообщение", forms::GridColumn::stretch, "soob", &RuleHeader::soob),
            column("Знак", 3, "zn", &RuleHeader::zn),
            column("Зн.справок", 3, "znv", &RuleHeader::znv),
            column("Период", 3, "prz", &RuleHeader::prz)};
}

Columns termColumns(const auto& column, const QString& sideHeading = "ЛевыйПравый") {
    return {column("Форма", 11, "kform", &RuleTerm::kform), column("Строка", 11, "kstr", &RuleTerm::kstr),
            column("Графа", 11, "kgr", &RuleTerm::kgr),     column("Знак", 11, "zn", &RuleTerm::zn),
            column(sideHeading, 11, "lr", &RuleTerm::lr),   column("Период", 11, "prz", &RuleTerm::prz)};
}

/// The table, for the limits of its columns, with the rows that `list` takes from the period.
auto readList(const Workstation& workstation, TableId id, auto&& list) {
    const PeriodTables tables = workstation.read();
    return std::pair(tables.open(id), list(tables));
}

void printRules(const Workstation& workstation, std::vector<RuleHeader> headers, const QString& layout,
                const QString& r_zag) {
    print::Report report = activeRules(std::move(headers), workstation.read().rows<RuleDocument>());
    report.variables["r_zag"] = r_zag;
    showReport(workstation, layout, std::move(report));
}

/// The editors of terms show the button but do not offer it.
void addTermsPrintButton(forms::Dialog& dialog, const Workstation& workstation) {
    const auto print = [&] {
        std::vector headers = listRuleHeaders(workstation.read());
        printRules(workstation, std::move(headers), "ryv1k", "Строки кода увязки");
    };
    dialog.addButton("Печать", print)->setEnabled(false);
}

void spryvk(const Workstation& workstation, RuleKey rule, const QString& r_zag1) {
    auto [table, f15] =
        readList(workstation, RuleTerm::table, [&](const PeriodTables& tables) { return listRuleTerms(tables, rule); });
    RowListEditor editor("Строки кода увязки " + r_zag1, std::move(table), f15);
    editor.showList(termColumns(editor.columns()), [&](const std::vector<RuleTerm>& terms) {
        workstation.commit([&](PeriodChange& change) { saveRuleTerms(change, terms, rule); });
    });
    addTermsPrintButton(editor, workstation);
    editor.prefer(680, 440);
    editor.edit();
}

forms::Grid* addView(forms::Dialog& dialog, const QString& name, Columns columns) {
    auto* grid = dialog.add(new forms::Grid(name, std::move(columns)));
    grid->setReadOnly(true);
    return grid;
}

}  // namespace

void spryv(const Workstation& workstation) {
    auto [table, f10] = readList(workstation, RuleHeader::table, listRuleHeaders);
    RowListEditor editor(workstation.current.caption() + "Справочник увязок", std::move(table), f10);
    editor.showList(headerColumns(editor.columns()), [&](const std::vector<RuleHeader>& headers) {
        workstation.commit([&](PeriodChange& change) { saveRuleHeaders(change, headers); });
    });
    const auto editTerms = [&] {
        if (const RuleHeader* rule = editor.current()) spryvk(workstation, ruleOf(*rule), rule->soob);
    };
    editor.addButton("Печать", [&] { printRules(workstation, editor.rows(), "ryv1", "Справочник увязок"); });
    editor.addButton("Код", editTerms, "Вызов формы кода увязки");
    editor.prefer(1180, 620);
    editor.edit();
}

void spryvkod(const Workstation& workstation) {
    auto [table, f15] = readList(workstation, RuleTerm::table, listTermsWithMessages);
    RowListEditor editor("Строки кода увязок ", std::move(table), f15);
    const auto column = editor.columns();
    Columns columns = termColumns(column);
    columns.insert(columns.begin(),
                   {column("Код докум.", 8, "kdok", &RuleTerm::kdok), column("№увязки", 8, "kod", &RuleTerm::kod)});
    forms::Grid& list = editor.showList(std::move(columns), [&](const std::vector<ListedTerm>& terms) {
        workstation.commit([&](PeriodChange& change) { saveRuleTerms(change, {terms.begin(), terms.end()}); });
    });
    QLabel* message = editor.add(named("Сообщение", forms::plainLabel({})));
    message->setWordWrap(true);
    message->setFrameShape(QFrame::StyledPanel);
    message->setMinimumHeight(3 * message->fontMetrics().height());
    list.onMove = [&] { message->setText(editor.current() ? editor.current()->soob : QString()); };
    list.onMove();
    addTermsPrintButton(editor, workstation);
    editor.prefer(840, 620);
    editor.edit();
}

void spryvkod1(const Workstation& workstation) {
    auto headers = readList(workstation, RuleHeader::table, listRuleHeaders);
    const auto terms =
        readList(workstation, RuleTerm::table, [](const PeriodTables& tables) { return listRuleTerms(tables); });
    std::vector<RuleHeader>& f10 = headers.second;
    std::vector<RuleTerm> f15;

    forms::Dialog dialog(workstation.current.caption() + "Просмотр справочника увязок и их кодов");
    forms::Grid* upper = addView(dialog, "Увязки", headerColumns(TableColumns<RuleHeader>{headers.first, f10}));
    forms::Grid* lower =
        addView(dialog, "Строки кода увязки", termColumns(TableColumns<RuleTerm>{terms.first, f15}, "Лево-право"));
    upper->onMove = [&] {
        f15 = terms.second;
        std::erase_if(f15, [&](const RuleTerm& term) { return ruleOf(term) != ruleOf(f10[upper->currentRow()]); });
        lower->setRowCount(f15.size());
    };
    upper->setRowCount(f10.size());
    upper->setFocus();
    // The rules are many and a rule has a few terms, so the rules take two thirds of the height.
    for (auto [grid, stretch] : {std::pair{upper, 2}, std::pair{lower, 1}}) {
        QSizePolicy policy = grid->sizePolicy();
        policy.setVerticalStretch(stretch);
        grid->setSizePolicy(policy);
    }
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(1180, 660);
    dialog.run();
}

}  // namespace korvint
