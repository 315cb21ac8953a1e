#pragma once

#include "directories/ui/table_fields.h"
#include "platform/forms/grid.h"
#include "shell/ui/leaving.h"

namespace korvint {

/// A list whose rows are typed into, marked deleted and added as copies, and which is stored as a whole.
template <class Row>
class RowListEditor : public forms::Dialog {
public:
    struct Item : Row {
        bool deleted = false;
    };

    /// `table` sets the limits of the cells.
    RowListEditor(const QString& title, dbf::Table table, const std::vector<Row>& rows)
        : Dialog(title), table_(std::move(table)) {
        for (const Row& row : rows) items_.push_back({row});
    }

    /// Makes the columns for `showList`.
    TableColumns<Item> columns() { return {table_, items_}; }

    /// Adds the list with "Добавить строку" and "Сохранить", which hands the rows to `save`.
    forms::Grid& showList(std::vector<forms::GridColumn> columns, std::function<void(std::vector<Row>)> save) {
        columns.insert(columns.begin(), forms::deletionField([this](int row) -> bool& { return items_[row].deleted; }));
        list_ = add(new forms::Grid(windowTitle(), std::move(columns)));
        list_->setRowCount(items_.size());
        list_->onChange = [this] { prsave_ = false; };
        list_->setFocus();
        save_ = std::move(save);
        addButton("Добавить строку", [this] { appendCopy(); });
        addButton("Сохранить", [this] { cmdsave(); });
        return *list_;
    }

    /// Adds "Выход" after the caller's buttons and runs the dialog.
    void edit() {
        addButton("Выход", [this] { exit1(*this, prsave_, [this] { cmdsave(); }); });
        run();
    }

    /// Null in an empty list.
    const Row* current() const { return list_->currentRow() < 0 ? nullptr : &items_[list_->currentRow()]; }

    /// As they stand, without those that are marked deleted.
    std::vector<Row> rows() const {
        std::vector<Row> kept;
        for (const Item& item : items_) {
            if (!item.deleted) kept.push_back(item);
        }
        return kept;
    }

private:
    void appendCopy() {
        items_.push_back({current() ? *current() : Row()});
        prsave_ = false;
        list_->setRowCount(items_.size());
        list_->setCurrentRow(list_->rowCount() - 1);
        list_->setFocus();
    }

    void cmdsave() {
        save_(rows());
        prsave_ = true;
    }

    const dbf::Table table_;
    std::vector<Item> items_;
    forms::Grid* list_ = nullptr;
    std::function<void(std::vector<Row>)> save_;
    bool prsave_ = true;
};

}  // namespace korvint
