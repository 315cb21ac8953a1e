/*
 * Drives the dialogs, grids and wait window through simulated key presses and checks both what is
 * shown and what reaches the caller's data. In most cases play() takes two callables: one runs a
 * modal dialog, the other acts as the user and must bring that dialog to its end. Sheet is the
 * shared fixture: its grid edits `cells` in place through references, so the vector must keep its
 * size while the dialog runs.
 */
#include <QApplication>
#include <QClipboard>
#include <QTableView>

#include "platform/forms/choosers.h"
#include "platform/forms/wait_window.h"
#include "support/user.h"

namespace korvint::forms {
namespace {

struct Sheet {
    void edit() {
        Dialog dialog("Суммы");
        auto* grid =
            dialog.add(new Grid("Суммы", {textColumn("Код", 4, [](int row) { return QString::number(row + 1); }),
                                          amountField(
                                              "А", [&](int row) -> auto& { return cells[row][0]; }),
                                          amountField(
                                              "Б", [&](int row) -> auto& { return cells[row][1]; })}));
        grid->setRowCount(cells.size());
        // Counts changes of value rather than entries, as the keyboard test shows by typing 8 over
        // an 8.
        grid->onChange = [&] { ++changes; };
        // The markup in the message is deliberate: a reader of the message must see the tags as
        // plain characters.
        dialog.addButton("Сбой", [] { throw Failure("Диск <b>полон</b>"); });
        dialog.addButton("Выход", [&] { dialog.finish(); });
        dialog.run();
    }

    std::vector<std::array<std::int64_t, 2>> cells = {{5, 6}, {7, 8}, {0, 0}};
    int changes = 0;
};

TEST(Grid, IsWorkedByKeyboard) {
    Sheet sheet;
    play([&] { sheet.edit(); },
         [&](User& user) {
             // The x is ignored, so the second cell becomes -20. Delete empties the 7 of row 2,
             // and Up leaves the cursor on the second amount of row 1.
             user.types("1234567\t-2x0\t").hits(Qt::Key_Delete).hits(Qt::Key_Right).types("8").hits(Qt::Key_Up);
             user.hits(Qt::Key_Space).types("\n").hits(Qt::Key_Down);
             EXPECT_THAT(user.rows(), ElementsAre("1|1 234 567|-20", "2||8", "3||"));
             // Four entries but three changes: 5 to 1234567, 6 to -20 and 7 to 0; the last one, 8
             // over 8, does not count.
             EXPECT_EQ(sheet.changes, 3);
             // Arrow keys store the text being typed, while Escape drops it: the 1 is lost and row
             // 2 keeps its 8.
             user.types("9").hits(Qt::Key_Up).types("4").hits(Qt::Key_Right).types("1").hits(Qt::Key_Escape);
             // The 3 is still being edited when the button is pressed, and must be stored before
             // the dialog ends.
             user.hits(Qt::Key_Down).types("3").presses("Выход");
         });
    EXPECT_THAT(sheet.cells, ElementsAre(ElementsAre(1234567, -20), ElementsAre(4, 8), ElementsAre(9, 3)));
}

TEST(Grid, HomeAndEndGoToTheEndsOfAList) {
    ListDialog dialog("Периоды", {"2007 год", "2010 год", "2026 январь-сентябрь"});
    dialog.addButton("Выбрать", [&] { dialog.finish(); });
    play([&] { dialog.run(); },
         [](User& user) {
             EXPECT_EQ(user.hits(Qt::Key_End).currentRow(), "2026 январь-сентябрь");
             EXPECT_EQ(user.hits(Qt::Key_Home).currentRow(), "2007 год");
             user.presses("Выбрать");
         });
}

TEST(Grid, TakesOnlyTwelvePositionsTypedOrPasted) {
    Sheet sheet;
    play([&] { sheet.edit(); },
         [](User& user) {
             // The minus sign takes one of the twelve positions, so eleven digits of the second
             // number remain.
             user.types("1234567890123\n-123456789012\n");
             // Typing drops the surplus digit, but a paste that is too long is refused whole and
             // the 7 stays. Ordinary and no-break spaces and the line end are dropped from a
             // paste.
             for (const char* pasted : {"1234567890123", "1 000\u00a0000\n"}) {
                 user.does([=] { QApplication::clipboard()->setText(pasted); });
                 user.hits(Qt::Key_V, Qt::ControlModifier).types("\n");
             }
             EXPECT_THAT(user.rows(), ElementsAre("1|123 456 789 012|-12 345 678 901", "2|7|1 000 000", "3||"));
             user.presses("Выход");
         });
}

TEST(Grid, StrikesOutTheRowsMarkedDeleted) {
    bool deleted[2] = {};
    play(
        [&] {
            Dialog dialog("Строки");
            auto* grid =
                dialog.add(new Grid("Строки", {deletionField([&](int row) -> bool& { return deleted[row]; }),
                                               textColumn("Код", 4, [](int row) { return QString::number(row); })}));
            grid->setRowCount(2);
            dialog.addButton("Выход", [&] { dialog.finish(); });
            dialog.run();
        },
        [](User& user) {
            user.hits(Qt::Key_Space);
            EXPECT_THAT(user.rows(), ElementsAre("+|0", "-|1"));
            const QAbstractItemModel& rows = *user.grid().model();
            // Column 1 is the code, not the mark: the strike-out covers the row's other cells too.
            EXPECT_TRUE(rows.index(0, 1).data(Qt::FontRole).value<QFont>().strikeOut());
            EXPECT_FALSE(rows.index(1, 1).data(Qt::FontRole).value<QFont>().strikeOut());
            user.presses("Выход");
        });
    EXPECT_TRUE(deleted[0]);
}

TEST(Dialog, SurvivesEscapeClosingAndAFailedAction) {
    Sheet sheet;
    play([&] { sheet.edit(); },
         [](User& user) {
             // Neither Escape nor closing the window may end the dialog, or the typing below would
             // have no grid to go to.
             user.hits(Qt::Key_Escape).does([&] { user.window().close(); });
             user.types("42").presses("Сбой").reads("Диск <b>полон</b>").sees("Суммы");
             EXPECT_EQ(user.rows()[0], "1|42|6");
             user.types("\t\t\n");
         });
}

TEST(WaitWindow, IsPaintedBeforeTheWorkStarts) {
    struct Watcher : QObject {
        bool eventFilter(QObject* target, QEvent* event) override {
            // The flag only ever goes up, so later events cannot clear it; returning false lets
            // each event go on to its target.
            painted |= event->type() == QEvent::Paint && qobject_cast<QLabel*>(target);
            return false;
        }
        bool painted = false;
    } watcher;
    // A filter on the application object sees the events of the label, which does not exist yet.
    // No event loop runs between the constructor and the check, so the constructor itself has to
    // paint.
    qApp->installEventFilter(&watcher);
    const WaitWindow wait("Идет передача данных");
    EXPECT_TRUE(watcher.painted);
}

}  // namespace
}  // namespace korvint::forms
