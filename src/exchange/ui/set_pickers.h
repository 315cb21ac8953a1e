#pragma once

#include "exchange/received_set.h"
#include "model/workstation.h"

namespace korvint {

/// Asks for one organization of the received set. At the ministry it can count and filter by the local group code.
std::optional<OrgKey> sprpr_vibv(const ReceivedSet& set, const QString& r_shifr, Variant variant);

/// Lets the user say under which number the set holds each organization of the chosen one's group, and keeps the
/// numbers in the directory. Returns the group with them; nothing, and nothing kept, after "Выход".
std::optional<std::vector<Organization>> sprpr_vibv1(const Workstation& workstation, const ReceivedSet& set,
                                                     const ReportHeader& chosen);

}  // namespace korvint
