#pragma once

#include <windows.h>

#include "platform/files/system_calls.h"

/// What the Windows sources of the file calls and of the lock file share.
namespace korvint::system_calls::windows {

/// What an open handle is: the system's own device or pipe, or a file or folder of a disk.
FileKind kindOfHandle(HANDLE file);

}  // namespace korvint::system_calls::windows
