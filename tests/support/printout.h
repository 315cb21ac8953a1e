#pragma once

#include "platform/print/pages.h"
#include "support/user.h"

namespace korvint {

/// The paragraphs and table rows of one page from top to bottom, cells joined by "|", and last its number.
QStringList linesOf(const std::vector<print::Strip>& sheet);

/// The front window is a preview: closes it, and returns the lines of all its pages without the page numbers.
QStringList readPrintout(User& user);

}  // namespace korvint
