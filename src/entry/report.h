#pragma once

#include <deque>

#include "entry/entry_description.h"
#include "entry/entry_mode.h"
#include "model/form_cursor.h"
#include "model/workstation.h"

namespace korvint {

/// One form as the entry form holds it.
struct ReportPage {
    FormCursor cursor;              ///< the lines on the screen
    std::deque<bool> deleted;       ///< for each of them: struck out
    std::vector<FormLine> unnamed;  ///< hidden in entry mode, but saved like the others

    /// All lines but those struck out.
    std::vector<FormLine> lines() const;
};

/// The chosen organization's report while it is open, unsaved changes included.
struct Report {
    const EntryDescription& description;
    EntryMode mode;
    std::vector<ReportPage> pages;

    std::vector<FormCursor> cursors() const;
};

/// Reads the chosen organization's report of the current period.
Report openReport(const Workstation& workstation, EntryMode mode);

/// Whether the save can keep the line's amounts: a code that begins with a blank is no code to the tables. Entry shows
/// such a line read-only.
bool isStorable(const Line& line);

/// Replaces the chosen organization's stored rows of the lines that the report holds by those of its lines that have
/// a code and an amount. Its rows of lines that the report does not hold stay as they are.
void saveReport(const Workstation& workstation, const Report& report);

QString reportCaption(const Workstation& workstation, const EntryDescription& description);

}  // namespace korvint
