/*
 * Holds the parts from which the forms before 2012 are put together. formHeadedBy makes the common
 * frame with the template, the "-" for zeros and the signatures; olderForm and olderBalanceSheet
 * differ in the heading they hand to it. The other functions supply column headings, a title taken
 * from the form's own lines, and the rule that tells which cells are crossed.
 */
#include "output/documents/older_form_parts.h"

#include <QRegularExpression>

namespace korvint {
namespace {

DocumentDescription formHeadedBy(const DocumentContext& context, int number, Placeholders heading) {
    // Placeholders are listed in the order of the template, so this one goes behind all that the
    // caller names.
    heading.emplace_back("<datot>");
    // The template follows from the number: form 2 uses wordf2.dot.
    DocumentDescription form = headedForm(context, number, QString("wordf%1.dot").arg(number), std::move(heading));
    form.amounts = {signedAmount, "-"};
    form.ending = formSignatures(context, 4);
    return form;
}

}  // namespace

DocumentDescription olderForm(const DocumentContext& context, int number) {
    return formHeadedBy(context, number,
                        {"<shapka0>", "<shapka3>", "<shapka1>", "<god>", {"<nmesr>", context.current.r_nmes}, "<god>"});
}

DocumentDescription olderBalanceSheet(const DocumentContext& context, const FormCursor& fa4, const QString& dayAndMonth,
                                      const QString& year, int nameLength) {
    const auto page = [&](const QString& name, const std::function<bool(const Line&)>& belongs) {
        return balancePage(name, {{"На начало года"}, {"На конец отчетного периода"}},
                           printedLines(fa4, context.current.edition(), belongs, nameLength));
    };
    DocumentDescription form =
        formHeadedBy(context, 1, {"<shapka0>", "<shapka1>", {"<nmesr>", dayAndMonth}, {"<godr>", year}});
    form.sections = {page("АКТИВ", [](const Line& line) { return line.pstr == "1"; }),
                     page("ПАССИВ", [](const Line& line) { return line.pstr == "2"; }),
                     page("АКТИВЫ И ОБЯЗАТЕЛЬСТВА, УЧИТЫВАЕМЫЕ ЗА БАЛАНСОМ", [](const Line& line) {
                         return line.pstr != "1" && line.pstr != "2" && !line.kstr.isBlank();
                     })};
    return form;
}

std::vector<AmountColumn> profitLossColumns() {
    return {{"За отчетный период"}, {"За аналогичный период прошлого года"}};
}

std::vector<AmountColumn> equityColumns() {
    return {{"На начало года"}, {"Увеличение"}, {"Уменьшение"}, {"На конец года"}};
}

std::vector<AmountColumn> pairedColumns(const QString& leftGroup, const QString& rightGroup, const QString& first,
                                        const QString& second) {
    // The two columns of a group must stand next to each other, since only neighbours with the
    // same text share the upper heading.
    return {{first, leftGroup}, {second, leftGroup}, {first, rightGroup}, {second, rightGroup}};
}

word::Paragraph titleFrom(const FormCursor& cursor, const std::function<bool(const Line&)>& isTitle, int size) {
    const auto line = std::ranges::find_if(cursor.lines, isTitle);
    return sectionTitle(line == cursor.lines.end() ? QString() : line->nstr.trimmed(), word::Align::Centre, size);
}

CrossedCells crossedWith(const QString& mark, const std::vector<Crossing>& crossings) {
    // Crossings may overlap, so their expressions are collected by column first. If "01." crosses
    // columns 3 and 4 and "020" crosses column 4, column 4 gets "01.|020": code 015 is crossed in
    // both columns, 020 in column 4 alone.
    std::map<int, QStringList> codesByColumn;
    for (const auto& [codes, columns] : crossings) {
        for (const int column : columns) codesByColumn[column] << codes;
    }
    std::map<int, QRegularExpression> patterns;
    for (const auto& [column, codes] : codesByColumn) {
        // The anchors enclose the joined alternatives as a group, so each of them has to match the
        // whole code and not just a part of it.
        patterns[column].setPattern(QRegularExpression::anchoredPattern(codes.join('|')));
    }
    // The function outlives this call, so it captures the mark and the finished patterns by value.
    return [=](const PrintedLine& line, int column) {
        const auto pattern = patterns.find(column);
        const bool isCrossed =
            pattern != patterns.end() && pattern->second.match(line.kstr.leftJustified(3)).hasMatch();
        return isCrossed ? std::optional(mark) : std::nullopt;
    };
}

}  // namespace korvint
