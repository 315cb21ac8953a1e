#pragma once

#include "model/period_tables.h"

namespace korvint {

/// An exchange set that has been read whole and found sound. It holds rows of one period only.
struct ReceivedSet {
    /// Ordered by number; each has only its key, register number, name and group code.
    std::vector<Organization> organizations;
    /// The forms and statements that an import replaces, those that the sender left empty included.
    std::map<Form, std::vector<ReportRow>> reports;
    /// The period has a form 5, but the set came without it.
    bool lacksAppendix = false;

    bool holds(Code<5> nopr) const;
};

/// Fails when the set is of another period, lacks a table of the form set other than form 5, or has a damaged one.
ReceivedSet readReceivedSet(const QString& folder, Period period, FormSet formSet, FileSystem& files);

}  // namespace korvint
