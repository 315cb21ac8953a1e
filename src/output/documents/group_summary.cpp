/*
 * Builds the summaries that set the organizations of one group side by side. groupOf picks the
 * group, summaryForms reads the stored rows of each main form through rowsOfGroup, and p_pw15sv or
 * p_pw15svn turns the result into a document with one section per form. fundSummaryLines uses the
 * same rows for the innovation fund. The chosen organization is marked by the bold flag, and the
 * later sorting relies on that flag to place its rows.
 */
#include "output/documents/group_summary.h"

#include <unordered_set>

#include "output/documents/forms_from_2012.h"

namespace korvint {
namespace {

/// The group's rows that hold any amount, by key, with the amounts as they are stored.
std::vector<PrintedLine> rowsOfGroup(const ReportTable& report, std::span<const Organization> group, OrgKey chosen) {
    std::vector<dbf::Record> records = report.records();
    // Records of organizations outside the group must go first: the loop below dereferences the
    // result of findOrganization without a check.
    std::erase_if(records, [&](dbf::Record record) { return !findOrganization(group, report.key(record)); });
    // The sort is stable, so the rows of one organization keep their stored order. The callers
    // sort stably too and so build on this order by key.
    std::ranges::stable_sort(records, {}, [&](dbf::Record record) { return report.key(record); });
    std::vector<PrintedLine> lines;
    for (const dbf::Record record : records) {
        const ReportRow row = report.row(record);
        if (row.amounts.allZero()) continue;
        // The organization's name takes the place of the line's name, as the table lists
        // organizations under each line code.
        lines.push_back({findOrganization(group, row.key)->npr, row.kstr.text(), row.key == chosen,
                         inPrintedOrder(row.amounts, report.layout())});
    }
    return lines;
}

/// A code with a point is a heading's.
std::unordered_set<QString> codesOf(const std::vector<Line>& lines) {
    std::unordered_set<QString> codes;
    for (const Line& line : lines) {
        if (const QString code = line.kstr.text(); !code.contains('.')) codes.insert(code);
    }
    return codes;
}

/// The form's title and table; each form after form 1 starts a page.
Section summarySection(const SummaryForm& form, std::vector<AmountColumn> columns) {
    const QString fform = QString("Форма %1").arg(formNumber(form.kform));
    // A form other than the balance sheet gets its page break even when it is the first one in the
    // summary.
    const word::Block gap = form.kform == Form::Balance ? word::Block(word::Paragraph()) : word::PageBreak();
    return {{gap, sectionTitle(fform, word::Align::Left)},
            {.columns = std::move(columns), .nameHeading = {"Наименование организации"}},
            form.lines};
}

}  // namespace

std::vector<Organization> groupOf(const PeriodTables& tables, const QString& r_shifr) {
    std::vector group = tables.organizations();
    std::erase_if(group, [&](const Organization& organization) { return organization.shifr != r_shifr; });
    return group;
}

std::vector<SummaryForm> summaryForms(const PeriodTables& tables, std::span<const Organization> group, OrgKey chosen,
                                      FormSet formSet) {
    std::vector<SummaryForm> fxx;
    for (const Form form : mainForms(tables.edition())) {
        if (formSet.isValid() && !formSet.has(form)) continue;  // a damaged form set hides no form
        const std::unordered_set codes = codesOf(tables.lines(form));
        std::vector lines = rowsOfGroup(tables.report(form), group, chosen);
        // Rows remain only if their code is among the form's lines and has no point. This drops
        // rows stored for headings or for codes that the form does not have.
        std::erase_if(lines, [&](const PrintedLine& line) { return !codes.contains(line.kstr); });
        // False sorts before true, so the negated flag puts the chosen organization first within
        // its code. With keys 3, 5 and 8 and 5 chosen, the rows of one code come as 5, 3, 8.
        std::ranges::stable_sort(lines, {}, [](const PrintedLine& line) { return std::pair(line.kstr, !line.pri); });
        // A form without rows is left out, so no title stands above an empty table.
        if (!lines.empty()) fxx.push_back({form, std::move(lines)});
    }
    return fxx;
}

DocumentDescription p_pw15sv(const DocumentContext& context, std::span<const SummaryForm> fxx) {
    const std::vector<AmountColumn> balance = {{"На начало года"}, {"На конец отч.периода"}};
    // The numbers match those printed below the headings, where the name is column 1 and the line
    // code column 2.
    const std::vector<AmountColumn> numbered = {{"Графа 3"}, {"Графа 4"}, {"Графа 5"}, {"Графа 6"}};
    DocumentDescription summary{
        .fileName = groupSummaryDocument,
        .templateName = "wordsv.dot",
        .placeholders = {"<god>", {"<nmesr>", context.current.r_nmes}, "<god>", "<npr>", "<edi>"},
        .amounts = {.align = word::Align::Right},
        .ending = summaryDate(context)};
    for (const SummaryForm& form : fxx) {
        summary.sections.push_back(summarySection(form, form.kform == Form::Balance ? balance : numbered));
    }
    return summary;
}

DocumentDescription p_pw15svn(const DocumentContext& context, std::span<const SummaryForm> fxx) {
    const CurrentPeriod& current = context.current;
    DocumentDescription summary{
        .fileName = groupSummaryDocument,
        .templateName = "wordsvn.dot",
        .placeholders = {{"<nmesr>", current.r_nkv.trimmed() + "  " + current.r_god + "г."}, "<npr>", "<edi>"},
        .amounts = {bracketedAmount},
        .ending = summaryDate(context)};
    for (const SummaryForm& form : fxx) {
        summary.sections.push_back(summarySection(form, columnsFrom2012(form.kform, current)));
    }
    return summary;
}

std::vector<PrintedLine> fundSummaryLines(const PeriodTables& tables, std::span<const Organization> group,
                                          OrgKey chosen) {
    std::vector lines = rowsOfGroup(tables.report(Form::InnovationFund), group, chosen);
    // Here the flag is not negated, so the chosen organization sorts last while the others stay in
    // key order.
    std::ranges::stable_sort(lines, {}, &PrintedLine::pri);
    for (PrintedLine& line : lines) {
        // The total is the chosen organization's own stored row under another name. If all its
        // amounts are zero, rowsOfGroup has dropped it and no such row is printed.
        if (line.pri) line.nstr = "ВСЕГО";
    }
    return lines;
}

}  // namespace korvint
