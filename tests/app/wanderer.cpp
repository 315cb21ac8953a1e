/*
 * Explores the windows behind one menu entry, making moves until no untried one can be reached.
 * Each turn names the place in front, merges its moves into the map, searches the map for the
 * first step towards an untried exit, makes that move and records where it led. With nothing new
 * in reach he heads for the menu, where the walk ends. The map and the moves known to change
 * nothing are kept from one call to the next.
 */
#include "wanderer.h"

#include <QMessageBox>
#include <QPointer>

#include <deque>

#include "platform/forms/dialog.h"

namespace korvint {
namespace {

/// A move whose outcome keeps changing would lead him round in circles.
constexpr int mostRepeats = 60;
constexpr int mostTurns = 3000;

// Windows that agree in the title and in the first three letters of their buttons count as one.
QString nameOf(const QWidget& window) {
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    if (box) return box->text().left(25);
    QStringList parts = {window.windowTitle()};
    for (const QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        parts << button->text().left(3);
    }
    return parts.join(' ');
}

}  // namespace

void Wanderer::explores(const QString& pad, const QString& bar) {
    const Place menu = here();
    const auto isNew = [](const Exit& exit) { return !exit.leadsTo; };
    const auto leadsOut = [&](const Exit& exit) { return exit.leadsTo == menu; };
    // Prompts in a row may look alike, so that the way out seems to lead back.
    const auto deservesRetry = [](const Exit& exit) { return exit.taken < mostRepeats; };
    const std::vector<Move> menuMoves = {{bar, [&] { user_.chooses(pad, bar); }}};

    for (int turn = 0; turn < mostTurns; ++turn) {
        const Place place = here();
        const std::vector moves = place == menu ? menuMoves : movesFor(user_, paths_, turn);
        learn(place, moves);
        std::optional next = wayTo(place, isNew);
        if (!next && place == menu) return;
        if (!next) next = wayTo(place, leadsOut);
        if (!next) next = wayTo(place, deservesRetry);
        if (!next) break;
        make(place, *std::ranges::find(moves, *next, &Move::name));
    }
    const QStringList lastMoves = trail_.last(std::min<qsizetype>(trail_.size(), 15));
    throw std::runtime_error(("No way out of " + here() + " after\n" + lastMoves.join('\n')).toStdString());
}

// Stops at a box that offers a choice or at a forms::Dialog; other dialogs are read away or
// rejected, and the next window is looked at.
void Wanderer::dismissesMessages() {
    while (auto* dialog = qobject_cast<QDialog*>(&user_.window())) {
        inspect_();
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box ? box->buttons().size() > 1 : dynamic_cast<forms::Dialog*>(dialog) != nullptr) return;
        box ? user_.reads({}) : user_.does([=] { dialog->reject(); });
    }
}

// Names the whole stack of windows with the move that opened each, so a dialog reached by two
// buttons is two places.
Wanderer::Place Wanderer::here() const {
    Place place = nameOf(user_.window());
    for (const QWidget* below = user_.window().parentWidget(); below; below = below->parentWidget()) {
        const auto move = underWay_.find(below);
        place.prepend(nameOf(*below) + " > " + (move == underWay_.end() ? QString() : move->second) + " > ");
    }
    return place;
}

void Wanderer::learn(const Place& place, const std::vector<Move>& moves) {
    const std::vector known = std::exchange(map_[place], {});
    const QString window = nameOf(user_.window());
    for (const Move& move : moves) {
        const auto exit = std::ranges::find(known, move.name, &Exit::move);
        if (exit != known.end()) {
            map_[place].push_back(*exit);
        } else {
            // A move that once left this window in front is taken to do so wherever the window
            // appears, and does not count as new there.
            map_[place].push_back({move.name, stayed_.contains(window + move.name) ? place : std::optional<Place>()});
        }
    }
}

void Wanderer::make(const Place& place, const Move& move) {
    // The move may destroy the window; the pointer then turns null instead of dangling.
    const QPointer window = &user_.window();
    const QString name = nameOf(*window);
    underWay_[window] = move.name.section(afterPage, -1);  // a button opens the same window from every page
    trail_ << name + " > " + move.name;
    move.make();
    dismissesMessages();

    if (window == &user_.window()) stayed_.insert(name + move.name);
    Exit& exit = *std::ranges::find(map_[place], move.name, &Exit::move);
    exit.leadsTo = here();
    ++exit.taken;
}

// Searches breadth first and returns the first step of the shortest way, not the last: if x leads
// to B and y is untried in B, the answer is x. A destination is learned at the start of the next
// turn, before any search, so at() finds it.
std::optional<QString> Wanderer::wayTo(const Place& from, const std::function<bool(const Exit&)>& isWanted) const {
    std::set<Place> seen = {from};
    for (std::deque<std::pair<Place, QString>> ways = {{from, {}}}; !ways.empty(); ways.pop_front()) {
        const auto [place, firstMove] = ways.front();
        for (const Exit& exit : map_.at(place)) {
            const QString start = place == from ? exit.move : firstMove;
            if (isWanted(exit)) return start;
            if (exit.leadsTo && exit.taken < mostRepeats && seen.insert(*exit.leadsTo).second) {
                ways.emplace_back(*exit.leadsTo, start);
            }
        }
    }
    return std::nullopt;
}

}  // namespace korvint
