/*
 * Times the writing of a long list in both Excel formats; building the list is part of each round.
 */
#include "generated_site.h"
#include "output/list_sheet.h"

namespace korvint {
namespace {

// Numbers and names repeat every 2000 rows, so most texts occur 15 times. Amounts differ by row
// and column: row 1 has 7922 in column 3.
excel::Workbook longList() {
    excel::Sheet sheet("Список");
    ListSheet list(sheet, 1, 10);
    for (int row = 0; row < 30'000; ++row) {
        list.addRow().text(1, QString::number(row % 2000)).text(2, QString("Организация %1").arg(row % 2000));
        for (int column = 3; column <= 10; ++column) list.amount(column, Amount{row} * 7919 + column);
    }
    list.drawBorders();
    return {"list.xlt", {std::move(sheet)}};
}

KORVINT_BENCHMARK(WorkbookOf30000Rows) {
    for (auto _ : state) benchmark::DoNotOptimize(excel::toXlsx(longList()));
}

KORVINT_BENCHMARK(BinaryWorkbookOf30000Rows) {
    for (auto _ : state) benchmark::DoNotOptimize(excel::toXls(longList()));
}

}  // namespace
}  // namespace korvint
