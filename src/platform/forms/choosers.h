#pragma once

#include <optional>

#include "platform/forms/dialog.h"
#include "platform/forms/grid.h"

namespace korvint::forms {

/// A dialog around a read-only list of one column. The caller adds the buttons and sets `list().onActivate`.
class ListDialog : public Dialog {
public:
    explicit ListDialog(const QString& title, const QStringList& lines = {});

    void setLines(const QStringList& lines);
    Grid& list() { return *list_; }
    /// -1 when the list is empty.
    int currentRow() const { return list_->currentRow(); }

private:
    QStringList lines_;
    Grid* list_;
};

/// A list with a check box before its columns. `choose` adds "Выбрать" and "Выход" to the caller's buttons.
class MarkingDialog : public Dialog {
public:
    MarkingDialog(const QString& title, std::size_t rowCount, std::vector<GridColumn> columns);

    Grid& list() { return *list_; }
    /// Lets `change(std::vector<bool>&)` alter the marks, and shows them.
    void changeMarks(const std::function<void(std::vector<bool>&)>& change);

    /// Runs the dialog. The marked ones of `rows`, or nothing after "Выход".
    template <class Row>
    std::optional<std::vector<Row>> choose(const std::vector<Row>& rows) {
        if (!runUntilChosen()) return std::nullopt;
        std::vector<Row> chosen;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (marks_[row]) chosen.push_back(rows[row]);
        }
        return chosen;
    }

    /// The tooltips of "Выбрать" and "Выход".
    QString chooseTip = "Выбрать помеченные(выделенные) строки";
    QString leaveTip;

private:
    bool runUntilChosen();

    std::vector<bool> marks_;
    Grid* list_;
};

/// Shows the columns until the user closes the window.
void browse(const QString& title, std::vector<GridColumn> columns, std::size_t rowCount);
/// The same for rows of texts.
void browse(const QString& title, const QStringList& headings, const std::vector<QStringList>& rows);

}  // namespace korvint::forms
