#pragma once

#include "model/workstation.h"

// The bars of "Сервис" that remove data of the current period.
namespace korvint {

/// "Удаление отчетного периода". After a deletion the user must choose another period.
void ydalp(Workstation& workstation);

enum class DeletionScope { WholePeriod = 1, OneOrganization = 2 };

/// Asks for organizations under a caption.
using OrganizationChooser = std::function<std::vector<Organization>(Workstation&, const QString&)>;

/// "Удаление информации за отчетный период": the report data of all organizations, or of a chosen one.
void ydal(Workstation& workstation, DeletionScope scope, const OrganizationChooser& choose);

}  // namespace korvint
