#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace korvint::excel {

/// Little-endian binary data, built by appending.
class Bytes : public QByteArray {
public:
    /// The most that the body of one record holds.
    static constexpr int recordSize = 8224;

    Bytes& u8(std::int64_t value) { return number(value, 1); }
    Bytes& u16(std::int64_t value) { return number(value, 2); }
    Bytes& u32(std::int64_t value) { return number(value, 4); }
    Bytes& f64(double value);
    Bytes& zeros(qsizetype count);
    Bytes& utf16(QStringView text);
    /// The length in one byte or in two, the mark of two-byte characters, and the characters.
    Bytes& shortText(QStringView text) { return u8(text.size()).u8(1).utf16(text); }
    Bytes& text(QStringView text) { return u16(text.size()).u8(1).utf16(text); }

    /// A record of the workbook stream: type, length and body.
    Bytes& record(std::uint16_t type, const QByteArray& body = {});

private:
    Bytes& number(std::uint64_t value, int width);
};

}  // namespace korvint::excel
