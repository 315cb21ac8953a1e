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

void tell(const QString& text) {
#ifdef _WIN32
    // A console shows its own code page, not the system's; its wide call needs none.
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        const std::wstring wide = text.toStdWString();
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
#endif
    std::cerr << text.toLocal8Bit().data() << std::flush;
}

void keepOwnConsoleOpen() {
#ifdef _WIN32
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return;
    tell("Нажмите Ввод, чтобы закрыть окно.");
    std::string line;
    std::getline(std::cin, line);
#endif
}

QString readSecret(const QString& prompt) {
    const bool isTerminal = setEcho(false);
    if (isTerminal) tell(prompt);
    std::string line;
    std::getline(std::cin, line);
    if (isTerminal && setEcho(true)) tell("\n");
    return QString::fromStdString(line).trimmed();
}

}  // namespace korvint
