#pragma once

#include "output/documents/frame.h"

// What the forms of all editions are put together from.
namespace korvint {

/// The form's file name, template and placeholders: its appendix caption, this heading, and the organization's details.
DocumentDescription headedForm(const DocumentContext& context, int number, const QString& templateName,
                               Placeholders heading);

FormCursor withoutSection(FormCursor cursor, Code<2> pstr);

/// One table right after the heading, and one on a new page from each of these print orders on.
std::vector<Section> pagesOf(const FormCursor& cursor, Edition edition, const TableShape& shape,
                             const std::vector<Code<3>>& pageStarts, int nameLength = usualNameLength);

/// A part of the balance sheet on a page of its own, with its name over the line names.
Section balancePage(const QString& name, std::vector<AmountColumn> columns, std::vector<PrintedLine> lines);

}  // namespace korvint
