#pragma once

#include <optional>

#include "model/workstation.h"

namespace korvint {

enum class PathKind { Folder, ZipFile };

/// Asks for an existing folder, which comes back with its closing separator, or for a ZIP file, which comes back
/// unchecked. Nothing when the user cancelled.
std::optional<QString> f_put(const Workstation& workstation, const QString& caption, const QString& offered,
                             PathKind kind = PathKind::Folder);

}  // namespace korvint
