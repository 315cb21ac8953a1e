// The values of a table's records: reading, checking and writing.

#include <QtEndian>

#include <algorithm>
#include <utility>

#include "platform/dbf/table.h"
#include "platform/files/paths.h"

namespace korvint::dbf {
namespace {

// Cuts spaces and zero bytes off the end in any mixture, while those at the front or inside stay.
// The result is a view of the same bytes, so it is good only as long as they are.
std::string_view withoutFiller(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.remove_suffix(1);
    return bytes;
}

/// The digits with the column's decimals, as far as there is room for trailing zeros; nothing when they don't fit.
std::optional<std::string> fitNumber(std::string digits, const Column& column) {
    // For a column of width 4 with two decimals, "12" grows to "12.0" and stops there, since
    // another zero would make five characters. At width 3 it stays "12": the point is added only
    // together with its first zero, so no number ends in a bare point.
    const auto point = digits.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    if (std::ssize(digits) > column.width || decimals > column.decimals) return std::nullopt;
    for (; decimals < column.decimals; ++decimals) {
        const std::string_view zero = decimals == 0 ? ".0" : "0";
        if (std::ssize(digits) + std::ssize(zero) > column.width) break;
        digits += zero;
    }
    // The unsigned subtraction can't wrap, because nothing longer than the column gets this far.
    // Numbers are aligned to the right; in a text column they stay on the left and `store` fills
    // up the rest.
    if (column.isNumeric()) digits.insert(digits.begin(), column.width - digits.size(), ' ');
    return digits;
}

}  // namespace

bool Table::isNull(Record record, const Column& column) const {
    // A negative `nullBit` marks a column that has no null flag. Bit 10, for example, is bit 2 of
    // the second flag byte.
    return column.nullBit >= 0 && (at(record)[nullFlagsOffset_ + column.nullBit / 8] >> (column.nullBit % 8) & 1);
}

// Null is checked first, so an empty memo field gives an empty text while a filled one throws.
// Type 'I' holds a binary number and can't be decoded as letters. Numbers lose the spaces in front
// that align them.
QString Table::text(Record record, const Column& column) const {
    if (isNull(record, column)) return {};
    if (column.type == 'I') return QString::number(number(record, column));
    if (column.type == 'M') failToRead(record, column);
    const QString text = decode(withoutFiller(raw(record, column)), codePage_);
    return column.isNumeric() ? text.trimmed() : text;
}

std::string Table::codeBytes(Record record, const Column& column, int width) const {
    // The text is encoded anew whatever the table's own code page is, and `width` limits the
    // resulting bytes.
    const auto bytes = encode(text(record, column), CodePage::Windows1251);
    if (!bytes || std::ssize(*bytes) > width) failToRead(record, column);
    return *bytes;
}

// Null reads as 0. A type outside the two branches leaves `units` empty and fails just like
// unreadable digits.
std::int64_t Table::scaled(Record record, const Column& column, int decimals) const {
    if (isNull(record, column)) return 0;
    std::optional<std::int64_t> units;
    if (column.type == 'N' || column.type == 'F' || column.type == 'C') {
        units = parseScaled(raw(record, column), decimals);
    } else if (column.type == 'I') {
        // The integer becomes text so that it is scaled by the same parser as the other types. The
        // read needs no alignment, which a field inside a record can't promise.
        units = parseScaled(std::to_string(qFromLittleEndian<qint32>(at(record) + column.offset)), decimals);
    }
    if (!units) failToRead(record, column);
    return *units;
}

int Table::smallNumber(Record record, const Column& column) const {
    const std::int64_t value = number(record, column);
    if (!std::in_range<int>(value)) failToRead(record, column);
    return static_cast<int>(value);
}

bool Table::logical(Record record, const Column& column) const {
    if (column.type != 'L') return number(record, column) != 0;
    // Null, a blank and any letter but these four count as false and raise no error.
    return !isNull(record, column) && std::string_view("TtYy").find(raw(record, column)[0]) != std::string_view::npos;
}

// `bytes` must not be longer than the column, or the copy runs into the next field; the callers
// see to that before they call.
void Table::store(Record record, const Column& column, std::string_view bytes) {
    char* start = at(record);
    std::fill(std::ranges::copy(bytes, start + column.offset).out, start + column.offset + column.width, ' ');
    // Without this the field would go on reading as null despite its new bytes.
    if (column.nullBit >= 0) start[nullFlagsOffset_ + column.nullBit / 8] &= ~(1 << (column.nullBit % 8));
}

void Table::setText(Record record, const Column& column, const QString& value) {
    if (column.isNumeric()) {
        const auto units = parseScaled(value.toStdString(), Decimal::decimals);
        if (!units) failToWrite(column, value, "не является числом");
        return setDecimal(record, column, {*units});
    }
    if (column.type != 'C') failToWrite(column, value, "не подходит по типу");
    if (!isStorable(value, codePage_)) failToWrite(column, value, "содержит недопустимый символ");
    // The length is compared after encoding because the column's width counts bytes, not letters
    // of the QString.
    const std::string bytes = encode(trimmedRight(value), codePage_).value();
    if (std::ssize(bytes) > column.width) failToWrite(column, value, "слишком длинное");
    store(record, column, bytes);
}

void Table::setDecimal(Record record, const Column& column, Decimal value) {
    setScaled(record, column, value.thousandths, Decimal::decimals);
}

void Table::setScaled(Record record, const Column& column, std::int64_t units, int decimals) {
    const std::string digits = formatScaled(units, decimals);
    std::optional<std::string> bytes;
    if (column.type == 'I') {
        const auto whole = parseScaled(digits, 0);
        // `bytes` is filled only for a number that fits 32 bits: 2147483648 is one too many and
        // leaves it empty, which leads to the failure below.
        if (whole && std::in_range<qint32>(*whole)) qToLittleEndian<qint32>(*whole, bytes.emplace(4, '\0').data());
    } else if (column.isNumeric() || column.type == 'C') {
        bytes = fitNumber(digits, column);
    }
    if (!bytes) failToWrite(column, QString::fromStdString(digits), "не помещается в поле");
    store(record, column, *bytes);
}

void Table::setLogical(Record record, const Column& column, bool value) {
    if (column.type != 'L') return setNumber(record, column, value ? 1 : 0);
    store(record, column, value ? "T" : "F");
}

void Table::copyValue(Record record, const Column& column, const Table& source, Record from, const Column& origin) {
    // A null or memo source leaves the target field exactly as it was.
    if (source.isNull(from, origin) || origin.type == 'M') return;
    if (column.type == origin.type && column.width == origin.width && column.decimals == origin.decimals &&
        codePage_ == source.codePage_) {
        // With the same layout and code page the bytes go over unparsed, so even a value that
        // could not be read as a number is carried along unchanged. Other pairs are converted,
        // which checks them against this column.
        store(record, column, source.raw(from, origin));
    } else if (column.type == 'L') {
        setLogical(record, column, source.logical(from, origin));
    } else {
        setText(record, column, source.text(from, origin));
    }
}

// Shows the raw bytes and not `text`, which itself calls this for a memo field and would never
// come back. Records count from 0 in the code and from 1 in the message.
void Table::failToRead(Record record, const Column& column) const {
    throw Failure("В таблице " + shownPath(path_) + " (запись " + QString::number(record + 1) + ", поле " +
                  decode(column.name, codePage_) + ") не читается значение «" +
                  decode(raw(record, column), codePage_).trimmed() +
                  "». Исправьте его или восстановите файл из копии.");
}

void Table::failToWrite(const Column& column, const QString& value, const QString& reason) const {
    throw Failure("Значение «" + value + "» " + reason + " (поле " + decode(column.name, codePage_) + " таблицы " +
                  shownPath(path_) + "). Исправьте его и повторите действие.");
}

}  // namespace korvint::dbf
