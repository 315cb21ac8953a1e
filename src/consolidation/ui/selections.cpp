/*
 * Runs the selections: each collects organizations, lines and, where needed, periods, then prints
 * the result or writes it to a workbook. An empty or oversized answer ends the selection with a
 * message before any data is gathered. For the side-by-side selections a common entry point first
 * settles whether reports or the IVS data set are the source. They also name data that can't be
 * found and then go on with the rest.
 */
#include "consolidation/ui/selections.h"

#include "consolidation/period_selections.h"
#include "consolidation/ui/choosers.h"
#include "consolidation/ui/printouts.h"
#include "entry/chosen_organization.h"
#include "output/line_data_sheets.h"
#include "output/selection_sheets.h"
#include "output/ui/show_workbook.h"
#include "platform/files/paths.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

constexpr auto linesCaption = "Выберите строки для печати данных";
// The limits on lines and periods reject a larger choice instead of cutting it short. The last
// constant only shortens a message.
constexpr std::size_t mostLines = 8;
constexpr std::size_t mostPeriods = 10;
constexpr qsizetype mostNamedAsMissing = 12;

std::vector<NamedLine> askForLines(const Workstation& workstation, const QString& request, const QString& caption) {
    forms::inform(request);
    return p_str_per(workstation, caption);
}

std::vector<PeriodRow> askForPeriods(const Workstation& workstation, const QString& request) {
    forms::inform(request);
    return p_mes(workstation, "Выберите отчетные даты");
}

/// Nothing when the selection ends here.
std::optional<std::vector<Organization>> organizationsOf(Workstation& workstation, Source source) {
    // An empty choice becomes "nothing" without a message of its own, since `askForListed` has
    // already told the user that none was chosen.
    if (source == Source::Reports) {
        std::vector fx5 = askForListed(workstation);
        return fx5.empty() ? std::nullopt : std::optional(std::move(fx5));
    }
    std::optional consolidated = ivsOrganizations(workstation.read());
    // Only a data set that has not been formed ends the selection here, and the message shows the
    // folder it was looked for in. A list that exists is passed on as it is.
    if (!consolidated) {
        const QString folder = shownPath(workstation.read().ivs().folder());
        forms::inform("Данные для ИВС за отчетный период не сформированы: " + folder);
    }
    return consolidated;
}

void tellMissing(const Workstation& workstation, Source source, std::span<const PeriodRow> f55,
                 std::span<const NamedLine> fx4) {
    const QStringList missing = missingData(workstation.read(), source, f55, fx4);
    if (missing.isEmpty()) return;
    // `first` must not be asked for more entries than there are, hence the minimum. Of 15 missing
    // items 12 are named and "и еще 3" follows; with 12 or fewer that last line is left out.
    QStringList lines = missing.first(std::min(missing.size(), mostNamedAsMissing));
    if (missing.size() > lines.size()) lines << QString("и еще %1").arg(missing.size() - lines.size());
    forms::inform("Эти данные не найдены и в выборку не войдут:\n" + lines.join('\n'));
}

void selectLineByPeriods(const Workstation& workstation, Source source, Chosen fx5) {
    const std::vector fx4 =
        askForLines(workstation, "Выберите 1 строку для печати данных", "Выберите строку для печати данных");
    // The line chooser allows several marks, so the count is checked here. Everything below relies
    // on `fx4.front()` being the only line.
    if (fx4.size() != 1) return forms::inform("Не выбраны строки или выбрано больше одной строки");
    if (fx4.front().kform == Form::Appendix) return forms::inform("По периодам выбираются только строки форм 1-4");
    const std::vector f55 = askForPeriods(workstation, "Выберите отчетные даты для печати данных");
    if (f55.empty()) return forms::inform("Не выбраны даты");

    tellMissing(workstation, source, f55, fx4);
    vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
        const std::vector fxx = lineByPeriods(workstation.read(), source, fx5, fx4.front(), f55);
        writeLineByPeriods(workbook, workstation.current, fx4.front(), fxx);
    });
}

