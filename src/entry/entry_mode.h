#pragma once

#include "model/period_tables.h"

namespace korvint {

/// The menu bar through which reports were opened: it holds for the chooser, the entry form and the statements.
enum class EntryMode { Entry, View, IvsView };

/// The tables that the mode works on: the period's own, or its IVS data set.
template <std::derived_from<PeriodTables> Tables>
Tables tablesFor(EntryMode mode, const Tables& period) {
    return mode == EntryMode::IvsView ? period.ivs() : period;
}

}  // namespace korvint
