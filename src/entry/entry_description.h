#pragma once

#include <QStringList>

#include "model/forms.h"
#include "model/rows.h"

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

const EntryDescription& entryDescription(Edition edition);

}  // namespace korvint
