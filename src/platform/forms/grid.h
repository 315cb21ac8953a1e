#pragma once

#include <QTableView>

#include <vector>

#include "platform/forms/grid_column.h"

namespace korvint::forms {

class GridModel;

/// The one list and table. Typing or pasting replaces the cell, Enter confirms and moves on to the next cell that can
/// be typed into, the arrows move, Delete clears, and Space ticks the row's check box. Tab does as Enter in a cell that
/// is being edited, and otherwise leaves the grid.
/// The rows behind its columns must live as long as it is shown. Its actions run guarded.
class Grid : public QTableView {
public:
    /// The name is what a screen reader says. Without any heading there is no header row.
    Grid(const QString& name, std::vector<GridColumn> columns);

    /// Call it whenever rows were added or removed; the cursor stays where it was, as far as it can.
    void setRowCount(std::size_t count);
    int rowCount() const;
    /// Shows values that were changed from outside.
    void refresh();

    /// -1 in an empty grid.
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    void setCurrentCell(int row, int column);

    void setReadOnly(bool readOnly);
    void setBoldRows(Cell<bool> isBold);
    /// Rows that can be neither typed into nor marked, shown dimmed; Enter passes over them.
    void setLockedRows(Cell<bool> isLocked);
    /// Long texts wrap into higher rows. For hundreds of rows, not thousands.
    void wrapRows();

    /// Takes the cell being edited.
    void commitEdit();

    std::function<void()> onActivate;  ///< Enter or a double click
    std::function<void()> onChange;    ///< the user changed a value or a mark
    std::function<void()> onMove;      ///< the cursor moved

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;

private:
    class Delegate;

    void sizeColumns();
    void fitRows();
    int firstEditableColumn(int from) const;
    void moveOn();
    bool toggleMark();
    bool takesSpace();

    GridModel* model_;
    bool rowsFit_ = true;  ///< the heights of wrapped rows suit the columns as they are now
};

}  // namespace korvint::forms
