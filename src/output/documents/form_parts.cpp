/*
 * Supplies the steps that the form builders share: the heading's placeholders, the removal of a
 * section, the division of lines into pages and a balance sheet page.
 */
#include "output/documents/form_parts.h"

namespace korvint {

DocumentDescription headedForm(const DocumentContext& context, int number, const QString& templateName,
                               Placeholders heading) {
    heading.insert(heading.begin(), {"<shapka2>", QString("Приложение %1").arg(number)});
    return {formFileName(number), templateName, withOrganizationDetails(std::move(heading), context.current.edition())};
}

// Works on its own copy, so the caller's cursor keeps the section and can still print it in a
// table of its own.
FormCursor withoutSection(FormCursor cursor, Code<2> pstr) {
    std::erase_if(cursor.lines, [&](const Line& line) { return line.pstr == pstr; });
    return cursor;
}

std::vector<Section> pagesOf(const FormCursor& cursor, Edition edition, const TableShape& shape,
                             const std::vector<Code<3>>& pageStarts, int nameLength) {
    std::vector<Section> pages;
    // One page more than there are starts, because the lines before the first start make page 0.
    for (int page = 0; page <= std::ssize(pageStarts); ++page) {
        const auto isOnPage = [&](const Line& line) {
            return std::ranges::upper_bound(pageStarts, line.npp) - pageStarts.begin() == page;
        };
        // A page that no line falls on still gets its section.
        pages.push_back({page == 0 ? word::Blocks() : word::Blocks{word::PageBreak()}, shape,
                         printedLines(cursor, edition, isOnPage, nameLength)});
    }
    return pages;
}

Section balancePage(const QString& name, std::vector<AmountColumn> columns, std::vector<PrintedLine> lines) {
    return {{word::PageBreak()},
            {.columns = std::move(columns), .nameHeading = {.text = name, .bold = true}},
            std::move(lines)};
}

}  // namespace korvint
