/*
 * Describes the entry form of each edition as data: its pages, column headings, the test for lines
 * open to entry, and a few switches. One function builds each description, and the two older
 * editions share their list of pages. The descriptions are built together on the first request and
 * then handed out by reference.
 */
#include "entry/entry_description.h"

namespace korvint {
namespace {

using enum Form;

bool hasCode(const Line& line) {
    return !line.kstr.isBlank();
}

// Stricter than `hasCode`: a code such as " 10" is not blank, yet it fails here because of its
// leading space.
bool startsWithCode(const Line& line) {
    return line.kstr[0] != ' ';
}

bool hasOwnCode(const Line& line) {
    return hasCode(line) && !line.isHeading();
}

// Only the first 16 characters of the name count, so a name that starts further right is taken as
// absent.
bool hasCodeAndName(const Line& line) {
    return hasCode(line) && !line.nstr.left(16).trimmed().isEmpty();
}

EntryDescription vvf1v_n() {
    const QString lastYear = "За аналогичный период прошлого года (гр.4)";
    const QStringList equity = {
        "Уставный капитал(гр.3)",
        "Неоплач.час ть уставного капитала (гр.4)",
        "Собственные акции (доли в уст. капитале) (гр.5)",
        "Резервный капитал (гр.6)",
        "Добавочный капитал (гр.7)",
        "Нераспреде ленная при быль (убы ток) (гр.8)",
        "Чистая прибыль (убыток) (гр.9)",
        "Итого (гр.10)",
    };
    return {
        .edition = Edition::From2012,
        .pages = {{Balance, hasCodeAndName, {"На отчетный период (гр.3)", "На конец прошл. года (гр.4)"}},
                  {ProfitLoss, hasCodeAndName, {"За отчетный период     (гр.3)", lastYear}},
                  {Equity, hasCodeAndName, equity, "Код стр оки"},
                  {CashFlow, hasCodeAndName, {"За отчетный период (гр.3)", lastYear}}},
        .showsUnit = true,
        .replacesEveryStamp = true,
        .consolidatedMark = "(свод",
        .lineHeading = "Стр.",
    };
}

QStringList numberedHeadings() {
    return {"Графа 3", "Графа 4", "Графа 5", "Графа 6"};
}

// The older editions differ only in the headings of the profit and loss page.
std::vector<PageDescription> fivePages(const QStringList& profitLossHeadings) {
    return {
        {Balance, startsWithCode, {"На начало года", "На отчетный период"}},
        {ProfitLoss, startsWithCode, profitLossHeadings},
        {Equity, hasCode, numberedHeadings()},
        {CashFlow, hasCode, numberedHeadings()},
        {Appendix, hasOwnCode, numberedHeadings()},
    };
}

// The mark includes the full stop, so a name with "(свод)" matches the 2012 mark but not this one.
EntryDescription vvf1v_() {
    return {
        .edition = Edition::From2008,
        .pages = fivePages(numberedHeadings()),
        .consolidatedMark = "(свод.",
        .lineHeading = "Строка",
        .fewestBreakdownColumns = 4,
    };
}

// `consolidatedMark` stays empty, which makes `isConsolidated` answer false for this edition.
EntryDescription vvf1v() {
    return {
        .edition = Edition::Before2008,
        .pages = fivePages({"За отчетный период", "За аналог.период прошл.года"}),
        .hasDeletionMarks = true,
    };
}

}  // namespace

const EntryDescription& entryDescription(Edition edition) {
    // The index is the number of the edition, so the order must follow the `Edition` values.
    static const std::array byEdition = {vvf1v(), vvf1v_(), vvf1v_n()};
    return byEdition[static_cast<int>(edition)];
}

}  // namespace korvint
