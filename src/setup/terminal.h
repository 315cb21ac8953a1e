#pragma once

#include <QString>

namespace korvint {

/// Reads a line from standard input; on a terminal, after a prompt and without echo.
QString readSecret(const QString& prompt);

}  // namespace korvint
