/*
 * Shows the message and question boxes. They all go through `show`, which places the box over the
 * front window and returns the pressed button once the user has closed it. The question functions
 * translate that button, and whatever is not a clear answer becomes the cautious one: false or
 * `Cancel`.
 */
#include "platform/forms/messages.h"

#include <QGridLayout>
#include <QMessageBox>

#include "platform/forms/main_window.h"

namespace korvint::forms {
namespace {

/// A short text would leave the box too narrow for its title.
void makeRoomForTitle(QMessageBox& box) {
    // Relies on the box arranging its parts in a grid, which is Qt's internal matter; with another
    // layout the box just keeps its own width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // A title 100 pixels wide gives 100 * 5 / 4 + 120 = 245; the font measured is the box's, not
    // that of the title bar.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + 120;
    // A spacer without height in a new last row, across all columns, so it widens the box without
    // adding a gap.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, grid->columnCount());
}

int show(QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton preselected = QMessageBox::Ok) {
    // Qt would put the program's name in place of an empty title.
    QMessageBox box(icon, title.isEmpty() ? " " : title, text, buttons, frontWindow());
    // Messages may quote data or error texts; a "<" in them must appear as it is and not start
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preselected);
    // Needs the title to be set already, and must come before `exec` lays out the box.
    makeRoomForTitle(box);
    return box.exec();
}

Answer answerTo(QMessageBox::Icon icon, const QString& question, const QString& title, Answer preselected) {
    using Box = QMessageBox;
    // In the order of `Answer`, whose value is the index: `Answer::No` is 1 and picks `Box::No`.
    // Change both together.
    const Box::StandardButton buttons[] = {Box::Yes, Box::No, Box::Cancel};
    const int pressed = show(icon, title, question, Box::Yes | Box::No | Box::Cancel, buttons[int(preselected)]);
    if (pressed == Box::Yes) return Answer::Yes;
    // Escape or closing the box presses Cancel and so ends here.
    return pressed == Box::No ? Answer::No : Answer::Cancel;
}

}  // namespace

void inform(const QString& text, const QString& title) {
    show(QMessageBox::Warning, title, text);
}

void tell(const QString& text, const QString& title) {
    show(QMessageBox::NoIcon, title, text);
}

void showError(const QString& text, const QString& title) {
    show(QMessageBox::Critical, title, text);
}

// Escape counts as "No" too, so true takes a deliberate "Yes".
bool ask(const QString& question, const QString& title) {
    using Box = QMessageBox;
    return show(Box::Question, title, question, Box::Yes | Box::No, Box::No) == Box::Yes;
}

Answer askOrCancel(const QString& question, const QString& title, Answer preselected) {
    return answerTo(QMessageBox::Question, question, title, preselected);
}

Answer warnOrCancel(const QString& question, const QString& title, Answer preselected) {
    return answerTo(QMessageBox::Warning, question, title, preselected);
}

}  // namespace korvint::forms
