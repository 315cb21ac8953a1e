#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/files/system_calls.h"

/// What the Windows sources of the file calls and of the lock file share.
namespace korvint::system_calls::windows {

/// What an open handle is: the system's own device or pipe, or a file or folder of a disk.
FileKind kindOfHandle(HANDLE file);

/// Whether the call that failed last in this thread met a file on its way out: one that is marked for deletion and
/// keeps its name until its last handle is closed. Windows gives it ERROR_ACCESS_DENIED, and its NT status tells it
/// apart.
bool isDeletePendingFailure();

/// The full name of what the handle opened; empty when the system does not say.
std::wstring finalName(HANDLE file);

/// Whether the handle opened the entry under the path itself, and not what a link there leads to. Wine shows a Unix
/// link as what it leads to, even to a handle opened with FILE_FLAG_OPEN_REPARSE_POINT, but names the handle by what it
/// opened. Where the system names neither, a link is known by its reparse point alone.
bool isOpenedByItsName(HANDLE file, const std::filesystem::path& path);

/// Gives the open file this full name, in place of one that stands there when `replace`.
bool giveName(HANDLE file, const std::wstring& name, bool replace);

}  // namespace korvint::system_calls::windows
