/*
 * Builds the key of every record, deleted ones included, for one tag, and sorts the records by
 * those keys. keysOf hands a lone numeric column to numericKeys, which makes binary keys;
 * otherwise it joins the parts as bytes side by side through fillPart. The keys all have one
 * length and lie in a single string at record * length, so sorted() can compare them as plain
 * unsigned bytes.
 */
#include "platform/dbf/index_keys.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace korvint::dbf {
namespace {

/// A number that cannot be read still needs a place in the index; no result of ours depends on which.
std::int64_t numberOrZero(const Table& table, Record record, const Column& column) {
    return column.type == 'I' ? table.number(record, column) : parseScaled(table.raw(record, column), 0).value_or(0);
}

/// A numeric key is big-endian with its bits so turned that bytes compare as the numbers do.
IndexKeys numericKeys(const Table& table, const Column& column) {
    IndexKeys keys{column.name, column.type == 'I' ? 4 : 8, '\0'};
    keys.bytes.resize(std::size_t(table.recordCount()) * keys.length);
    for (Record record = 0; record < table.recordCount(); ++record) {
        const std::int64_t value = numberOrZero(table, record, column);
        char* key = keys.bytes.data() + std::size_t(record) * keys.length;
        if (column.type == 'I') {
            // Flipping the sign bit puts negatives below the rest: -1 is FFFFFFFF and becomes
            // 7FFFFFFF, while 0 becomes 80000000.
            qToBigEndian(static_cast<quint32>(value) ^ 0x8000'0000U, key);
        } else {
            const auto bits = std::bit_cast<quint64>(static_cast<double>(value));
            // The bits of a non-negative double already rise with its value, so setting the top
            // bit is enough. A negative is inverted whole, as a greater magnitude must sort lower:
            // 1.0 starts with BFF0, -1.0 with 400F.
            qToBigEndian(value < 0 ? ~bits : bits | quint64{1} << 63, key);
        }
    }
    return keys;
}

int widthOf(const KeyPart& part, const Column& column) {
    return part.asText ? part.asText : column.width;
}

void fillPart(IndexKeys& keys, int offset, const Table& table, const KeyPart& part) {
    const Column& column = table.column(part.field);
    for (Record record = 0; record < table.recordCount(); ++record) {
        char* key = keys.bytes.data() + std::size_t(record) * keys.length + offset;
        if (!part.asText) {
            std::ranges::copy(table.raw(record, column), key);
            continue;
        }
        std::string digits = std::to_string(numberOrZero(table, record, column));
        // With a width of 3, 1234 becomes "***", while 7 becomes two blanks and "7".
        if (std::ssize(digits) > part.asText) digits.assign(part.asText, '*');
        std::ranges::copy(digits, key + part.asText - digits.size());
    }
}

}  // namespace

// A tag needs at least one part.
IndexKeys keysOf(const Table& table, const Tag& tag) {
    const Column& first = table.column(tag.parts.front().field);
    if (tag.parts.size() == 1 && !tag.parts.front().asText && first.isNumeric()) return numericKeys(table, first);

    IndexKeys keys;
    for (const KeyPart& part : tag.parts) {
        const std::string name(part.field);
        if (!keys.expression.empty()) keys.expression += '+';
        keys.expression += part.asText ? "STR(" + name + "," + std::to_string(part.asText) + ")" : name;
        keys.length += widthOf(part, table.column(part.field));
    }
    // The blanks must be there first: fillPart writes just the digits of a number, not the padding
    // before them.
    keys.bytes.assign(std::size_t(table.recordCount()) * keys.length, ' ');
    int offset = 0;
    for (const KeyPart& part : tag.parts) {
        fillPart(keys, offset, table, part);
        offset += widthOf(part, table.column(part.field));
    }
    return keys;
}

// A radix sort from the last byte to the first: keys are short, and every save sorts them anew.
std::vector<Record> IndexKeys::sorted() const {
    std::vector<Record> order(bytes.size() / length);
    std::vector<Record> next(order.size());
    std::iota(order.begin(), order.end(), 0);
    // Each pass keeps the order of records whose bytes are equal, so the order by later bytes
    // survives the passes over earlier ones.
    for (int at = length - 1; at >= 0; --at) {
        // A char may be signed; without the cast, bytes from 0x80 up would give negative indexes.
        const auto byteOf = [&](Record record) { return static_cast<unsigned char>((*this)[record][at]); };
        std::array<int, 256> starts{};
        for (const Record record : order) ++starts[byteOf(record)];
        int before = 0;
        // Turns counts into first places: 2, 0, 3 become 0, 2, 2.
        for (int& start : starts) before += std::exchange(start, before);
        for (const Record record : order) next[starts[byteOf(record)]++] = record;
        order.swap(next);
    }
    return order;
}

}  // namespace korvint::dbf
