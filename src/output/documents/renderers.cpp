/*
 * Chooses the function that describes a document. Forms are looked up in a table by edition and
 * form, while statements and group summaries need just one choice between two functions. The
 * result is a description, which f__word can then build.
 */
#include "output/documents/renderers.h"

#include "output/documents/forms_before_2012.h"
#include "output/documents/forms_from_2012.h"
#include "output/documents/statements.h"

namespace korvint {
namespace {

struct Renderer {
    Edition edition;
    Form form;
    DocumentDescription (*describe)(const DocumentContext&, const FormCursor&);
};

// A pair should occur once, since the search takes the first match. The two editions before 2012
// share p_pw4 and p_pw5; from 2012 there is no appendix, and the ministry's form has no entry in
// any edition.
constexpr Renderer renderers[] = {
    {Edition::Before2008, Form::Balance, p_pw1},   {Edition::Before2008, Form::ProfitLoss, p_pw2},
    {Edition::Before2008, Form::Equity, p_pw3},    {Edition::Before2008, Form::CashFlow, p_pw4},
    {Edition::Before2008, Form::Appendix, p_pw5},  {Edition::From2008, Form::Balance, p_pw1n},
    {Edition::From2008, Form::ProfitLoss, p_pw2n}, {Edition::From2008, Form::Equity, p_pw3n},
    {Edition::From2008, Form::CashFlow, p_pw4},    {Edition::From2008, Form::Appendix, p_pw5},
    {Edition::From2012, Form::Balance, p_pw1nn},   {Edition::From2012, Form::ProfitLoss, p_pw2nn},
    {Edition::From2012, Form::Equity, p_pw3nn},    {Edition::From2012, Form::CashFlow, p_pw4nn},
};

}  // namespace

DocumentDescription describeForm(const DocumentContext& context, const FormCursor& cursor) {
    for (const auto& [edition, form, describe] : renderers) {
        if (edition == context.current.edition() && form == cursor.form) return describe(context, cursor);
    }
    // Reached when the period's edition has no entry for the form, for instance the appendix in a
    // period from 2012.
    throw Failure("В отчетном периоде нет документа " + formFileName(formNumber(cursor.form)) + ".");
}

DocumentDescription describeStatement(const DocumentContext& context, Form statement, const Amounts& fx0) {
    // Any statement other than the innovation fund's is described as the balance-total change, so
    // a further kind would need its own case here.
    return statement == Form::InnovationFund ? p_pw16(context, fx0) : p_pw21(context, fx0);
}

DocumentDescription describeSummary(const DocumentContext& context, std::span<const SummaryForm> fxx) {
    // Both older editions share the summary with numbered columns.
    return context.current.edition() == Edition::From2012 ? p_pw15svn(context, fxx) : p_pw15sv(context, fxx);
}

}  // namespace korvint
