// The installer's test reads and works the windows of the desktop through this program, which runs under Wine beside
// the installer.
//   desktop                 prints each visible top-level window's title on a line, then the texts of its visible
//                           controls, indented by two spaces; a checked choice is marked "[x] ", a disabled control
//                           "(-) "
//   desktop click CAPTION   clicks the visible, enabled button of that caption ("&" marks left out); fails when there
//                           is none
//   desktop set FROM TO     puts TO into the visible field that holds FROM; fails when there is none
#include <stdio.h>
#include <string.h>
#include <windows.h>

static void textOf(HWND window, wchar_t* text, size_t size) {
    DWORD_PTR length = 0;
    text[0] = 0;
    // Asked of the window itself, since an edit field of another process keeps its text to itself.
    SendMessageTimeoutW(window, WM_GETTEXT, size, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &length);
}

static void print(const wchar_t* text, const char* mark) {
    char bytes[16384];
    if (!WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL)) return;
    for (char* c = bytes; *c; ++c) {
        if (*c == '\r' || *c == '\n') *c = ' ';
    }
    printf("%s%s\n", mark, bytes);
}

static BOOL isChoice(HWND control) {
    wchar_t kind[64];
    GetClassNameW(control, kind, 64);
    const LONG style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return _wcsicmp(kind, L"Button") == 0 &&
           (style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON || style == BS_CHECKBOX || style == BS_AUTOCHECKBOX);
}

/// The caption without its "&" marks.
static void plain(const wchar_t* text, wchar_t* out) {
    for (; *text; ++text) {
        if (*text != L'&') *out++ = *text;
    }
    *out = 0;
}

static const wchar_t* command;
static const wchar_t* wanted;
static const wchar_t* replacement;
static BOOL done;

static BOOL CALLBACK visitControl(HWND control, LPARAM unused) {
    (void)unused;
    if (!IsWindowVisible(control)) return TRUE;
    wchar_t text[8192], shown[8192];
    textOf(control, text, 8192);
    if (!command) {
        char mark[16] = "  ";
        if (!IsWindowEnabled(control)) strcat(mark, "(-) ");
        if (isChoice(control) && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) strcat(mark, "[x] ");
        if (text[0]) print(text, mark);
    } else if (wcscmp(command, L"click") == 0) {
        plain(text, shown);
        if (!done && wcscmp(shown, wanted) == 0 && IsWindowEnabled(control)) {
            // Posted, since what the click starts may wait for another message box.
            PostMessageW(control, BM_CLICK, 0, 0);
            done = TRUE;
        }
    } else if (!done && wcscmp(text, wanted) == 0) {
        SendMessageTimeoutW(control, WM_SETTEXT, 0, (LPARAM)replacement, SMTO_ABORTIFHUNG, 2000, NULL);
        done = TRUE;
    }
    return TRUE;
}

static BOOL CALLBACK visitWindow(HWND window, LPARAM unused) {
    (void)unused;
    if (!IsWindowVisible(window)) return TRUE;
    if (!command) {
        wchar_t title[1024];
        textOf(window, title, 1024);
        print(title, "");
    }
    EnumChildWindows(window, visitControl, 0);
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc > 1) {
        command = argv[1];
        if (!((argc == 3 && wcscmp(command, L"click") == 0) || (argc == 4 && wcscmp(command, L"set") == 0))) {
            fprintf(stderr, "usage: desktop [click CAPTION | set FROM TO]\n");
            return 2;
        }
        wanted = argv[2];
        replacement = argc == 4 ? argv[3] : NULL;
    }
    EnumWindows(visitWindow, 0);
    return command && !done ? 1 : 0;
}
