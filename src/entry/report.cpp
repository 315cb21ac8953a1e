/*
 * Loads an organization's forms into pages and writes them back. Opening may first remove a
 * withdrawn line from storage, then turns each described form into a page whose lines are shown,
 * kept unnamed or left out. Saving works from those pages: it removes the stored rows that a page
 * stands for and appends the lines that still have amounts. Both directions go through tablesFor()
 * with the same mode, so a report is saved to the tables it was read from.
 */
#include "entry/report.h"

#include <algorithm>
#include <set>

namespace korvint {
namespace {

constexpr int registerNumberWidth = 15;

/// A line that one annual report no longer had, although its line directory still lists it. No organization keeps it.
struct WithdrawnLine {
    Period period;
    Form form;
    LineCode kstr;
};

constexpr WithdrawnLine withdrawnOnOpening{{2011, 4}, Form::Appendix, "079"};
constexpr WithdrawnLine withdrawnOnSaving{{2007, 4}, Form::Equity, "057"};

bool holdsLine(const ReportTable& table, LineCode kstr) {
    return std::ranges::any_of(table.records(), [&](dbf::Record record) { return table.kstr(record) == kstr; });
}

void withdrawOnOpening(const Workstation& workstation) {
    const WithdrawnLine line = withdrawnOnOpening;
    if (workstation.current.period != line.period) return;
    if (!holdsLine(workstation.read().report(line.form), line.kstr)) return;  // viewing needs no right to write
    workstation.commit([&](PeriodChange& change) {
        change.edit(line.form, [&](ReportTable& table) {
            table.removeIf([&](dbf::Record record) { return table.kstr(record) == line.kstr; });
        });
    });
}

// Called for every saved form, hence the test of the form. The rows go by their own stamp and
// code, whatever period or organization is being saved.
void withdrawOnSaving(ReportTable& table) {
    const WithdrawnLine line = withdrawnOnSaving;
    if (table.layout().form != line.form) return;
    const Stamp stamp = line.period.stamp();
    table.removeIf([&](dbf::Record record) { return table.kstr(record) == line.kstr && table.stamp(record) == stamp; });
}

ReportPage pageOf(const FormCursor& all, const PageDescription& description, EntryMode mode) {
    ReportPage page{{all.form}};
    for (const FormLine& line : all.lines) {
        if (mode != EntryMode::Entry) {
            // Outside entry mode nothing is filtered, so unnamed stays empty.
            page.cursor.lines.push_back(line);
        } else if (description.isEntered(line)) {
            (line.nstr.isEmpty() ? page.unnamed : page.cursor.lines).push_back(line);
        }
    }
    // Runs parallel to cursor.lines, with nothing struck out at first. Code that adds or removes
    // lines must keep both the same length, because lines() reads them by one index.
    page.deleted.resize(page.cursor.lines.size());
    return page;
}

/// The lines whose stored rows the page stands for: all that it holds, struck out and hidden ones too, that can be
/// stored. A stored line that the form never showed is no business of the save.
std::set<LineCode> replacedCodes(const ReportPage& page) {
    std::set<LineCode> codes;
    for (const std::vector<FormLine>* lines : {&page.cursor.lines, &page.unnamed}) {
        for (const FormLine& line : *lines) {
            if (isStorable(line)) codes.insert(line.kstr);
        }
    }
    return codes;
}

// If a page holds 010 with an amount, 020 struck out and 030 with zeros, the stored rows of all
// three go and only 010 is written again.
void storePage(ReportTable& table, const ReportPage& page, const EntryDescription& description, ReportRow row) {
    const std::set<LineCode> replaced = replacedCodes(page);
    // Has to come before the appending, or it would take the new rows away as well.
    table.removeIf([&](dbf::Record record) {
        return table.key(record) == row.key && replaced.contains(table.kstr(record)) &&
               (description.replacesEveryStamp || table.stamp(record) == row.stamp);
    });
    // The row is this function's own copy: stamp, organization and key stay the same while each
    // line puts in its code and amounts.
    for (const FormLine& line : page.lines()) {
        row.kstr = line.kstr;
        row.amounts = line.amounts;
        if (isStorable(line) && !row.amounts.allZero()) table.append(row);
    }
    if (description.edition != Edition::From2012) withdrawOnSaving(table);
}

}  // namespace

bool isStorable(const Line& line) {
    return line.kstr[0] != ' ';
}

std::vector<FormLine> ReportPage::lines() const {
    std::vector<FormLine> kept;
    for (std::size_t row = 0; row < cursor.lines.size(); ++row) {
        if (!deleted[row]) kept.push_back(cursor.lines[row]);
    }
    // Unnamed lines have no strike-out mark, so they are always kept, after those on the screen.
    kept.insert(kept.end(), unnamed.begin(), unnamed.end());
    return kept;
}

std::vector<FormCursor> Report::cursors() const {
    std::vector<FormCursor> all;
    for (const ReportPage& page : pages) all.push_back(page.cursor);
    return all;
}

Report openReport(const Workstation& workstation, EntryMode mode) {
    Report report{entryDescription(workstation.current.edition()), mode};
    // Comes before the tables are read, so that the pages no longer contain the withdrawn line.
    if (mode != EntryMode::IvsView) withdrawOnOpening(workstation);
    const PeriodTables tables = tablesFor(mode, workstation.read());
    for (const PageDescription& page : report.description.pages) {
        report.pages.push_back(pageOf(formCursor(tables, page.form, workstation.header.key), page, mode));
    }
    return report;
}

void saveReport(const Workstation& workstation, const Report& report) {
    const ReportRow owner{workstation.current.period.stamp(), workstation.header.r_prin, workstation.header.key};
    // All pages go into one commit.
    workstation.commit([&](PeriodChange& period) {
        PeriodChange change = tablesFor(report.mode, period);
        for (const ReportPage& page : report.pages) {
            const Form form = page.cursor.form;
            // In this mode a form may have no table to change, and its page is then passed over.
            if (report.mode == EntryMode::IvsView && !change.has(tableOf(form))) continue;
            change.edit(form, [&](ReportTable& table) { storePage(table, page, report.description, owner); });
        }
    });
}

QString reportCaption(const Workstation& workstation, const EntryDescription& description) {
    const ReportHeader& header = workstation.header;
    // Padding lines up the names behind numbers of different length; a number longer than the
    // width is not cut.
    const QString start = workstation.current.caption() + "   " + header.r_noysl.leftJustified(registerNumberWidth);
    if (!description.showsUnit) return start + header.r_npr;
    return start + header.r_npr.trimmed() + ' ' + workstation.current.r_edi;
}

}  // namespace korvint
