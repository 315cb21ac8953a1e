#pragma once

#include "output/documents/form_parts.h"

// What the forms of the two editions before 2012 have in common.
namespace korvint {

/// A form from 2 on without its tables. It is headed by the period's first and last day, and writes "-" for a zero.
DocumentDescription olderForm(const DocumentContext& context, int number);

/// The whole balance sheet, headed by this day.
DocumentDescription olderBalanceSheet(const DocumentContext& context, const FormCursor& fa4, const QString& dayAndMonth,
                                      const QString& year, int nameLength);

std::vector<AmountColumn> profitLossColumns();
std::vector<AmountColumn> equityColumns();

/// The same pair of columns under each of two headings.
std::vector<AmountColumn> pairedColumns(const QString& leftGroup, const QString& rightGroup, const QString& first,
                                        const QString& second);

/// The name of the first line for which `isTitle` holds, centred; an empty line when there is none.
word::Paragraph titleFrom(const FormCursor& cursor, const std::function<bool(const Line&)>& isTitle, int size = 10);

/// Cells that the printed form does not have.
struct Crossing {
    /// A regular expression for the whole line code, filled with blanks to three characters.
    const char* codes;
    std::vector<int> columns;
};

CrossedCells crossedWith(const QString& mark, const std::vector<Crossing>& crossings);

}  // namespace korvint
