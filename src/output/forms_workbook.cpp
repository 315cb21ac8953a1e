/*
 * Fills one sheet of the workbook for each cursor: the heading block, up to three sections of
 * lines, then the signatures. The sections and signatures are appended through one row cursor, so
 * the order of writing decides where things stand. The form's shape supplies columns, heights and
 * page breaks, and the section rule decides which lines go where.
 */
#include "output/forms_workbook.h"

#include "output/form_sheet_shape.h"
#include "output/list_sheet.h"

namespace korvint {
namespace {

using excel::Horizontal;
using excel::Position;
using excel::Range;

// The names take columns 1 and 2.
constexpr int codeColumn = 3;
constexpr int firstAmountColumn = 4;

constexpr Position titleCell = {5, 1};
constexpr Position periodCell = {6, 1};
constexpr Position firstDetailCell = {9, 2};

constexpr int sectionCount = 3;
constexpr int signatureIndent = 7;  // blanks

// In points.
constexpr double smallFont = 9;
constexpr double smallestFont = 8;
constexpr double numbersHeight = 10;

/// Those of the Word forms, in the narrower spelling that the sheets' columns have room for.
QStringList amountTitles(Form form, const CurrentPeriod& current) {
    // The number of titles must agree with the shape's last column: equity has eight, for columns
    // 4 to 11, and the other forms two, for columns 4 and 5.
    if (form == Form::Equity) {
        return {"Уставный капитал",
                "Неоплаченная часть уставного капитала",
                "Собственные акции(доли в уставном капитале)",
                "Резервный капитал",
                "Добавочный капитал",
                "Нераспределенная прибыль (непокрытый убыток)",
                "Чистая прибыль (убыток)",
                "Итого"};
    }
    const QString thisYear = ' ' + current.r_god + "г.";
    const QString lastYear = QString(" %1г.").arg(current.period.god - 1);
    // The balance compares a day with the end of the year before, the remaining forms a period
    // with the same period a year earlier. For 2016 the second title names 2015.
    if (form == Form::Balance) return {"На " + current.r_nmesr.trimmed() + thisYear, "На 31 декабря" + lastYear};
    return {"За " + current.r_nkv.trimmed() + thisYear, "За " + current.r_nkv.trimmed() + lastYear};
}

// Writes one form on one sheet. It keeps references to the sheet, the period and the header, which
// must outlive it, and is meant for a single call of `write`, because the row cursor is not set
// back.
class FormSheet {
public:
    FormSheet(excel::Sheet& sheet, const DocumentContext& context, Form form)
        : sheet_(sheet), current_(context.current), header_(context.header), form_(form) {}

    void write(const FormCursor& cursor) {
        writeHeader();
        for (int section = 1; section <= sectionCount; ++section) writeSection(section, linesOf(cursor, section));
        // The borders reach down to the current row. They are drawn after the last section and
        // before the signatures, which would otherwise be framed as part of the table.
        list_.drawBorders();
        writeSignatures();
    }

private:
    void writeColumn(Position top, const QStringList& texts) {
        // `top` is a copy, so moving it down a row for each text leaves the caller's position
        // alone.
        for (const QString& text : texts) sheet_.write({top.row++, top.column}, text.trimmed());
    }

    void writeHeader() {
        const QString r_shapka2 = QString("Приложение %1").arg(formNumber(form_));
        writeColumn({1, shape_.legalHeadingColumn}, {r_shapka2, current_.r_shapka0, current_.r_shapka1});
        // From 2014 the equity form has another title, which is written over the title cell. In
        // other cases that cell is not touched.
        if (form_ == Form::Equity && current_.period.god >= 2014) {
            sheet_.write(titleCell, "ОТЧЕТ ОБ ИЗМЕНЕНИИ СОБСТВЕННОГО КАПИТАЛА");
        }
        sheet_.write(periodCell,
                     form_ == Form::Balance ? dayText(current_.r_nmesr, current_.r_god) : periodText(current_));
        // The seven texts take rows 9 to 15 of column 2, so their order must match the template's
        // captions.
        writeColumn(firstDetailCell, {header_.r_npr, header_.r_unn, header_.r_vdeyt, header_.r_formm, header_.r_noypr,
                                      current_.r_edi, header_.r_adress});
    }

    std::vector<PrintedLine> linesOf(const FormCursor& cursor, int section) const {
        // In the third section of the balance, lines with a blank code are left out. If nothing
        // else is there, the list is empty and the section gets no heading rows either.
        const bool hasHeadings = form_ != Form::Balance || section != sectionCount;
        return printedLines(cursor, Edition::From2012, [&](const Line& line) {
            return sectionOf(form_, line) == section && (hasHeadings || !line.kstr.isBlank());
        });
    }

