#include "setup/terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include <iostream>
#include <optional>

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

/// Writes to standard error or standard output.
void write(const QString& text, bool isError) {
#ifdef _WIN32
    // A console shows its own code page, not the system's; its wide call needs none.
    const HANDLE output = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        const std::wstring wide = text.toStdWString();
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
#endif
    (isError ? std::cerr : std::cout) << text.toLocal8Bit().data() << std::flush;
}

std::optional<QString> readLine() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return QString::fromStdString(line).trimmed();
}

/// With echo off, Enter shows no new line: it is written here.
std::optional<QString> readPrompted(const QString& prompt) {
    tell(prompt);
    std::optional<QString> line = readLine();
    tell("\n");
    return line;
}

}  // namespace

void tell(const QString& text) {
    write(text, true);
}

void say(const QString& text) {
    write(text, false);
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

QString readSecret(const SecretPrompts& prompts) {
    if (!setEcho(false)) return readLine().value_or(QString());
    std::optional<QString> again;
    for (;;) {
        const std::optional<QString> first = readPrompted(prompts.first);
        again = first ? readPrompted(prompts.again) : std::nullopt;
        if (!again || again == first) break;
        tell(prompts.mismatch + '\n');
    }
    setEcho(true);
    return again.value_or(QString());
}

}  // namespace korvint
