#pragma once

#include <functional>

#include "model/form_cursor.h"
#include "output/documents/amount_text.h"
#include "platform/word/blocks.h"

// The one table of every document: a name, a line code and amounts.
namespace korvint {

struct PrintedLine {
    QString nstr;       ///< the name of the line, or of the organization
    QString kstr;       ///< without trailing blanks
    bool pri = false;   ///< printed in bold
    Amounts amounts{};  ///< as printed, left to right

    /// A heading or a spacer, whose zeros get no dash.
    bool isEmpty() const;
};

// How much of a line's name is printed; the ministry's forms and forms 1 to 3 before 2008 print less.
constexpr int usualNameLength = 180;
constexpr int shortNameLength = 150;

/// The cursor's lines for which `belongs` holds, with the subtract flag applied and the names cut to `nameLength`.
std::vector<PrintedLine> printedLines(const FormCursor& cursor, Edition edition,
                                      const std::function<bool(const Line&)>& belongs,
                                      int nameLength = usualNameLength);

struct AmountStyle {
    QString (*text)(Amount) = signedAmount;
    QString zero;  ///< on a line that is not empty
    word::Align align = word::Align::Centre;
};

struct AmountColumn {
    QString heading;
    /// A heading in a row above, which neighbours with the same text share.
    QString group;
};

/// The text of a zero in a cell that the printed form does not have; nothing for any other cell. Columns count as
/// they are numbered on the form: the first amount stands in column 3.
using CrossedCells = std::function<std::optional<QString>(const PrintedLine& line, int column)>;

struct TableShape {
    /// As many of a line's amounts are printed as there are columns.
    std::vector<AmountColumn> columns;
    word::Cell nameHeading = {"Наименование показателей"};
    QString codeHeading = "Код стр";
    CrossedCells crossed;
    /// The rows continue a table of the template: they have no headings and no line code.
    bool continuesTemplate = false;
};

/// The headings, the numbers of the columns, and a row for each line.
word::Table r_table(const TableShape& shape, const AmountStyle& style, std::span<const PrintedLine> tmptable);

}  // namespace korvint
