/*
 * Shows and edits a table described by GridColumn entries that the model holds. The delegate makes
 * the cell editors, tints the current row, and turns keys that leave an editor into a commit
 * followed by a move of the grid. Moves and commits start from the current cell, so an edit must
 * be stored before that cell changes. The caller's functions run guarded.
 */
#include "platform/forms/grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

#include "platform/forms/fields.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/guard.h"

namespace korvint::forms {
namespace {

// Pixels that a column has beyond its text. Column widths, wrapped headings and the fitting of
// numbers all count with it, so they change together.
constexpr int cellPadding = 12;
constexpr int rowTintOpacity = 48;
constexpr int narrowestStretch = 24;  // characters

/// A header row as high as its wrapped headings need.
class WrappingHeader : public QHeaderView {
public:
    explicit WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
        setHighlightSections(false);
    }

protected:
    QSize sectionSizeFromContents(int section) const override {
        // A section 92 wide leaves 82 for the heading. The width is returned as it is, so wrapping
        // changes only the height.
        const QRect room(0, 0, sectionSize(section) - cellPadding + 2, 0);
        const QString heading = model()->headerData(section, Qt::Horizontal).toString();
        return {sectionSize(section), fontMetrics().boundingRect(room, Qt::TextWordWrap, heading).height() + 8};
    }
};

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Whether the arrow would move the text cursor out of the field.
bool leavesField(const QKeyEvent& event, const QLineEdit& field) {
    // With a selection the arrow only drops it, and with Shift it extends it, so both stay with
    // the editor. In "125" with the cursor after the 5, Right leaves the field and Left does not.
    if (field.hasSelectedText() || (event.modifiers() & Qt::ShiftModifier)) return false;
    if (event.key() == Qt::Key_Left) return field.cursorPosition() == 0;
    return event.key() == Qt::Key_Right && field.cursorPosition() == field.text().size();
}

/// A number never wraps, and gives up its bold face before it gives up a digit.
void keepOnOneLine(QStyleOptionViewItem& cell, int width) {
    cell.features.setFlag(QStyleOptionViewItem::WrapText, false);
    // In a column 100 wide, a bold number of 90 needs 102 with the padding and so turns plain.
    if (cell.fontMetrics.horizontalAdvance(cell.text) + cellPadding > width) cell.font.setBold(false);
}

/// The tint of the current row leads the eye from a name to its amounts.
void tint(QStyleOptionViewItem& cell) {
    QColor color = cell.palette.color(QPalette::Active, QPalette::Highlight);
    color.setAlpha(rowTintOpacity);
    cell.backgroundBrush = color;
}

}  // namespace

class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const GridColumn& column = grid_.model_->columns[index.column()];
        // The field gets no actions of its own, because eventFilter sees its keys first.
        auto* field = new TextField({}, column.mask);
        field->setParent(parent);
        field->setFrame(false);
        field->setAlignment(column.alignment | Qt::AlignVCenter);
        return field;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Measuring is dear, and a number never makes its row higher.
        if (grid_.model_->columns[index.column()].alignment & Qt::AlignRight) return {0, 0};
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 6);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base call has filled in the text, font and alignment by now; before it there would
        // be nothing to adjust.
        if (option->displayAlignment & Qt::AlignRight) keepOnOneLine(*option, grid_.columnWidth(index.column()));
        if (index.row() == grid_.currentRow()) tint(*option);
    }

    bool eventFilter(QObject* editor, QEvent* event) override {
        const auto* field = qobject_cast<QLineEdit*>(editor);
        auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Left to the base class, Enter and Tab would end the edit by Qt's own rules. Other keys,
        // Escape among them, do go there.
        if (!field || !key || !(isEnter(*key) || key->key() == Qt::Key_Tab || leavesField(*key, *field))) {
            return QStyledItemDelegate::eventFilter(editor, event);
        }
        // The edit is stored first, since commitEdit finds the editor by the current cell and the
        // next step moves away from it.
        grid_.commitEdit();
        key->key() == Qt::Key_Tab ? grid_.moveOn() : grid_.keyPressEvent(key);
        key->accept();
        return true;
    }

