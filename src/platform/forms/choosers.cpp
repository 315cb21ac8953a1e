/*
 * Builds ready-made dialogs around a Grid: a plain list, a list with check marks, and a window for
 * browsing. The cells hold no texts or marks of their own but fetch them by row number through
 * functions, so what those functions read must match the grid's row count and live as long as the
 * dialog.
 */
#include "platform/forms/choosers.h"

#include <QHeaderView>

#include <algorithm>

namespace korvint::forms {

ListDialog::ListDialog(const QString& title, const QStringList& lines)
    : Dialog(title),
      list_(add(new Grid(title, {textColumn({}, GridColumn::stretch, [this](int row) { return lines_[row]; })}))) {
    setLines(lines);
    list_->setFocus();
    prefer(760, 560);
}

// The cells read lines_, so the new lines must be in place before the grid learns its new row
// count.
void ListDialog::setLines(const QStringList& lines) {
    lines_ = lines;
    list_->setRowCount(lines_.size());
}

MarkingDialog::MarkingDialog(const QString& title, std::size_t rowCount, std::vector<GridColumn> columns)
    : Dialog(title), marks_(rowCount) {
    // The mark column takes index 0 and moves the caller's columns up by one. Marks go by row
    // number, so `choose` needs its rows in the order of the grid, and no more than rowCount of
    // them.
    columns.insert(columns.begin(), markField(
                                        {}, [this](int row) { return bool(marks_[row]); },
                                        [this](int row, bool marked) { marks_[row] = marked; }));
    list_ = add(new Grid(title, std::move(columns)));
    list_->setRowCount(rowCount);
    list_->setFocus();
    prefer(900, 600);
}

// The change must keep the size of the vector, since the cells look their marks up by row.
void MarkingDialog::changeMarks(const std::function<void(std::vector<bool>&)>& change) {
    change(marks_);
    list_->refresh();
}

bool MarkingDialog::runUntilChosen() {
    QPushButton* accept = addButton(
        "Выбрать", [this] { finish(); }, chooseTip);
    QPushButton* leave = addButton(
        "Выход", [this] { done(Rejected); }, leaveTip);
    setTabOrder(list_, accept);
    setTabOrder(accept, leave);
    run();
    return result() == Accepted;
}

void browse(const QString& title, std::vector<GridColumn> columns, std::size_t rowCount) {
    Dialog dialog(title, Dialog::CloseBox::Shown);
    Grid* grid = dialog.add(new Grid(title, std::move(columns)));
    grid->setRowCount(rowCount);
    dialog.addButton("Выход", [&] { dialog.finish(); });

    QHeaderView& header = *grid->horizontalHeader();
    const bool stretches = header.stretchSectionCount() > 0;
    // Without a stretching column, sections 1000 wide in all ask for 1048 and sections 700 wide
    // for 900; the last section then fills what is left over.
    dialog.prefer(std::max(900, stretches ? grid->minimumWidth() + 340 : header.length() + 48), 520);
    header.setStretchLastSection(!stretches);
    dialog.run();
}

void browse(const QString& title, const QStringList& headings, const std::vector<QStringList>& rows) {
    std::vector<GridColumn> columns;
    for (int i = 0; i < headings.size(); ++i) {
        qsizetype longest = 2;
        for (const QStringList& row : rows) longest = std::max(longest, row.value(i).size());
        // A longest text of 12 characters gives a width of 13, one of 60 is cut to 40, and a
        // column of empty texts gets 3.
        const int characters = static_cast<int>(std::min<qsizetype>(longest + 1, 40));
        columns.push_back(textColumn(headings[i], characters, [&rows, i](int row) { return rows[row].value(i); }));
    }
    // The widest column, or the first of several equally wide, takes the spare room.
    std::ranges::max_element(columns, {}, &GridColumn::characters)->characters = GridColumn::stretch;
    browse(title, std::move(columns), rows.size());
}

}  // namespace korvint::forms