    void writeSection(int section, const std::vector<PrintedLine>& tmppsp) {
        // An empty section leaves `endsPage_` as it was, so a break due after the section before
        // it still comes above the next one written.
        if (tmppsp.empty()) return;
        // The cursor stands on the last filled row, so the break falls above the heading row that
        // is added next.
        if (endsPage_) sheet_.breakPageAbove(list_.row() + 1);
        // With a limit of 1, sections 2 and 3 share a page. Equity has a limit of 2, so its third
        // section starts a page too.
        endsPage_ = section <= shape_.lastSectionWithOwnPage;

        const QString side = section == 1 ? "Активы" : "Собственный капитал и обязательства";
        const QStringList titles = amountTitles(form_, current_);
        writeHeadingRow(form_ == Form::Balance ? side : "Наименование показателей", "Код строки", titles);
        list_.fontSize(smallFont).height(shape_.titlesHeight);
        // Columns are numbered under their titles. The name and the code are 1 and 2, so the
        // amounts start at 3: two titles give "3" and "4".
        QStringList numbers;
        while (numbers.size() < titles.size()) numbers << QString::number(numbers.size() + 3);
        writeHeadingRow("1", "2", numbers);
        list_.fontSize(smallestFont).height(numbersHeight);
        for (const PrintedLine& line : tmppsp) writeLine(line, section);
    }

    void writeHeadingRow(const QString& name, const QString& code, const QStringList& amounts) {
        // The name fills columns 1 and 2 as one cell, and the grey covers the whole row of the
        // list.
        list_.addRow().text(1, name).merge(1, 2).text(codeColumn, code).grey();
        for (int column = firstAmountColumn; const QString& text : amounts) list_.text(column++, text);
        sheet_.restyle(Range::inRow(list_.row(), 1, shape_.lastColumn), [](excel::Style& style) {
            style.horizontal = Horizontal::Center;
            style.wraps = true;
            style.shrinks = false;
        });
    }

    void writeLine(const PrintedLine& line, int section) {
        list_.addRow()
            .text(1, line.nstr)
            .merge(1, 2)
            .text(codeColumn, line.kstr)
            .height(rowHeight(form_, section, line));
        if (line.pri) list_.bold();
        const bool hasName = !line.nstr.trimmed().isEmpty();
        // Headings have no amounts, and neither have nameless equity rows, even when they carry a
        // code.
        if (line.kstr.isEmpty() || (form_ == Form::Equity && !hasName)) return;
        for (int column = firstAmountColumn; column <= shape_.lastColumn; ++column) {
            // Column 4 shows the amount at place 0, so the shape's last column also limits how far
            // `amounts` is read.
            const Amount amount = line.amounts[column - firstAmountColumn];
            // A zero is shown as a dash in a named row and stays empty in a nameless one.
            list_.text(column, amount != 0 ? bracketedAmount(amount) : hasName ? "-" : "");
        }
    }

    /// The text runs from its column up to `last`, aligned like any text.
    void writeAcross(int column, int last, const QString& text) {
        list_.verbatim(column, text).merge(column, last);
        sheet_.align(Range::inRow(list_.row(), column, last), Horizontal::General);
    }

    /// They follow an empty row, and take the place of the template's spare rows.
    void writeSignatures() {
        // This row is left empty, and its number is kept as the base for counting the spare rows.
        const int afterTable = list_.addRow().row();
        writeSignature("Руководитель", header_.r_fio1);
        if (form_ != Form::CashFlow) list_.fontSize(smallFont);
        writeSignature("Главный бухгалтер ", header_.r_fio);
        list_.fontSize(smallFont);
        writeDate();
        // If the table ends in row 80, the empty row is 81 and the date stands in row 84. For the
        // balance, rows 85 to 95 are then deleted, 95 being 81 + 14. This must follow the date,
        // because the first row to delete depends on the cursor.
        if (current_.formSet.has(form_)) sheet_.deleteRows(list_.row() + 1, afterTable + shape_.lastSpareRow);
    }

    void writeSignature(const QString& caption, const QString& name) {
        list_.addRow().bold();
        // The caption ends one column before the name starts: columns 1 to 3 by default, and 3 to
        // 7 for equity.
        writeAcross(shape_.signatures.caption, shape_.signatures.name - 1, blanks(signatureIndent) + caption);
        writeAcross(shape_.signatures.name, shape_.lastColumn, name.trimmed());
    }

    void writeDate() {
        list_.addRow().fontSize(smallestFont);
        // The equity date starts one column to the right of the captions, and gets no blanks in
        // front.
        const QString indent = form_ == Form::Equity ? QString() : blanks(signatureIndent);
        writeAcross(shape_.signatures.date, shape_.signatures.name - 1, indent + current_.ndatot);
    }

    excel::Sheet& sheet_;
    const CurrentPeriod& current_;
    const ReportHeader& header_;
    const Form form_;
    // Members are initialized in the order of declaration: `shape_` needs `form_`, and `list_`
    // needs `sheet_` and `shape_`. Keep them in this order.
    const FormSheetShape shape_ = sheetShapeOf(form_);
    ListSheet list_{sheet_, shape_.firstRow, shape_.lastColumn};
    bool endsPage_ = false;  // the section written last
};

}  // namespace

void writeForms(excel::Workbook& workbook, const DocumentContext& context, std::span<const FormCursor> cursors) {
    for (const FormCursor& cursor : cursors) {
        FormSheet(workbook.select(formSheetName(cursor.form)), context, cursor.form).write(cursor);
    }
    // Writing a form selects its sheet, so form 1 is selected again at the end, whatever the order
    // of the cursors.
    workbook.select(formSheetName(Form::Balance));
}

}  // namespace korvint
