#pragma once

#include "output/documents/line_table.h"

// Where things stand on the sheets of "ff_n.xlt", and how high their rows are. Heights are in points.
namespace korvint {

struct FormSheetShape {
    /// Where the captions and names of the signatories start, and the date under them.
    struct SignatureColumns {
        int caption = 1, name = 4, date = 1;
    };

    /// A row's height goes by the lines that its name takes.
    struct Heights {
        int lettersInLine = 44;  ///< a name of this length needs a second line
        double oneLine, twoLines = 23.5, threeLines = 36;
        double heading = 13, boldHeading = 13, longHeading = 24;
    };

    int firstRow = 18;
    int lastColumn = 5;
    int legalHeadingColumn = 3;
    double titlesHeight = 24.25;
    Heights heights;
    int lastSectionWithOwnPage = 1;
    SignatureColumns signatures;
    int lastSpareRow = 44;  ///< of the template's rows that are deleted, counted from the row after the table
};

/// For forms 1 to 4.
FormSheetShape sheetShapeOf(Form form);

/// The section of its sheet, 1 to 3, in which the line stands.
int sectionOf(Form form, const Line& line);

double rowHeight(Form form, int section, const PrintedLine& line);

}  // namespace korvint