private:
    Grid& grid_;
};

Grid::Grid(const QString& name, std::vector<GridColumn> columns) : model_(new GridModel(std::move(columns), this)) {
    setAccessibleName(name);
    setHorizontalHeader(new WrappingHeader(this));
    setModel(model_);
    setItemDelegate(new Delegate(*this));
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setSelectionMode(SingleSelection);
    // Tab outside an editor leaves the grid for the next field; inside one, the delegate turns it
    // into moveOn.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    const bool hasHeadings = std::ranges::any_of(model_->columns, [](const auto& c) { return !c.heading.isEmpty(); });
    horizontalHeader()->setVisible(hasHeadings);
    setShowGrid(hasHeadings);
    sizeColumns();
    // This comes after sizeColumns, which hides columns, because the choice between cells and
    // whole rows passes over hidden ones.
    setReadOnly(false);

    // The member is read at each call, so the caller may set onChange after construction.
    model_->onChange = [this] { guarded(onChange); };
    connect(this, &QTableView::doubleClicked, [this] { guarded(onActivate); });
}

void Grid::sizeColumns() {
    const QFontMetrics metrics = fontMetrics();
    int fixedWidth = 0;
    for (int i = 0; const GridColumn& column : model_->columns) {
        const bool stretches = column.characters == GridColumn::stretch;
        int width = metrics.horizontalAdvance(QString(stretches ? narrowestStretch : column.characters, '0'));
        // Headings wrap between words, so a column must hold the longest one. With zeros 8 wide, 5
        // characters need 40, but a heading word of 55 raises that to 55, and the padding makes
        // the column 67.
        for (const QString& word : column.heading.split(' ')) width = std::max(width, metrics.horizontalAdvance(word));
        setColumnWidth(i, width + cellPadding);
        setColumnHidden(i, column.isHidden);
        if (stretches) horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
        if (!column.isHidden) fixedWidth += width + cellPadding;
        ++i;
    }
    // A stretching column counts here with its narrowest width, so the grid cannot be squeezed
    // until that column is unreadable. Hidden columns do not count.
    if (horizontalHeader()->stretchSectionCount() > 0) setMinimumWidth(std::min(fixedWidth + 24, 1000));
}

// The current cell is noted before the model changes and set again after it. If row 9 was current
// and 5 rows remain, row 4 becomes current; with no cell before, it is row 0 and the first
// editable column.
void Grid::setRowCount(std::size_t count) {
    const int row = currentRow();
    const int column = currentIndex().column();
    model_->setRowCount(static_cast<int>(count));
    setCurrentCell(row, column >= 0 ? column : firstEditableColumn(0));
}

int Grid::rowCount() const {
    return model_->rowCount();
}

void Grid::refresh() {
    // An empty grid has no last cell to end the range with.
    if (rowCount() == 0) return;
    Q_EMIT model_->dataChanged(model_->index(0, 0), model_->index(rowCount() - 1, model_->columnCount() - 1));
}

void Grid::setCurrentRow(int row) {
    setCurrentCell(row, currentIndex().column());
}

void Grid::setCurrentCell(int row, int column) {
    // The check for rows also keeps the clamp valid, as its upper bound would be -1 in an empty
    // grid. A missing column, -1, becomes the first.
    if (rowCount() > 0) setCurrentIndex(model_->index(std::clamp(row, 0, rowCount() - 1), std::max(column, 0)));
}

void Grid::setReadOnly(bool readOnly) {
    model_->readOnly = readOnly;
    // A grid with nothing to edit selects whole rows, which also changes what Home and End do in
    // moveCursor.
    setSelectionBehavior(firstEditableColumn(0) >= 0 ? SelectItems : SelectRows);
}

void Grid::setBoldRows(Cell<bool> isBold) {
    model_->isBold = std::move(isBold);
}

void Grid::setLockedRows(Cell<bool> isLocked) {
    model_->isLockedRow = std::move(isLocked);
}

