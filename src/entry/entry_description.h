#pragma once

#include <QStringList>

#include "entry/entry_mode.h"

// What tells the entry forms of the three editions apart.
namespace korvint {

struct PageDescription {
    Form form;
    /// Whether entry mode takes the line; view mode takes all.
    bool (*isEntered)(const Line&);
    /// In the edition's printed order.
    QStringList amountHeadings;
    QString codeHeading = "Код строки";
};

struct EntryDescription {
    Edition edition;
    std::vector<PageDescription> pages;
    bool showsUnit = false;           ///< the caption ends with the unit of measure
    bool hasDeletionMarks = false;    ///< a line can be struck out
    bool replacesEveryStamp = false;  ///< the save also deletes the organization's rows of other periods

    // Of the comparison with the members.
    QString consolidatedMark;  ///< what the name of a consolidated organization holds
    QString lineHeading;
    int fewestBreakdownColumns = 0;
};

/// The form that the mode opens in the period. The IVS data sets from 2008 on are all shown in the newest one.
const EntryDescription& entryDescription(Period period, EntryMode mode);

}  // namespace korvint
