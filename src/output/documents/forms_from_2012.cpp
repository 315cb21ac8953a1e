/*
 * Describes the balance sheet, forms 2 to 4 and the ministry's form in the edition from 2012. A
 * renderer starts from formWithoutTables, directly or through periodForm, and gets the
 * placeholders, the amount style and the signatures; it then fills in the sections. The balance
 * sheet splits its lines by page code, forms 2 to 4 go through pagesOf, and the ministry's form is
 * a single section. columnsFrom2012 supplies the headings for all of them.
 */
#include "output/documents/forms_from_2012.h"

#include "output/documents/form_parts.h"

namespace korvint {
namespace {

constexpr Edition edition = Edition::From2012;

DocumentDescription formWithoutTables(const DocumentContext& context, int number, const QString& templateName,
                                      Placeholders heading) {
    DocumentDescription form = headedForm(context, number, templateName, std::move(heading));
    // A zero becomes "-", except on an empty line, where it stays blank.
    form.amounts = {bracketedAmount, "-"};
    form.ending = formSignatures(context);
    return form;
}

/// Every form but the balance sheet covers a period, not a day.
DocumentDescription periodForm(const DocumentContext& context, int number, const QString& templateName) {
    const QString period = context.current.r_nkv + " " + context.current.r_god + " г.";
    return formWithoutTables(context, number, templateName,
                             {"<shapka0>", "<shapka3>", "<shapka1>", {"<nmesr>", period}});
}

std::vector<Section> pagesOf(const FormCursor& cursor, const CurrentPeriod& current) {
    return pagesOf(cursor, edition, {columnsFrom2012(cursor.form, current)}, pageStartsFrom2012(cursor.form));
}

bool hasTemplatesOf2014(const DocumentContext& context) {
    // The year alone decides: a period in 2013 takes wordf3n.dot and wordf6n.dot, one in 2014
    // takes wordf3nn.dot and wordf6nn.dot.
    return context.current.period.god >= 2014;
}

}  // namespace

std::vector<Code<3>> pageStartsFrom2012(Form form) {
    // Two starts cut equity into three pages; the single start of the other forms cuts them into
    // two.
    if (form == Form::Equity) return {Code<3>("059"), Code<3>("159")};
    return {form == Form::ProfitLoss ? Code<3>("120") : Code<3>("060")};
}

std::vector<AmountColumn> columnsFrom2012(Form form, const CurrentPeriod& current) {
    if (form == Form::Equity) {
        return {{"Уставный капитал"},
                {"Неоплаченная часть уставного капитала"},
                {"Собственные акции (доли в уставном капитале)"},
                {"Резервный капитал"},
                {"Добавочный капитал"},
                {"Нераспределенная прибыль (непокрытый убыток)"},
                {"Чистая прибыль (убыток)"},
                {"Итого"}};
    }
    const QString thisYear = " " + current.r_god + " г.";
    // r_god is text, so last year is worked out from the number. For 2014 the second heading of
    // the balance sheet is "На 31 декабря 2013 г.".
    const QString lastYear = QString(" %1 г.").arg(current.period.god - 1);
    // The year brings its own blank in front, so the name before it is trimmed to leave just one
    // between them.
    if (form == Form::Balance) return {{"На " + current.r_nmesr.trimmed() + thisYear}, {"На 31 декабря" + lastYear}};
    // Forms without a case of their own end here as well, such as the ministry's form, which gets
    // these two period headings.
    return {{"За " + current.r_nkv.trimmed() + thisYear}, {"За " + current.r_nkv.trimmed() + lastYear}};
}

DocumentDescription p_pw1nn(const DocumentContext& context, const FormCursor& fa4) {
    const CurrentPeriod& current = context.current;
    // Picks the lines of one page by their page code. A line with a code other than 1 or 2 appears
    // on neither page.
    const auto side = [&](Code<2> pstr, const QString& name) {
        return balancePage(name, columnsFrom2012(fa4.form, current),
                           printedLines(fa4, edition, [&](const Line& line) { return line.pstr == pstr; }));
    };
    DocumentDescription form = formWithoutTables(
        context, 1, "wordf1n.dot", {"<shapka0>", "<shapka1>", {"<nmesr>", current.r_nmesr}, {"<godr>", current.r_god}});
    form.sections = {side("1", "Активы"), side("2", "Собственный капитал и обязательства")};
    return form;
}

DocumentDescription p_pw2nn(const DocumentContext& context, const FormCursor& fb4) {
    DocumentDescription form = periodForm(context, 2, "wordf2n.dot");
    // The section is taken out before the lines are divided into pages.
    form.sections = pagesOf(withoutSection(fb4, "41"), context.current);
    return form;
}

DocumentDescription p_pw3nn(const DocumentContext& context, const FormCursor& fc4) {
    DocumentDescription form = periodForm(context, 3, hasTemplatesOf2014(context) ? "wordf3nn.dot" : "wordf3n.dot");
    form.sections = pagesOf(fc4, context.current);
    return form;
}

DocumentDescription p_pw4nn(const DocumentContext& context, const FormCursor& fd4) {
    DocumentDescription form = periodForm(context, 4, "wordf4n.dot");
    form.sections = pagesOf(fd4, context.current);
    return form;
}

DocumentDescription p_pw6_nn(const DocumentContext& context, const FormCursor& fxx) {
    const auto everyLine = [](const Line&) { return true; };
    DocumentDescription form = periodForm(context, 5, hasTemplatesOf2014(context) ? "wordf6nn.dot" : "wordf6n.dot");
    // One table without page starts holds all lines, with names cut at 150 characters instead of
    // the usual 180.
    form.sections = {{.shape = {columnsFrom2012(fxx.form, context.current)},
                      .lines = printedLines(fxx, edition, everyLine, shortNameLength)}};
    return form;
}

}  // namespace korvint
