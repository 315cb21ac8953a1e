/*
 * Builds descriptions of Word documents: file name, template, placeholder texts and closing
 * signatures. The single statements turn their amounts into numbered placeholders, while the group
 * summary passes its amounts on as table rows. Both fund documents reorder stored amounts through
 * the same helper, so their columns agree.
 */
#include "output/documents/statements.h"

namespace korvint {
namespace {

constexpr int fundColumns = 8;

/// The innovation-fund statement prints `sum1` to `sum5` and `sum7` to `sum9`.
Amounts printedFundAmounts(const Amounts& fx0) {
    // Index 5, which is `sum6`, is skipped, so `sum7` moves to place 5 and is printed as `<s6>`.
    return {{fx0[0], fx0[1], fx0[2], fx0[3], fx0[4], fx0[6], fx0[7], fx0[8]}};
}

/// The fund is kept in thousands of rubles, whatever the period's unit of measure.
Placeholders fundHeading(const CurrentPeriod& current) {
    return {{"<nmesr>", monthsOf(current.period)}, {"<godr>", current.r_god}, "<npr>", {"<edi>", "Тыс.руб."}};
}

Placeholders withAmounts(Placeholders heading, std::span<const Amount> amounts) {
    int column = 0;
    // Numbering starts at 1 and follows the order of the span. A zero amount gives a blank, not
    // "0".
    for (const Amount amount : amounts) {
        heading.emplace_back(QString("<s%1>").arg(++column), amount == 0 ? " " : signedAmount(amount));
    }
    return heading;
}

}  // namespace

QString monthsOf(Period period) {
    constexpr std::array rr = {"январь - март  ", "январь - июнь  ", "январь - сентябрь  ", "январь - декабрь  "};
    // Quarters 1 to 4 map to places 0 to 3, so quarter 2 gives "январь - июнь  ". Another quarter
    // makes `at` throw.
    return rr.at(period.kv - 1);
}

DocumentDescription p_pw21(const DocumentContext& context, const Amounts& fx0) {
    const CurrentPeriod& current = context.current;
    const int god = current.period.god;
    // The year picks the template: 2013 takes "wordf21.dot", 2014 "wordf21n.dot" and 2015
    // "wordf21nn.dot".
    return {
        .fileName = balanceChangeDocument,
        .templateName = god < 2014    ? "wordf21.dot"
                        : god == 2014 ? "wordf21n.dot"
                                      : "wordf21nn.dot",
        .placeholders = withAmounts({{"<nmesr>", current.r_nmesr}, {"<godr>", current.r_god}, "<npr>", "<edi>"}, fx0),
        .ending = balanceChangeSignatures(context)};
}

DocumentDescription p_pw16(const DocumentContext& context, const Amounts& fx0) {
    const Amounts tmppsp = printedFundAmounts(fx0);
    // The span is cut to the eight printed amounts, since each further element would add a
    // placeholder.
    return {.fileName = innovationFundDocument,
            .templateName = "wordf16.dot",
            .placeholders = withAmounts(fundHeading(context.current), std::span(tmppsp).first(fundColumns)),
            .ending = innovationFundSignatures(context, 5)};
}

DocumentDescription p_pw16sv(const DocumentContext& context, std::vector<PrintedLine> fxx) {
    // `fxx` is the function's own copy, so its amounts can be reordered in place before it is
    // moved into the section.
    for (PrintedLine& line : fxx) line.amounts = printedFundAmounts(line.amounts);
    const TableShape shape{.columns = std::vector<AmountColumn>(fundColumns), .continuesTemplate = true};
    return {.fileName = fundSummaryDocument,
            .templateName = "wordf16s.dot",
            .placeholders = fundHeading(context.current),
            .amounts = {.align = word::Align::Right},
            .sections = {{.shape = shape, .lines = std::move(fxx)}},
            .ending = innovationFundSignatures(context, 2)};
}

}  // namespace korvint
