/*
 * Times the making of documents from generated data: a form with 100 lines, a balance sheet, and
 * the email package of a group. The forms are read before the loop, so describing and rendering
 * them is what counts.
 */
#include "generated_site.h"
#include "output/documents/email_package.h"
#include "output/documents/renderers.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(DocumentWith100Lines) {
    const DocumentContext context(workstation);
    FormCursor fc4 = formCursor(workstation.read(), Form::Equity, generatedKey(7));
    fc4.lines.resize(100, FormLine(fc4.lines.front()));
    for (auto _ : state) benchmark::DoNotOptimize(f__word(describeForm(context, fc4), context));
}

KORVINT_BENCHMARK(BalanceSheetDocument) {
    const DocumentContext context(workstation);
    const FormCursor fa4 = formCursor(workstation.read(), Form::Balance, generatedKey(7));
    for (auto _ : state) benchmark::DoNotOptimize(f__word(describeForm(context, fa4), context));
}

KORVINT_BENCHMARK(EmailPackageOfGroupOf30) {
    DocumentContext context(workstation);
    context.header = {.key = generatedKey(0), .r_shifr = "0"};
    // Regrouping stays in this change, which is never committed, so other benchmarks keep the
    // original groups.
    PeriodChange uncommitted(workstation.data(), workstation.current.period);
    uncommitted.edit(Organization::table, [](dbf::Table& table) {
        int number = 0;
        // Integer division makes groups of 30: rows 0 to 29 get "0", the group set in the context,
        // and rows 30 to 59 get "1".
        dbf::updateRows<Organization>(table, [&](Organization& row) { row.shifr = QString::number(number++ / 30); });
    });
    for (auto _ : state) benchmark::DoNotOptimize(emailPackage(uncommitted, context));
}

}  // namespace
}  // namespace korvint
