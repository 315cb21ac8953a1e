/*
 * Reads and updates the little-endian sizes at the start of a table file held in memory.
 */
#include "platform/dbf/header.h"

#include <QtEndian>

#include <string_view>

namespace korvint::dbf {

bool hasTableType(const QByteArray& file) {
    constexpr std::string_view types = "\x02\x03\x30\x43\x63\x83\x8B\xCB\xF5\xFB";
    return !file.isEmpty() && types.find(file[0]) != std::string_view::npos;
}

std::optional<Header> readHeader(const QByteArray& file) {
    if (file.size() < fixedHeaderSize) return std::nullopt;
    const int headerLength = qFromLittleEndian<quint16>(file.data() + 8);
    const int recordLength = qFromLittleEndian<quint16>(file.data() + 10);
    // Rules out a division by zero and a negative data size below.
    if (recordLength == 0 || headerLength <= fixedHeaderSize || headerLength > file.size()) return std::nullopt;
    // The division drops an incomplete last record: 839 bytes of data with records of 40 give 20.
    return Header{qFromLittleEndian<quint32>(file.data() + 4), headerLength, recordLength,
                  (file.size() - headerLength) / recordLength};
}

void writeRecordCount(QByteArray& file, std::int64_t count) {
    // Overwrites bytes 4 to 7 in place, so the file must already hold its header.
    qToLittleEndian(static_cast<quint32>(count), file.data() + 4);
}

}  // namespace korvint::dbf
