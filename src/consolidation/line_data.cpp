/*
 * Collects the stored lines of one form across organizations, names them and puts them in the
 * order of the line directory; also resolves form numbers and composes the signature lines.
 */
#include "consolidation/line_data.h"

namespace korvint {
namespace {

void sortByPrintOrder(std::vector<SelectionRow>& rows, std::span<const NamedLine> lines) {
    std::unordered_map<LineCode, std::size_t> places;
    // A repeated code keeps its first place and uses up no number: 010, 020, 010, 030 get 0, 1, 0,
    // 2.
    for (const NamedLine& line : lines) places.emplace(line.kstr, places.size());
    // No listed line can have the place `lines.size()`, so unlisted codes sort last, by code among
    // themselves. The entry also keeps `places.at` from throwing.
    for (const SelectionRow& row : rows) places.try_emplace(row.line.kstr, lines.size());
    std::ranges::stable_sort(rows, {}, [&](const SelectionRow& row) {
        return std::tuple(places.at(row.line.kstr), row.line.kstr, row.organization.key);
    });
}

}  // namespace

std::optional<Form> listedForm(int kform, Edition edition) {
    if (kform == 6) return Form::BalanceChange;
    if (kform == 8) return Form::InnovationFund;
    for (const Form form : mainForms(edition)) {
        if (formNumber(form) == kform) return form;
    }
    return std::nullopt;
}

std::vector<SelectionRow> lineData(const PeriodTables& tables, Chosen fx5, Form form, LineRange range) {
    const std::vector lines = codedLines(tables, form);
    std::vector rows = filledRange(tables, fx5, form, range.r_str, range.r_str1);
    nameLines(rows, lines);
    sortByPrintOrder(rows, lines);
    return rows;
}

std::array<QString, 3> signatureLines(const ReportHeader& header) {
    const QString head = header.r_fio1.trimmed();
    const QString officer = header.r_fio.trimmed();
    if (head.isEmpty() && officer.isEmpty()) return {};
    // The outer trim drops the padding when a name is empty, leaving the caption alone.
    return {("Руководитель" + blanks(82) + head).trimmed(),
            ("Должностное лицо, ответственное" + blanks(46) + officer).trimmed(), "за составление отчета"};
}

}  // namespace korvint
