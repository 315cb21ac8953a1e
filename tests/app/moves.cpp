/*
 * Works out what a user could do in the window now open and returns it as named moves to run
 * later. `movesFor` looks at the fields, grids, pages and buttons that are shown and enabled. The
 * moves hold a reference to `user` and some hold pointers to widgets, so they must run while these
 * still exist. `turn` varies the values that the button moves type.
 */
#include "moves.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace korvint {
namespace {

constexpr auto chooseButton = "Выбрать";
/// Of a longer list only so many rows are chosen.
constexpr int rowsToChoose = 7;

template <class Widget>
QList<Widget*> shownIn(const User& user) {
    QList<Widget*> widgets = user.window().findChildren<Widget*>();
    widgets.removeIf([](const Widget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
    return widgets;
}

void fillFields(User& user, int turn) {
    const QString number = QString::number(10'000 + turn);
    user.does([number, fields = shownIn<QLineEdit>(user)] {
        for (QLineEdit* field : fields) {
            // `insert` obeys the field's length limit and validator, so shorter endings are tried
            // until one is taken whole. On turn 3 a field limited to three characters cannot hold
            // "10003" or "0003" and ends with "003". A read-only field is left at once.
            for (qsizetype length = number.size(); length > 0 && !field->isReadOnly(); --length) {
                field->selectAll();
                field->insert(number.last(length));
                if (field->text() == number.last(length)) break;
            }
        }
    });
}

/// Leaves the cell open for the button to take.
void typeIntoGrid(User& user, int turn) {
    for (QTableView* grid : shownIn<QTableView>(user)) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            // Without a current cell the row is -1 and becomes 0. In an empty grid the index is
            // invalid and has no flags, so the column is skipped.
            const QModelIndex cell = grid->model()->index(std::max(0, grid->currentIndex().row()), column);
            if (!cell.flags().testFlag(Qt::ItemIsEditable)) continue;
            user.does([=] {
                grid->setFocus();
                grid->setCurrentIndex(cell);
            });
            user.types(turn % 2 == 0 ? "1" : "2");
            return;
        }
    }
}

void markFirst(User& user, int count) {
    user.does([count, model = user.grid().model()] {
        for (int row = 0; row < model->rowCount(); ++row) {
            // Rows from `count` on are unmarked explicitly, so marks from an earlier move do not
            // add up.
            model->setData(model->index(row, 0), row < count ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
    });
}

void addChoices(std::vector<Move>& moves, User& user) {
    QTableView& list = user.grid();
    const int rows = list.model()->rowCount();
    const auto add = [&](const QString& name, const std::function<void()>& prepare) {
        moves.push_back({name, [&user, prepare] {
                             prepare();
                             user.presses(chooseButton);
                         }});
    };
    if (list.model()->index(0, 0).data(Qt::CheckStateRole).isValid()) {
        for (const int count : {1, rows, 0})
            add(QString("%1 marked").arg(count), [&, count] { markFirst(user, count); });
        return;
    }
    // An empty list still gets one move, which presses the button with no row to select; 20 rows
    // give 7 moves.
    for (int row = 0; row < std::clamp(rows, 1, rowsToChoose); ++row) {
        add(QString("row %1").arg(row),
            [&, row] { user.does([&] { list.setCurrentIndex(list.model()->index(row, 0)); }); });
    }
}

void addButtons(std::vector<Move>& moves, User& user, const QString& page, int turn) {
    for (QPushButton* button : shownIn<QPushButton>(user)) {
        if (button->text() == chooseButton && !shownIn<QTableView>(user).isEmpty()) {
            addChoices(moves, user);
            continue;
        }
        // Names must differ for moves to be told apart: a second button with the same text on the
        // same page gets an apostrophe.
        QString name = page + afterPage + button->text();
        while (std::ranges::count(moves, name, &Move::name) > 0) name += '\'';
        // The page is opened and the fields and grid are filled only when the move runs. By then
        // this function has returned, so `page`, `turn` and `button` are captured by copy.
        moves.push_back({name, [=, &user] {
                             if (!page.isEmpty()) user.opensPage(page);
                             fillFields(user, turn);
                             typeIntoGrid(user, turn);
                             user.does([=] { button->click(); });
                         }});
    }
}

QStringList pagesOf(const User& user) {
    QStringList captions;
    for (const QTabWidget* pages : shownIn<QTabWidget>(user)) {
        for (int page = 0; page < pages->count(); ++page) captions << pages->tabText(page);
    }
    // One empty name stands for a window without tabs, so that `movesFor` still goes through its
    // buttons once.
    return captions.isEmpty() ? QStringList{""} : captions;
}

}  // namespace

std::vector<Move> movesFor(User& user, const QStringList& paths, int turn) {
    std::vector<Move> moves;
    const QList fields = shownIn<QLineEdit>(user);
    if (fields.size() == 1 && fields[0]->accessibleName() == "Путь") {
        for (const QString& path : paths)
            moves.push_back({path, [&user, path] { user.fills("Путь", path).types("\n"); }});
    } else if (user.buttons().isEmpty()) {
        moves.push_back({"text", [&] { user.types("1\n"); }});
    }
    if (!shownIn<QTableView>(user).isEmpty() && user.grid().model()->rowCount() == 0) {
        moves.push_back({"Enter", [&] { user.does([&] { user.grid().setFocus(); }).types(" \n"); }});
    }
    for (const QString& page : pagesOf(user)) addButtons(moves, user, page, turn);
    if (!qobject_cast<QMessageBox*>(&user.window())) moves.push_back({"Escape", [&] { user.hits(Qt::Key_Escape); }});
    return moves;
}

}  // namespace korvint
