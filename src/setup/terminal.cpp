#include "setup/terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include <iostream>

namespace korvint {
namespace {

/// False when standard input is no terminal.
bool setEcho(bool on) {
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(input, &mode) &&
           SetConsoleMode(input, on ? mode | ENABLE_ECHO_INPUT : mode & ~ENABLE_ECHO_INPUT);
#else
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return false;
    mode.c_lflag = on ? mode.c_lflag | ECHO : mode.c_lflag & ~ECHO;
    return tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0;
#endif
}

}  // namespace

QString readSecret(const QString& prompt) {
    const bool isTerminal = setEcho(false);
    if (isTerminal) std::cerr << prompt.toLocal8Bit().data();
    std::string line;
    std::getline(std::cin, line);
    if (isTerminal && setEcho(true)) std::cerr << '\n';
    return QString::fromStdString(line).trimmed();
}

}  // namespace korvint
