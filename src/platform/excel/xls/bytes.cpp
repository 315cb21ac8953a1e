/*
 * Appends numbers lowest byte first, and builds UTF-16 text and whole records on that.
 */
#include "platform/excel/xls/bytes.h"

#include <QtEndian>

#include <bit>

namespace korvint::excel {

Bytes& Bytes::number(std::uint64_t value, int width) {
    // Only the low `width` bytes are kept: 0x1234 in two gives 34 12, and -1 in four gives FF four
    // times.
    for (int place = 0; place < width; ++place) append(static_cast<char>(value >> 8 * place));
    return *this;
}

Bytes& Bytes::f64(double value) {
    return number(std::bit_cast<std::uint64_t>(value), 8);
}

Bytes& Bytes::zeros(qsizetype count) {
    append(count, '\0');
    return *this;
}

Bytes& Bytes::utf16(QStringView text) {
    if (text.isEmpty()) return *this;
    const qsizetype start = size();
    resize(start + 2 * text.size());
    qToLittleEndian<quint16>(text.utf16(), text.size(), data() + start);
    return *this;
}

Bytes& Bytes::record(std::uint16_t type, const QByteArray& body) {
    u16(type).u16(body.size()).append(body);
    return *this;
}

}  // namespace korvint::excel
