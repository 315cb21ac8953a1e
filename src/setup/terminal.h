#pragma once

#include <QString>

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
};
/// Reads a line from standard input. On a terminal it prompts, reads without echo and asks a second time; when the two
/// lines differ, it says so and starts over. Empty when the input ends first.
QString readSecret(const SecretPrompts& prompts);

}  // namespace korvint
