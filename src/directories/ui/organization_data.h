#pragma once

#include "directories/ui/organization_editor.h"

// The two editors of an organization. Each returns the organization's key when it has saved.
namespace korvint {

/// "Данные по организации": what the headers of its reports print.
std::optional<OrgKey> sprdop(const Workstation& workstation, const Organization& fi5, EditorMode mode);

/// "Дополнительные данные по организации": what the ministry classifies it by. An addition starts as a copy of `fi5`.
std::optional<OrgKey> sprdopd(const Workstation& workstation, const Organization& fi5, EditorMode mode);

}  // namespace korvint
