#include "directories/ui/reference_editors.h"

#include "directories/reference_lists.h"
#include "directories/ui/organization_choosers.h"
#include "directories/ui/table_fields.h"
#include "model/ui/show_report.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

constexpr int stretch = forms::GridColumn::stretch;

struct CodeListTable {
    TableId id;
    const char* r_zag;
};

/// In the order of `CodeList`.
constexpr std::array<CodeListTable, 4> codeLists = {{
    {TableId::f0250106, "Справочник видов деятельности"},
    {TableId::f0250107, "Справочник управлений"},
    {TableId::f0250108, "Справочник форм собственности"},
    {TableId::f0250109, "Справочник областей"},
}};

class CodeListEditor : public forms::Dialog {
public:
    CodeListEditor(const Workstation& workstation, const CodeListTable& list)
        : Dialog(list.r_zag), workstation_(workstation), id_(list.id), fxx_(listCodes(workstation.read(), id_)) {
        const dbf::Table table = workstation.read().open(id_);
        const TableColumns<CodeName> column{table, fxx_};
        list_ = add(new forms::Grid(list.r_zag, {column("Код", 5, "kod", &CodeName::kod),
                                                 column("Наименование", stretch, "nod", &CodeName::nod)}));
        showRows();
        addButton("Добавить", [this] { append(); });
        addButton("Удалить", [this] { remove(); });
        addButton("Печать", [this] { print(); });
        addButton("Сохранить", [this] { save(); });
        addButton("Выход", [this] { finish(); });
        prefer(720, 480);
    }

private:
    void showRows() {
        list_->setRowCount(fxx_.size());
        list_->setFocus();
    }

    void append() {
        fxx_.emplace_back();
        showRows();
        list_->setCurrentCell(list_->rowCount() - 1, 0);
    }

    void remove() {
        if (fxx_.empty() || !forms::ask("Вы действительно хотите удалить запись?", "Удаление ")) return;
        const Code<2> kod = fxx_[list_->currentRow()].kod;
        workstation_.commit([&](PeriodChange& change) { deleteCode(change, id_, kod); });
        std::erase_if(fxx_, [&](const CodeName& row) { return row.kod == kod; });
        showRows();
    }

    void print() const {
        print::Report report{.fields = {"kod", "nod", "nodm"}, .variables = {{"r_zag", windowTitle()}}};
        for (const CodeName& row : fxx_) report.rows.push_back({row.kod, row.nod, row.nodm});
        showReport(workstation_, "rsprnaim", std::move(report));
    }

    void save() {
        workstation_.commit([this](PeriodChange& change) { saveCodes(change, id_, fxx_); });
        finish();
    }

    const Workstation& workstation_;
    const TableId id_;
    std::vector<CodeName> fxx_;
    forms::Grid* list_;
};

/// The field as it is stored; empty where an old table lacks it.
forms::GridColumn storedColumn(const dbf::Table& fxx, const QString& heading, int characters, std::string_view name) {
    return forms::textColumn(heading, characters, [&fxx, column = fxx.findColumn(name)](int row) {
        return column ? fxx.text(row, *column) : QString();
    });
}

forms::GridColumn lineNameColumn(dbf::Table& fxx) {
    forms::GridColumn column = storedColumn(fxx, "Наименование", stretch, "nstr");
    column.mask = textMaskOf(fxx, "nstr");
    column.typed = column.shown;
    column.store = [&fxx](int row, const QString& name) { fxx.setText(row, fxx.column("nstr"), name); };
    return column;
}

std::vector<forms::GridColumn> lineColumns(dbf::Table& fxx) {
    const auto shown = [&](const QString& heading, std::string_view name) {
        return storedColumn(fxx, heading, 5, name);
    };
    return {shown("Год", "god"),
            shown("Квар тал", "kv"),
            shown("Признак строки", "pstr"),
            shown("№пп", "npp"),
            shown("Код строки", "kstr"),
            lineNameColumn(fxx),
            shown("Код 1", "strr"),
            shown("Код 2", "strp"),
            shown("Код 3", "strb"),
            shown("Признак итога", "pri"),
            shown("Признак вычитаемого", "vych")};
}

struct Signature {
    QString name;
    bool isChanged = false;
};

/// The blanks before a stored name leave room in the prompt for a longer one.
Signature askSignature(const Workstation& workstation, int role, const QString& label, const QString& held) {
    const std::optional stored = signatory(workstation.read(), role);
    const forms::Mask fits = textMaskOf(workstation.read().open(FormSetRow::table), "naim");
    const QString offered = stored.value_or(held);
    const QString answer = f_filter(offered, fits, label);
    return answer == offered.trimmed() ? Signature{offered} : Signature{answer, true};
}

}  // namespace

void sprnaim(const Workstation& workstation, CodeList which) {
    const auto& list = codeLists.at(static_cast<int>(which) - 1);
    if (!workstation.isMinistry() && !workstation.read().has(list.id)) {
        return forms::inform("Этот справочник ведется только в министерстве");
    }
    CodeListEditor(workstation, list).run();
}

void sprstr(const Workstation& workstation) {
    dbf::Table fxx = orderedLines(workstation.read());
    forms::Dialog dialog("Справочник строк");
    auto* list = dialog.add(new forms::Grid(dialog.windowTitle(), lineColumns(fxx)));
    list->setRowCount(fxx.recordCount());
    list->setFocus();
    for (const char* caption : {"Добавить", "Удалить", "Печать"}) dialog.addButton(caption, {})->setEnabled(false);
    dialog.addButton("Сохранить", [&] {
        workstation.commit([&](PeriodChange& change) { saveLines(change, fxx); });
        dialog.finish();
    });
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.prefer(1280, 640);
    dialog.run();
}

void ypodp(Workstation& workstation) {
    ReportHeader& header = workstation.header;
    const Signature head = askSignature(workstation, FormSetRow::head, "Руководитель", header.r_fio1);
    const Signature accountant =
        askSignature(workstation, FormSetRow::chiefAccountant, "Главный бухгалтер", header.r_fio);
    const QString date = f_filter(workstation.current.ndatot, {}, "Дата");
    workstation.commit([&](PeriodChange& change) {
        if (head.isChanged) setSignatory(change, FormSetRow::head, head.name);
        if (accountant.isChanged) setSignatory(change, FormSetRow::chiefAccountant, accountant.name);
    });
    header.r_fio1 = head.name;
    header.r_fio = accountant.name;
    if (date != workstation.current.ndatot.trimmed()) workstation.current.ndatot = date;
    forms::inform("Подписи: " + head.name.trimmed() + ' ' + accountant.name.trimmed());
}

}  // namespace korvint
