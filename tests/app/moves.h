#pragma once

#include "support/user.h"

namespace korvint {

/// Stands between the page and the button in the name of a move.
constexpr auto afterPage = " | ";

/// One thing to do in a window. Its name tells it from the window's other moves.
struct Move {
    QString name;
    std::function<void()> make;
};

/// What can be done in the front window: each button on each page, after typing into whatever takes text; "Выбрать"
/// with different rows and marks; each of the `paths` in a prompt for one; and Escape. `turn` varies what is typed.
std::vector<Move> movesFor(User& user, const QStringList& paths, int turn);

}  // namespace korvint
