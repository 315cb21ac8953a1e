/*
 * Puts a report's values in place of the names in braces in a layout's texts. fill and
 * fillWithSums share one scanner, replacePlaceholders, and differ only in the lookup they hand it.
 * The constructor tries the texts of columns and groups over no rows, so that an unknown name
 * fails before anything is laid out. The layout and the report are held by reference and must
 * outlive the object.
 */
#include "platform/print/placeholders.h"

namespace korvint::print {
namespace {

QString shownDecimal(Decimal number) {
    const QString fraction = number.text().section('.', 1);
    // The sign is added apart because a whole part of 0, as in -0.5, could not carry it.
    const QString whole = groupedDigits(std::abs(number.thousandths) / Decimal::one);
    return (number.thousandths < 0 ? "-" : "") + whole + (fraction.isEmpty() ? "" : ',' + fraction);
}

QString shown(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return groupedDigits(*whole);
    if (const auto* number = std::get_if<Decimal>(&value)) return shownDecimal(*number);
    return std::get<QString>(value);
}

QString replacePlaceholders(const QString& text, const std::function<Value(const QString& name)>& valueOf) {
    QString result;
    for (qsizetype at = 0;;) {
        const qsizetype open = text.indexOf('{', at);
        const qsizetype close = open < 0 ? open : text.indexOf('}', open);
        // Ends the scan when no complete pair of braces is left; an opening brace without its
        // partner stays in the text. In "No {number}" the braces are at 3 and 10, so the scan goes
        // on from 11.
        if (close < 0) return result + text.sliced(at);
        result += text.sliced(at, open - at) + shown(valueOf(text.sliced(open + 1, close - open - 1)));
        at = close + 1;
    }
}

}  // namespace

Placeholders::Placeholders(const Layout& layout, const Report& report) : layout_(layout), report_(report) {
    for (const Layout::Column& column : layout.columns) fill(column.cell, {});
    for (const Layout::Group& group : layout.groups) fill(group.key + group.heading + group.total, {});
}

QString Placeholders::fill(const QString& text, Rows rows) const {
    return replacePlaceholders(text, [&](const QString& name) { return valueOf(name, rows); });
}

// Each name is taken for a field here, so even "count" is looked up among the fields.
QString Placeholders::fillWithSums(const QString& text, Rows rows) const {
    return replacePlaceholders(text, [&](const QString& field) { return sumOf(field, rows); });
}

Value Placeholders::valueOf(const QString& name, Rows rows) const {
    if (name == "count") return std::int64_t{std::ssize(rows)};
    // The row's place in the whole report, from 1. The rows must be a part of report_.rows itself,
    // not a copy, for the pointers to be subtracted. As a text it is not split into groups of
    // digits.
    if (name == "number") return rows.empty() ? QString() : QString::number(rows.data() - report_.rows.data() + 1);
    if (name.startsWith("sum:")) return sumOf(name.sliced(4), rows);
    // A variable hides a field of the same name.
    if (const auto variable = report_.variables.find(name); variable != report_.variables.end())
        return variable->second;
    // The field is looked up before the rows are checked, so a wrong name fails even when there
    // are none.
    const qsizetype field = indexOf(name);
    return rows.empty() ? Value() : rows.front().at(field);
}

std::int64_t Placeholders::sumOf(const QString& field, Rows rows) const {
    const qsizetype index = indexOf(field);
    std::int64_t sum = 0;
    for (const Row& row : rows) {
        const Value& value = row.at(index);
        if (const auto* amount = std::get_if<std::int64_t>(&value)) {
            // Empty values are passed over: 5, an empty text and 7 make 12. Any other text or a
            // decimal fails, and no rows give 0.
            sum += *amount;
        } else if (!shown(value).isEmpty()) {
            layout_.fail("поле «" + field + "» не суммируется");
        }
    }
    return sum;
}

qsizetype Placeholders::indexOf(const QString& field) const {
    const qsizetype index = report_.fields.indexOf(field);
    if (index < 0) layout_.fail("в данных нет поля «" + field + "»");
    return index;
}

}  // namespace korvint::print
