#pragma once

#include "model/period.h"

namespace korvint {

/// The unit in which the period's amounts are stored.
inline QString unitName(Period period) {
    return period.isRedenominated() ? "тыс.руб.(BYN)" : "млн.руб.";
}

}  // namespace korvint
