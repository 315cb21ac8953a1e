#include "output/forms_workbook.h"

#include <algorithm>

#include "output/documents/line_table.h"
#include "output/list_sheet.h"

namespace korvint {
namespace {

using excel::Horizontal;
using excel::Position;
using excel::Range;

// The names take columns 1 and 2.
constexpr int codeColumn = 3;
constexpr int firstAmountColumn = 4;

/// Where the captions and names of the signatories stand, and the date under them.
struct SignatureColumns {
    int caption, name, date;
};

struct SheetShape {
    int firstRow;
    int lastColumn;
    int legalHeadingColumn;
    double headingHeight;
    double lineHeight;  ///< of a coded line with a short name
    /// The print orders from which the second and third sections run; form 1 has its sections in the line directory.
    std::vector<Code<3>> sectionStarts;
    int lastSectionWithOwnPage;
    SignatureColumns signatures;
    int lastSpareRow;  ///< of the template's rows that are deleted, counted from the row after the table
};

SheetShape shapeOf(Form form) {
    switch (form) {
        case Form::Balance: return {26, 5, 3, 24.25, 19, {}, 1, {1, 4, 1}, 14};
        case Form::ProfitLoss: return {18, 5, 3, 24.25, 21, {"120"}, 1, {1, 4, 1}, 44};
        case Form::Equity: return {18, 11, 8, 50.25, 12.75, {Code<3>("059"), Code<3>("159")}, 2, {3, 8, 4}, 44};
        default: return {18, 5, 3, 24.25, 20, {"060"}, 1, {1, 4, 1}, 44};
    }
}

QStringList amountTitles(Form form, const CurrentPeriod& current) {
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
    if (form == Form::Balance) return {"На " + current.r_nmesr.trimmed() + thisYear, "На 31 декабря" + lastYear};
    return {"За " + current.r_nkv.trimmed() + thisYear, "За " + current.r_nkv.trimmed() + lastYear};
}

class FormSheet {
public:
    FormSheet(excel::Sheet& sheet, const DocumentContext& context, Form form)
        : sheet_(sheet), current_(context.current), header_(context.header), form_(form) {}

    void write(const FormCursor& cursor) {
        writeHeader();
        for (int section = 1; section <= 3; ++section) writeSection(section, linesOf(cursor, section));
        list_.drawBorders();

        const int afterTable = list_.addRow().row();
        writeSignature("       Руководитель", header_.r_fio1);
        if (form_ != Form::CashFlow) list_.fontSize(9);
        writeSignature("       Главный бухгалтер ", header_.r_fio);
        list_.fontSize(9);
        writeDate();
        if (form_ < Form::Equity || current_.formSet.has(form_)) {
            sheet_.deleteRows(afterTable + 4, afterTable + shape_.lastSpareRow);
        }
    }

private:
    void writeColumn(Position top, const QStringList& texts) {
        for (const QString& text : texts) sheet_.write({top.row++, top.column}, text.trimmed());
    }

    void writeHeader() {
        const QString r_shapka2 = QString("Приложение %1").arg(formNumber(form_));
        writeColumn({1, shape_.legalHeadingColumn}, {r_shapka2, current_.r_shapka0, current_.r_shapka1});
        if (form_ == Form::Equity && current_.period.god >= 2014) {
            sheet_.write({5, 1}, "ОТЧЕТ ОБ ИЗМЕНЕНИИ СОБСТВЕННОГО КАПИТАЛА");
        }
        const QString day = "на " + current_.r_nmesr + ' ' + current_.r_god + " г.";
        sheet_.write({6, 1}, form_ == Form::Balance ? day : periodText(current_));
        writeColumn({9, 2}, {header_.r_npr, header_.r_unn, header_.r_vdeyt, header_.r_formm, header_.r_noypr,
                             current_.r_edi, header_.r_adress});
    }

    int sectionOf(const Line& line) const {
        if (form_ == Form::Balance) return line.pstr[0] == '1' ? 1 : line.pstr[0] == '2' ? 2 : 3;
        return 1 + int(std::ranges::upper_bound(shape_.sectionStarts, line.npp) - shape_.sectionStarts.begin());
    }

    std::vector<PrintedLine> linesOf(const FormCursor& cursor, int section) const {
        const bool hasHeadings = form_ != Form::Balance || section != 3;
        return printedLines(cursor, Edition::From2012, [&](const Line& line) {
            return sectionOf(line) == section && (hasHeadings || !line.kstr.isBlank());
        });
    }

