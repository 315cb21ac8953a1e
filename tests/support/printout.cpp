/*
 * Flattens the sheets of a print preview into lines of text that a test can compare.
 */
#include "support/printout.h"

#include "platform/print/preview.h"

namespace korvint {

QStringList linesOf(const std::vector<print::Strip>& sheet) {
    QStringList lines;
    for (const print::Strip& strip : sheet) {
        QStringList cells;
        for (const print::Box& box : strip.boxes) cells << box.lines.join(' ');
        lines << cells.join('|');
    }
    return lines;
}

QStringList readPrintout(User& user) {
    const auto& preview = dynamic_cast<const print::Preview&>(user.sees("Просмотр").window());
    QStringList lines;
    for (const auto& sheet : preview.pages().sheets) {
        lines << linesOf(sheet);
        // Drops the page number, which linesOf gives last for each sheet.
        lines.removeLast();
    }
    // Pressed only after the lines are copied, since preview merely refers to the window.
    user.presses("Выход");
    return lines;
}

}  // namespace korvint
