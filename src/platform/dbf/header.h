#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace korvint::dbf {

constexpr int fixedHeaderSize = 32;

/// Whether the first byte names a kind of table.
bool hasTableType(const QByteArray& file);

/// The sizes that a table file states about itself.
struct Header {
    std::int64_t recordCount;
    int headerLength;
    int recordLength;
    /// The whole records that the file really holds.
    std::int64_t recordsInFile;
};

/// Nothing when the file is shorter than its header or its records have no length.
std::optional<Header> readHeader(const QByteArray& file);

void writeRecordCount(QByteArray& file, std::int64_t count);

}  // namespace korvint::dbf
