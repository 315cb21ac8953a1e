#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "platform/files/system_calls.h"

/// What the POSIX sources of the file calls and of the lock file share.
namespace korvint::system_calls::posix {

FileKind kindOfMode(mode_t mode);

/// Gives a file that this process has just made the read and write rights of the folder that holds the path.
void takeRightsOfFolder(int file, const std::filesystem::path& path);

}  // namespace korvint::system_calls::posix