    void writeSection(int section, const std::vector<PrintedLine>& tmppsp) {
        if (tmppsp.empty()) return;
        if (endsPage_) sheet_.breakPageAbove(list_.row() + 1);
        endsPage_ = section <= shape_.lastSectionWithOwnPage;

        const QString side = section == 1 ? "Активы" : "Собственный капитал и обязательства";
        const QStringList titles = amountTitles(form_, current_);
        writeHeadingRow(form_ == Form::Balance ? side : "Наименование показателей", "Код строки", titles);
        list_.fontSize(9).height(shape_.headingHeight);
        QStringList numbers;
        while (numbers.size() < titles.size()) numbers << QString::number(numbers.size() + 3);
        writeHeadingRow("1", "2", numbers);
        list_.fontSize(8).height(10);
        for (const PrintedLine& line : tmppsp) writeLine(line, section);
    }

    void writeHeadingRow(const QString& name, const QString& code, const QStringList& amounts) {
        list_.addRow().text(1, name).merge(1, 2).text(codeColumn, code).grey();
        for (int column = firstAmountColumn; const QString& text : amounts) list_.text(column++, text);
        sheet_.restyle(Range::inRow(list_.row(), 1, shape_.lastColumn), [](excel::Style& style) {
            style.horizontal = Horizontal::Center;
            style.wraps = true;
            style.shrinks = false;
        });
    }

    void writeLine(const PrintedLine& line, int section) {
        list_.addRow().text(1, line.nstr).merge(1, 2).text(codeColumn, line.kstr).height(heightOf(line, section));
        if (line.pri) list_.bold();
        const bool hasName = !line.nstr.trimmed().isEmpty();
        if (line.kstr.isEmpty() || (form_ == Form::Equity && !hasName)) return;
        for (int column = firstAmountColumn; column <= shape_.lastColumn; ++column) {
            const Amount amount = line.amounts[column - firstAmountColumn];
            list_.text(column, amount != 0 ? bracketedAmount(amount) : hasName ? "-" : "");
        }
    }

    double heightOf(const PrintedLine& line, int section) const {
        const qsizetype length = line.nstr.trimmed().size();
        if (form_ == Form::Equity) {
            if (line.kstr.isEmpty()) return length >= 43 ? 22.25 : line.pri ? 13 : 12;
            return length == 0 ? 12 : length < 43 ? shape_.lineHeight : length < 86 ? 22.25 : 34;
        }
        if (line.kstr.isEmpty()) return length < 44 ? 13 : 24;
        const double single = form_ == Form::Balance && section == 2 ? 15 : shape_.lineHeight;
        return length < 44 ? single : length < 88 ? 23.5 : 36;
    }

    /// The text runs from its column up to `last`, aligned like any text.
    void writeAcross(int column, int last, const QString& text) {
        list_.verbatim(column, text).merge(column, last);
        sheet_.align(Range::inRow(list_.row(), column, last), Horizontal::General);
    }

    void writeSignature(const QString& caption, const QString& name) {
        list_.addRow().bold();
        writeAcross(shape_.signatures.caption, shape_.signatures.name - 1, caption);
        writeAcross(shape_.signatures.name, shape_.lastColumn, name.trimmed());
    }

    void writeDate() {
        list_.addRow().fontSize(8);
        const QString indent = form_ == Form::Equity ? QString() : blanks(7);
        writeAcross(shape_.signatures.date, shape_.signatures.name - 1, indent + current_.ndatot);
    }

    excel::Sheet& sheet_;
    const CurrentPeriod& current_;
    const ReportHeader& header_;
    const Form form_;
    const SheetShape shape_ = shapeOf(form_);
    ListSheet list_{sheet_, shape_.firstRow, shape_.lastColumn};
    bool endsPage_ = false;  // the section written last
};

QString sheetName(Form form) {
    return QString("Форма %1").arg(formNumber(form));
}

}  // namespace

void writeForms(excel::Workbook& workbook, const DocumentContext& context, std::span<const FormCursor> cursors) {
    for (const FormCursor& cursor : cursors) {
        FormSheet(workbook.select(sheetName(cursor.form)), context, cursor.form).write(cursor);
    }
    workbook.select(sheetName(Form::Balance));
}

}  // namespace korvint
