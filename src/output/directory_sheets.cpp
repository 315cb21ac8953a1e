/*
 * Fills the directory's template sheets row by row through `ListSheet`. The two lists by
 * department share `writeByDepartment`, which writes the caption, headings and borders and calls
 * back for each organization; the inclusion lists share `writeCountedList`. Running numbers live
 * in locals that the callbacks capture by reference, so they carry over from row to row and depend
 * on the order in which the caller supplies the rows.
 */
#include "output/directory_sheets.h"

#include "output/list_sheet.h"

namespace korvint {
namespace {

// The usual first row of a list, below the caption in row 2; `vexe` passes its own.
constexpr int firstRow = 4;

/// `writeRow` fills the row of each organization under the heading of its department.
void writeByDepartment(excel::Sheet& sheet, const CurrentPeriod& current, int lastColumn,
                       std::span<const DirectoryRow> fp5, auto&& writeRow) {
    sheet.write({2, 1}, dayAfterText(current));
    ListSheet list(sheet, firstRow, lastColumn);
    for (const auto department : runsOf(fp5, &DirectoryRow::kypr)) {
        // The heading comes from the first row of the run, so the rows with one `kypr` are taken
        // to share one `nypr`.
        list.addHeading(department.front().nypr.trimmed()).fontSize(13);
        for (const DirectoryRow& row : department) writeRow(list.addRow(), row);
    }
    list.drawBorders();
}

/// The name of a member's group, which is its head's without the mark of a consolidation.
QString groupName(const DirectoryRow& row) {
    // The mark is taken to end the name: seven characters go, so "Х (свод.)" becomes "Х".
    constexpr int markLength = 7;
    if (row.nprh.isEmpty() || row.npr.trimmed() == row.nprh) return {};
    // A head's name without the mark gives two blanks, not its name. The clamp matters for a name
    // of just "(свод.", where 6 - 7 is -1 and `left` with a negative count would return the whole
    // string.
    return row.nprh.contains("(свод.") ? row.nprh.left(std::max<int>(row.nprh.size() - markLength, 0)).trimmed() : "  ";
}

void writeCountedList(excel::Sheet& sheet, const CurrentPeriod& current, std::span<const Organization> rows) {
    sheet.write({2, 1}, periodText(current));
    ListSheet list(sheet, firstRow, 2);
    for (const Organization& row : rows) list.addRow().text(1, row.noysl).text(2, row.npr);
    // Three organizations fill rows 4 to 6, and their total goes into row 9.
    sheet.write({list.row() + 3, 2}, blanks(26) + "Всего - " + rightAligned(std::ssize(rows), 3));
}

}  // namespace

void writeDirectory(excel::Sheet& sheet, const CurrentPeriod& current, std::span<const DirectoryRow> fp5) {
    // Numbers the members under their head: head, member, member, head, member gives 1, 2, 1. Only
    // a row that is not a member resets it, so each head has to come directly before its own
    // members. A new department alone does not reset it.
    int members = 0;
    writeByDepartment(sheet, current, 7, fp5, [&](ListSheet& list, const DirectoryRow& row) {
        // A zero leaves the cell empty.
        if (row.probed > 0) list.number(1, row.probed);
        if (row.key.isMember()) {
            list.verbatim(3, numberedMember(++members, row.nprf));
        } else {
            list.verbatim(2, ' ' + row.noysl.trimmed()).text(3, row.nprf).bold(2, 3);
            members = 0;
        }
        list.text(4, row.fiog).text(5, row.fioz).text(6, row.tel).text(7, row.notr);
    });
}

void writeTaxpayerNumbers(excel::Sheet& sheet, const CurrentPeriod& current, std::span<const DirectoryRow> fp5) {
    // Runs on through all departments, so the last number is the count of organizations.
    int number = 0;
    writeByDepartment(sheet, current, 5, fp5, [&](ListSheet& list, const DirectoryRow& row) {
        list.number(1, ++number).text(2, row.noysl).text(3, row.npr).text(4, row.unn).verbatim(5, groupName(row));
    });
}

void writeInclusionLists(excel::Workbook& workbook, const CurrentPeriod& current, const InclusionLists& lists) {
    constexpr auto firstSheet = "Вошедшие в свод";
    writeCountedList(workbook.select(firstSheet), current, lists.fp5v);
    writeCountedList(workbook.select("Несдавшие отчет"), current, lists.fp5);
    writeCountedList(workbook.select("Вошедшие унитарные"), current, lists.fp5y);
    writeCountedList(workbook.select("Вошедшие акционерные"), current, lists.fp5a);
    // Selects the first list again, so that the last one written is not left as the selected
    // sheet.
    workbook.select(firstSheet);
}

void vexe(excel::Sheet& sheet, std::span<const NameChange> fp5) {
    ListSheet list(sheet, 3, 4);
    for (const NameChange& row : fp5) {
        list.addRow().text(1, row.npr).text(2, row.noysl).text(3, row.nprg).text(4, row.npra);
    }
    list.drawBorders();
}

void writeNames(excel::Sheet& sheet, std::span<const Organization> fxx) {
    ListSheet list(sheet, firstRow, 1);
    for (const Organization& row : fxx) {
        // A member gets seven blanks where its head shows its own code.
        const QString lead = row.key.isMember() ? blanks(7) : row.noysl.trimmed() + ' ';
        list.addRow().verbatim(1, lead + row.npr.trimmed()).fontSize(10);
        sheet.align(excel::Position{list.row(), 1}, excel::Horizontal::General);
    }
    list.drawBorders();
}

}  // namespace korvint
