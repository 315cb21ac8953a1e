#pragma once

#include <optional>

#include "model/rows.h"

namespace korvint {

/// A few rules mean more than their terms can say. Returns the mismatch as it is to be stored, or nothing when one of
/// these fixed exceptions drops it.
std::optional<Mismatch> afterExceptions(Mismatch mismatch, const Organization& organization, Variant variant);

}  // namespace korvint
