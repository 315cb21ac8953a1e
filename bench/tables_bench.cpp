/*
 * Times the basic work on tables: reading the main forms, replacing one organization's rows and
 * looking for duplicate lines.
 */
#include "generated_site.h"
#include "shell/duplicate_lines.h"

namespace korvint {
namespace {

KORVINT_BENCHMARK(ReadForms1To4) {
    for (auto _ : state) {
        const PeriodTables tables = workstation.read();
        for (const Form form : mainForms(tables.edition())) benchmark::DoNotOptimize(tables.report(form).rows());
    }
}

KORVINT_BENCHMARK(ReplaceOneOrganization) {
    const OrgKey key = generatedKey(7);
    std::map<Form, std::vector<ReportRow>> report;
    // The rows are read before the loop and put back unchanged, so the rounds measure the
    // replacement alone and the tables don't grow.
    for (const Form form : mainForms(Edition::From2012)) report[form] = workstation.read().report(form).rows(key);
    for (auto _ : state) {
        workstation.commit([&](PeriodChange& change) {
            for (const auto& [form, rows] : report) change.replaceRows(form, key, rows);
        });
    }
}

KORVINT_BENCHMARK(DuplicateLineCheck) {
    for (auto _ : state) benchmark::DoNotOptimize(duplicateLines(workstation.read()));
}

}  // namespace
}  // namespace korvint
