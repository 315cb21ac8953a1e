/*
 * Answers Qt's questions about a cell by calling the column's functions anew each time, so no
 * value is kept here that could grow stale. Edits and ticks come in through `setData`, which
 * refuses read-only grids and locked rows, stores under `guarded`, and then has the row repainted
 * before `onChange` runs.
 */
#include "platform/forms/grid_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "platform/forms/fields.h"
#include "platform/forms/guard.h"

namespace korvint::forms {
namespace {

// In characters: a text of 19 gets no tooltip, one of 20 does.
constexpr int shortestTooltip = 20;

QVariant dimmed() {
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
}

}  // namespace

// A reset makes the view drop its current cell and selection, so whoever calls this has to put the
// cursor back.
void GridModel::setRowCount(int count) {
    beginResetModel();
    rowCount_ = count;
    endResetModel();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return columns[section].heading;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // An invalid index has row and column -1 and must not reach `columns` below.
    if (!index.isValid()) return flags;
    flags.setFlag(Qt::ItemIsEditable, isEditable(index.row(), index.column()));
    // Asks for `mark`, not `marked`: a column with `marked` alone shows its boxes, but they cannot
    // be ticked.
    flags.setFlag(Qt::ItemIsUserCheckable, !readOnly && !isLocked(index.row()) && columns[index.column()].mark);
    return flags;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridColumn& column = columns[index.column()];
    const int row = index.row();
    // A lambda, so that questions about font, colour or check state do not fetch the text.
    const auto shown = [&] { return column.shown ? column.shown(row) : QString(); };
    switch (role) {
        case Qt::DisplayRole: return shown();
        case Qt::EditRole: return column.typed ? column.typed(row) : shown();
        case Qt::ToolTipRole: return shown().size() >= shortestTooltip ? plainTooltip(shown()) : QVariant();
        case Qt::TextAlignmentRole: return int(column.alignment | Qt::AlignVCenter);
        case Qt::FontRole: return fontOf(row);
        case Qt::ForegroundRole: return isLocked(row) ? dimmed() : QVariant();
        case Qt::CheckStateRole:
            // An empty variant means no check box at all, whereas `Unchecked` draws an empty one.
            return column.marked ? int(column.marked(row) ? Qt::Checked : Qt::Unchecked) : QVariant();
        default: return {};
    }
}

// The font belongs to the whole row: every cell is struck out when the deletion column is marked.
// One deletion column per grid is assumed, as a later one would override an earlier one.
QVariant GridModel::fontOf(int row) const {
    QFont font;
    font.setBold(isBold && isBold(row));
    for (const GridColumn& column : columns) {
        if (column.marksDeletion) font.setStrikeOut(column.marked(row));
    }
    return font;
}

// True means that nothing failed, not that something changed. If `onChange` throws, the result is
// false although the new value has been stored.
bool GridModel::setData(const QModelIndex& cell, const QVariant& value, int role) {
    if (!cell.isValid() || readOnly || isLocked(cell.row())) return false;
    return guarded([&] {
        if (!store(cell.row(), columns[cell.column()], value, role)) return;
        // The whole row, because a mark strikes out its other cells and their texts may depend on
        // the edited value.
        Q_EMIT dataChanged(index(cell.row(), 0), index(cell.row(), columnCount() - 1));
        if (onChange) onChange();
    });
}

bool GridModel::store(int row, const GridColumn& column, const QVariant& value, int role) {
    if (role == Qt::CheckStateRole && column.mark) {
        column.mark(row, value.toInt() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole || !column.store) return false;
    const QString before = column.typed(row);
    // Confirming an untouched cell does not write to the caller's rows.
    if (value.toString() != before) column.store(row, value.toString());
    // Compares what the column gives back, not what was typed: "007" typed over 7 in a number
    // field reads "7" again and counts as no change.
    return column.typed(row) != before;
}

}  // namespace korvint::forms
