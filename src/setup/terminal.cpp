#include "setup/terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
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

/// Turns echo back on and ends the program with a failure: an interrupted prompt made nothing. On Windows it runs in
/// a thread of its own, for Ctrl-C, Ctrl-Break and the closing of the console window; on Linux in a signal handler,
/// so it calls only what a handler may.
#ifdef _WIN32
BOOL WINAPI endInterrupted(DWORD /*event*/) {
    setEcho(true);
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), L"\n", 1, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return TRUE;
}
#else
void endInterrupted(int signal) {
    setEcho(true);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, "\n", 1);
    raise(signal);  // the handler was reset on entry, so the signal now ends the program as it always would
}
#endif

/// While it lives, an interrupt of the program goes through endInterrupted.
class InterruptEndsPrompt {
public:
    InterruptEndsPrompt() {
#ifdef _WIN32
        SetConsoleCtrlHandler(endInterrupted, TRUE);
#else
        struct sigaction action {};
        action.sa_handler = endInterrupted;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < signals.size(); ++i) {
            sigaction(signals[i], nullptr, &previous_[i]);
            // A signal that the caller ignores, as a shell does for a program in the background, stays ignored.
            if (previous_[i].sa_handler != SIG_IGN) sigaction(signals[i], &action, nullptr);
        }
#endif
    }
    ~InterruptEndsPrompt() {
#ifdef _WIN32
        SetConsoleCtrlHandler(endInterrupted, FALSE);
#else
        for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &previous_[i], nullptr);
#endif
    }
    InterruptEndsPrompt(const InterruptEndsPrompt&) = delete;
    InterruptEndsPrompt& operator=(const InterruptEndsPrompt&) = delete;

private:
#ifndef _WIN32
    static constexpr std::array signals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
    std::array<struct sigaction, signals.size()> previous_{};
#endif
};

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
#ifdef _WIN32
    // A console's bytes are in its own code page, as its output is; its wide call needs none.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode)) {
        std::wstring line;
        wchar_t buffer[256];
        DWORD read = 0;
        while (line.find(L'\n') == std::wstring::npos) {
            if (!ReadConsoleW(input, buffer, std::size(buffer), &read, nullptr) || read == 0) return std::nullopt;
            line.append(buffer, read);
        }
        return QString::fromStdWString(line.substr(0, line.find(L'\n'))).trimmed();
    }
#endif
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

/// The reason why the word cannot be taken, or nothing.
std::optional<QString> refusalOf(const SecretPrompts& prompts, const QString& word) {
    try {
        if (prompts.check) prompts.check(word);
        return std::nullopt;
    } catch (const std::exception& refusal) {
        return QString::fromUtf8(refusal.what());
    }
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
    DWORD mode = 0;
    // Enter can be pressed only where the input is that console's.
    if (GetConsoleProcessList(processes, 2) != 1 || !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) return;
    tell("Нажмите Ввод, чтобы закрыть окно.");
    readLine();
#endif
}

QString readSecret(const SecretPrompts& prompts) {
    const InterruptEndsPrompt interrupt;
    if (!setEcho(false)) return readLine().value_or(QString());
    QString secret;
    for (;;) {
        const std::optional<QString> first = readPrompted(prompts.first);
        if (!first) break;
        if (const std::optional<QString> refusal = refusalOf(prompts, *first)) {
            tell(*refusal + '\n');
            continue;
        }
        const std::optional<QString> again = readPrompted(prompts.again);
        if (!again) break;
        if (again == first) {
            secret = *again;
            break;
        }
        tell(prompts.mismatch + '\n');
    }
    setEcho(true);
    return secret;
}

}  // namespace korvint