void Grid::wrapRows() {
    setWordWrap(true);
    setVerticalScrollMode(ScrollPerPixel);
    // One layout pass may resize many sections, and each queues a call. The first call fits the
    // rows and sets rowsFit_, and the rest find it set and do nothing.
    const auto fitLater = [this] {
        rowsFit_ = false;
        QMetaObject::invokeMethod(this, &Grid::fitRows, Qt::QueuedConnection);
    };
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, fitLater);
    connect(model_, &GridModel::modelReset, this, fitLater);
    fitLater();
    connect(model_, &GridModel::dataChanged, [this](const QModelIndex& cell) { resizeRowToContents(cell.row()); });
}

/// Once for any number of changes, and not before the grid is shown.
void Grid::fitRows() {
    // The test for visibility must come first: a hidden grid then leaves rowsFit_ false, and
    // showEvent does the fitting.
    if (isVisible() && !std::exchange(rowsFit_, true)) resizeRowsToContents();
}

// Stores and closes the editor of the current cell, if one is open. Committing comes first, since
// closing alone would lose the text, and NoHint keeps the current cell where it is.
void Grid::commitEdit() {
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int Grid::firstEditableColumn(int from) const {
    for (int column = from; column < model_->columnCount(); ++column) {
        if (model_->isEditable(column) && !isColumnHidden(column)) return column;
    }
    return -1;
}

// Goes to the next editable cell of the row, or else to the first one of the next row that is not
// locked. With columns 1 and 3 editable, it goes from 1 to 3 and then to 1 below. A locked current
// row is left at once, and with no free row below the cell stays.
void Grid::moveOn() {
    const int next = firstEditableColumn(currentIndex().column() + 1);
    if (next >= 0 && !model_->isLocked(currentRow())) return setCurrentCell(currentRow(), next);
    int below = currentRow() + 1;
    while (below < rowCount() && model_->isLocked(below)) ++below;
    if (below < rowCount()) setCurrentCell(below, firstEditableColumn(0));
}

bool Grid::toggleMark() {
    const auto column = std::ranges::find_if(model_->columns, [](const GridColumn& c) { return bool(c.mark); });
    // In an editable cell, Space belongs to the text, so the mark is left alone.
    if (column == model_->columns.end() || model_->isEditable(currentIndex().column())) return false;
    // The mark column is found by its function, so the key works from other columns of the row
    // too.
    const QModelIndex cell = model_->index(currentRow(), static_cast<int>(column - model_->columns.begin()));
    return model_->setData(cell, column->marked(currentRow()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

/// A stray blank must not wipe out a number.
bool Grid::takesSpace() {
    // The current cell must be valid here; keyPressEvent checks that first.
    return toggleMark() || model_->columns[currentIndex().column()].alignment == Qt::AlignRight;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool hasCell = currentIndex().isValid();
    // Enter activates where the caller has set onActivate, and only otherwise moves on.
    if (isEnter(*event) && onActivate) {
        guarded(onActivate);
    } else if (isEnter(*event)) {
        if (hasCell) moveOn();
    } else if (hasCell && event->key() == Qt::Key_Delete) {
        // Delete empties the cell through the model without opening an editor.
        model_->setData(currentIndex(), QString(), Qt::EditRole);
    } else if (event->matches(QKeySequence::Paste) && edit(currentIndex(), AllEditTriggers, nullptr)) {
        // Opening the editor does not paste, so the same key is sent on to it, and its mask judges
        // the pasted text. A cell that cannot be edited falls through to the branches below.
        QCoreApplication::sendEvent(indexWidget(currentIndex()), event);
    } else if (!(hasCell && event->key() == Qt::Key_Space && takesSpace())) {
        QTableView::keyPressEvent(event);
    }
}

/// A list of whole rows has no cells to go to along a row: Home and End go to its first and last row.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (selectionBehavior() == SelectRows && (action == MoveHome || action == MoveEnd)) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The tint spans the row, while Qt may repaint only the cells whose selection changed.
    if (current.row() != previous.row()) viewport()->update();
    if (current.isValid()) guarded(onMove);
}

void Grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    fitRows();
    // Fitting changes the row heights, so scrolling before it could leave the current cell out of
    // sight.
    scrollTo(currentIndex());
}

}  // namespace korvint::forms
