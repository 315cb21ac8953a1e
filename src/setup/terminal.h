#pragma once

#include <QString>

namespace korvint {

/// Writes the text to standard error, as the terminal shows it.
void tell(const QString& text);
/// On a console window opened for this program alone, which would close with it, waits for Enter, so that the last
/// message can be read.
void keepOwnConsoleOpen();
/// Reads a line from standard input; on a terminal, after a prompt and without echo.
QString readSecret(const QString& prompt);

}  // namespace korvint