void selectEightLines(const Workstation& workstation, Source source, Chosen fx5) {
    const QString request = source == Source::Ivs ? "Выберите до 8 строк ф.1 или ф.2 для печати данных"
                                                  : "Выберите до 8 строк ф.1, ф.2, ф.4 для печати данных";
    const std::vector marked = askForLines(workstation, request, "Выберите строки до 8 для печати данных");
    // The limit applies to the lines as marked, before `usedLines` is applied for the source: nine
    // marks are refused whatever it would return.
    if (marked.empty() || marked.size() > mostLines) {
        return forms::inform("Не выбраны строки или выбрано больше 8 строк");
    }

    const std::vector fx4 = usedLines(marked, source);
    // This selection covers the current period alone, which is wrapped as a list of one because
    // `tellMissing` expects periods.
    tellMissing(workstation, source, std::array{PeriodRow{workstation.current.period, workstation.current.r_nkv}}, fx4);
    vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
        // Uses the same `fx4` as the writer below, so that the amounts and the line headings
        // agree.
        const std::vector fxx = linesSideBySide(workstation.read(), source, fx5, fx4);
        writeLinesSideBySide(workbook, workstation.current, fx4, fxx);
    });
}

void selectTenPeriods(const Workstation& workstation, Chosen fx5) {
    const std::vector marked =
        askForLines(workstation, "Выберите  строки ф.1, ф.2, ф.4 для печати данных", linesCaption);
    if (marked.empty()) return forms::inform("Не выбраны строки ");
    const std::vector f55 = askForPeriods(workstation, "Выберите отчетные даты(до 10) для печати данных");
    // Both bounds are tested together, so the user gets one message for no dates and for more than
    // ten. The number of lines has no upper limit here.
    if (f55.empty() || f55.size() > mostPeriods) return forms::inform("Не выбраны даты или выбрано > 10");

    const std::vector fx4 = usedLines(marked, Source::Reports);
    tellMissing(workstation, Source::Reports, f55, fx4);
    vexespr(workstation, selectionsTemplate, [&](excel::Workbook& workbook) {
        const std::vector fxx = periodsSideBySide(workstation.read(), fx5, fx4, f55);
        writePeriodsSideBySide(workbook, workstation.current, f55, fxx);
    });
}

}  // namespace

void viborka(Workstation& workstation) {
    const std::vector fx5 = askForListed(workstation);
    if (fx5.empty()) return;
    const std::vector fx4 = askForLines(workstation, linesCaption, linesCaption);
    if (fx4.empty()) return forms::inform("Не выбраны строки");

    const Edition edition = workstation.current.edition();
    const std::vector fxx = filledLines(workstation.read(), fx5, fx4, edition);
    // Periods before 2012 leave here for the printed layout; the workbook is written only from
    // that edition on.
    if (edition != Edition::From2012) return printSelection(workstation, fxx);
    vexespr(workstation, selectionsTemplate,
            [&](excel::Workbook& workbook) { writeSelection(workbook, workstation.current, fxx); });
}

void viborka330(Workstation& workstation) {
    askForGroup(workstation);
    // Read after the group was chosen, because that choice is what puts the name into the header.
    const QString r_zag = workstation.header.r_npr;
    const std::vector fx5 = askForListed(workstation);
    if (fx5.empty()) return;
    const std::vector fxx = profitLines(workstation.read(), fx5);
    printProfitLines(workstation, r_zag, fxx);
}

void viborkappp(Workstation& workstation, Selection selection) {
    using enum Selection;
    // Only the two IVS selections read the IVS data set. `TenPeriods` therefore comes with reports
    // as its source, which `selectTenPeriods` takes for granted.
    const Source source = selection == IvsLineByPeriods || selection == IvsEightLines ? Source::Ivs : Source::Reports;
    const std::optional fx5 = organizationsOf(workstation, source);
    if (!fx5) return;
    switch (selection) {
        case LineByPeriods:
        case IvsLineByPeriods: return selectLineByPeriods(workstation, source, *fx5);
        case EightLines:
        case IvsEightLines: return selectEightLines(workstation, source, *fx5);
        case TenPeriods: return selectTenPeriods(workstation, *fx5);
    }
}

}  // namespace korvint
