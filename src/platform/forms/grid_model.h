/*
 * Lets a Qt table view read and edit columns that are only sets of functions. The public settings
 * are plain fields that send no signal, so whoever changes one must also have the view repainted.
 */
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "platform/forms/grid_column.h"

namespace korvint::forms {

/// Shows a grid's columns to Qt. Only `Grid` uses it.
class GridModel : public QAbstractTableModel {
public:
    GridModel(std::vector<GridColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), columns(std::move(columns)) {}

    void setRowCount(int count);
    // `column` must be a valid index; it is not checked.
    bool isEditable(int column) const { return !readOnly && columns[column].store; }
    bool isEditable(int row, int column) const { return isEditable(column) && !isLocked(row); }
    /// Whether the row is read-only in a grid that is not.
    bool isLocked(int row) const { return !readOnly && isLockedRow && isLockedRow(row); }

    // Zero below a valid parent tells Qt that cells have no children, as in any flat table.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Constant, so the column numbers in Qt's indexes stay right for the model's whole life.
    const std::vector<GridColumn> columns;
    bool readOnly = false;
    Cell<bool> isBold;
    Cell<bool> isLockedRow;
    // Runs inside the guard of `setData`, so its failure is shown to the user too.
    std::function<void()> onChange;

private:
    QVariant fontOf(int row) const;
    /// Returns whether the value changed.
    bool store(int row, const GridColumn& column, const QVariant& value, int role);

    // The count last announced. It does not follow the caller's rows, so after a removal the
    // column functions could be asked for rows past the end until `setRowCount` is called.
    int rowCount_ = 0;
};

}  // namespace korvint::forms
