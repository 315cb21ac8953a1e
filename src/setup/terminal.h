#pragma once

#include <QString>

#include <functional>

namespace korvint {

/// Writes the text to standard error, as the terminal shows it.
void tell(const QString& text);
/// Writes the text to standard output, as the terminal shows it.
void say(const QString& text);
/// On a console window opened for this program alone, which would close with it, waits for Enter, so that the last
/// message can be read.
void keepOwnConsoleOpen();

struct SecretPrompts {
    QString first;
    QString again;
    QString mismatch;
    /// Fails with the reason when a first answer cannot be taken, before it is asked for again.
    std::function<void(const QString&)> check;
};
/// Reads a line from standard input. On a terminal it prompts, reads without echo and asks a second time; when the
/// first line is refused, or the two differ, it says so and starts over. Empty when the input ends first. An interrupt
/// at a prompt (Ctrl-C, or closing the console window) turns echo back on and ends the program with a failure.
QString readSecret(const SecretPrompts& prompts);

}  // namespace korvint
