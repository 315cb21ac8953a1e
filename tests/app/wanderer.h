#pragma once

#include <optional>
#include <set>

#include "moves.h"

namespace korvint {

/// A user who tries every move of every window that a bar leads to. He remembers where each move took him, so that he
/// finds his way back to the moves that he has not tried yet, and in the end out to the main window.
class Wanderer {
public:
    /// `paths` are what he gives when he is asked for one. `inspect` is called at every window that he meets.
    Wanderer(User& user, QStringList paths, std::function<void()> inspect)
        : user_(user), paths_(std::move(paths)), inspect_(std::move(inspect)) {}

    /// Starts and ends at the main window. Ends the script when he cannot get out.
    void explores(const QString& pad, const QString& bar);

    /// Closes the messages that ask nothing, and the toolkit's own dialogs.
    void dismissesMessages();

private:
    /// A window, together with the windows beneath it and the move that is under way in each.
    using Place = QString;
    struct Exit {
        QString move;
        std::optional<Place> leadsTo;  ///< when it was taken last
        int taken = 0;
    };

    Place here() const;
    void learn(const Place& place, const std::vector<Move>& moves);
    void make(const Place& place, const Move& move);
    /// The first move of the shortest known way to an exit that is wanted.
    std::optional<QString> wayTo(const Place& from, const std::function<bool(const Exit&)>& isWanted) const;

    User& user_;
    QStringList paths_;
    std::function<void()> inspect_;
    std::map<Place, std::vector<Exit>> map_;
    std::map<const QWidget*, QString> underWay_;
    /// The moves that only stayed in their window: once is enough for them, whichever way leads to it.
    std::set<QString> stayed_;
    QStringList trail_;
};

}  // namespace korvint
