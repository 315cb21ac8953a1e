/*
 * Collects descriptions of all documents first and renders them in one loop at the end.
 * `emailPackage` passes one list through the steps for forms, statements and group summaries, each
 * of which appends what applies to the organization. The Excel route skips the list for the main
 * forms and stores a finished workbook directly. Both routes read their lines through
 * `packageCursor`, so the subtract flag is treated alike in either.
 */
#include "output/documents/email_package.h"

#include "output/documents/renderers.h"
#include "output/documents/statements.h"
#include "output/forms_workbook.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

using Descriptions = std::vector<DocumentDescription>;

/// The package applies the subtract flag from 2014 in both installations; the ministry's view does a quarter earlier.
FormCursor packageCursor(const PeriodTables& tables, Form form, OrgKey chosen) {
    FormCursor cursor = formCursor(tables, form, chosen);
    // Asks by the enterprise's rule whichever installation is running. Where the flag does not
    // apply yet, each line gets the same value, so the stored flags have no effect.
    if (!tables.period().usesSubtractFlag(Variant::Enterprise)) {
        for (FormLine& line : cursor.lines) line.vych = 1;
    }
    return cursor;
}

/// Before 2012 the line directory may hold no more than the headings of forms 3 to 5.
bool lacksLines(const FormCursor& cursor, Edition edition) {
    // Relies on the order of `Form`, where `Equity` and what follows it compare as greater or
    // equal. Two lines or fewer count as headings alone.
    return edition != Edition::From2012 && cursor.form >= Form::Equity && cursor.lines.size() <= 2;
}

void addForms(Descriptions& documents, const PeriodTables& tables, const DocumentContext& context) {
    for (const Form form : mainForms(tables.edition())) {
        // Two reasons to leave a form out: the form set lacks it, or its cursor holds only
        // headings.
        if (!context.current.formSet.has(form)) continue;
        const FormCursor cursor = packageCursor(tables, form, context.header.key);
        if (!lacksLines(cursor, tables.edition())) documents.push_back(describeForm(context, cursor));
    }
}

QByteArray formsWorkbook(const PeriodTables& tables, const DocumentContext& context) {
    // One cursor for each main form, in the order of `mainForms`; unlike `addForms`, this does not
    // ask the form set.
    std::vector<FormCursor> cursors;
    for (const Form form : mainForms(tables.edition()))
        cursors.push_back(packageCursor(tables, form, context.header.key));
    excel::Workbook workbook = excel::readTemplate(joinPath(context.uw, formsTemplate));
    writeForms(workbook, context, cursors);
    return excel::toXls(workbook);
}

void addStatements(Descriptions& documents, const PeriodTables& tables, const DocumentContext& context) {
    for (const Form statement : {Form::BalanceChange, Form::InnovationFund}) {
        if (!context.current.formSet.has(statement)) continue;
        const std::vector rows = tables.report(statement).rows(context.header.key);
        // Looks for the row stamped with this very period. Without one the statement is still
        // added, with empty amounts.
        const auto fx0 = std::ranges::find(rows, tables.period().stamp(), &ReportRow::stamp);
        documents.push_back(describeStatement(context, statement, fx0 == rows.end() ? Amounts() : fx0->amounts));
    }
}

void addSummaries(Descriptions& documents, const PeriodTables& tables, const DocumentContext& context,
                  std::span<const Organization> group) {
    constexpr auto groupWithoutFundSummary = "47";
    const OrgKey chosen = context.header.key;
    const FormSet formSet = context.current.formSet;
    documents.push_back(describeSummary(context, summaryForms(tables, group, chosen, formSet)));
    // Ends only the fund part; the summary of forms is already in the list.
    if (!formSet.has(Form::InnovationFund) || context.header.r_shifr == groupWithoutFundSummary) return;
    std::vector fxx = fundSummaryLines(tables, group, chosen);
    // A fund summary of a single line is not sent.
    if (fxx.size() > 1) documents.push_back(p_pw16sv(context, std::move(fxx)));
}

}  // namespace

EmailPackage emailPackage(const PeriodTables& tables, const DocumentContext& context, PackageForms r_sum5) {
    // The group is found by the header's `r_shifr`, and its size serves twice: as the count
    // returned and as the test for summaries.
    const std::vector group = groupOf(tables, context.header.r_shifr);
    EmailPackage package{.r_sum = int(group.size())};
    Descriptions documents;
    // A request for Excel in an older edition falls through to separate documents.
    if (r_sum5 == PackageForms::Excel && tables.edition() == Edition::From2012) {
        package.documents["_Форма_1_4.xls"] = formsWorkbook(tables, context);
    } else {
        addForms(documents, tables, context);
    }
    addStatements(documents, tables, context);
    if (group.size() > 1) addSummaries(documents, tables, context, group);

    for (const DocumentDescription& document : documents) {
        package.documents[document.fileName] = f__word(document, context);
    }
    return package;
}

}  // namespace korvint
