#pragma once

#include <QByteArray>

#include <cstring>
#include <span>
#include <vector>

#include "platform/base/code.h"
#include "platform/base/decimal.h"
#include "platform/dbf/field.h"

namespace korvint::dbf {

/// The place of a record in its table, from 0.
using Record = int;

/// One table file in memory. What is not changed stays byte for byte as it was read, whoever wrote it.
/// A value is checked only when it is asked for; one that does not fit its field is refused, never cut.
class Table {
public:
    /// An empty table of type 0x30 in Windows-1251. The path only names the table in messages.
    Table(QString path, std::span<const Field> fields);
    static Table parse(QString path, QByteArray file);

    /// Fails when the file held records that its header does not count: those are not read.
    void checkRecordCount() const;
    /// The file to write; checks the record count.
    QByteArray toFile(bool hasIndex) &&;

    const QString& path() const { return path_; }
    CodePage codePage() const { return codePage_; }
    const std::vector<Column>& columns() const { return columns_; }
    const Column* findColumn(std::string_view name) const;
    const Column& column(std::string_view name) const;

    /// Deleted records included.
    int recordCount() const { return recordCount_; }
    bool isDeleted(Record record) const { return *at(record) == '*'; }
    /// The records that are not marked deleted.
    std::vector<Record> records() const;

    /// Adds a blank record.
    Record append();
    /// Adds a record of another table, field by field where the names agree.
    Record appendFrom(const Table& source, Record record);
    void appendFrom(const Table& source);
    void markDeleted(Record record) { *at(record) = '*'; }
    /// Removes the records that are marked deleted.
    void pack();
    void clear();

    std::string_view raw(Record record, const Column& column) const {
        return {at(record) + column.offset, static_cast<std::size_t>(column.width)};
    }
    /// Without trailing blanks; a number as its digits.
    QString text(Record record, const Column& column) const;
    std::int64_t number(Record record, const Column& column) const { return scaled(record, column, 0); }
    int smallNumber(Record record, const Column& column) const;
    Decimal decimal(Record record, const Column& column) const { return {scaled(record, column, Decimal::decimals)}; }
    bool logical(Record record, const Column& column) const;
    template <std::size_t N>
    Code<N> code(Record record, const Column& column) const;

    void setText(Record record, const Column& column, const QString& value);
    void setNumber(Record record, const Column& column, std::int64_t value) { setScaled(record, column, value, 0); }
    void setDecimal(Record record, const Column& column, Decimal value);
    void setLogical(Record record, const Column& column, bool value);
    template <std::size_t N>
    void setCode(Record record, const Column& column, Code<N> value);

private:
    Table() = default;

    void readColumns();
    void resize(int recordCount);
    const char* at(Record record) const { return file_.constData() + startOf(record); }
    char* at(Record record) { return file_.data() + startOf(record); }
    qsizetype startOf(Record record) const { return headerLength_ + qsizetype{record} * recordLength_; }

    /// Whether the column's bytes are those of a `Code` of that width.
    bool holdsPlainCode(const Column& column, int width) const {
        return column.type == 'C' && column.width == width && column.nullBit < 0 && codePage_ == CodePage::Windows1251;
    }
    std::string codeBytes(Record record, const Column& column, int width) const;
    bool isNull(Record record, const Column& column) const;
    std::int64_t scaled(Record record, const Column& column, int decimals) const;
    void setScaled(Record record, const Column& column, std::int64_t units, int decimals);
    void store(Record record, const Column& column, std::string_view bytes);
    void copyValue(Record record, const Column& column, const Table& source, Record from, const Column& origin);

    [[noreturn]] void failToRead(Record record, const Column& column) const;
    [[noreturn]] void failToWrite(const Column& column, const QString& value, const QString& reason) const;

    QString path_;
    QByteArray file_;  // header and records, without the end-of-file mark
    std::vector<Column> columns_;
    CodePage codePage_ = CodePage::Windows1251;
    int headerLength_ = 0;
    int recordLength_ = 0;
    int recordCount_ = 0;
    int nullFlagsOffset_ = 0;
    bool miscounted_ = false;
};

template <std::size_t N>
Code<N> Table::code(Record record, const Column& column) const {
    const char* bytes = at(record) + column.offset;
    if (holdsPlainCode(column, N) && bytes[N - 1] != '\0') return Code<N>::fromBytes({bytes, N});
    return Code<N>::fromBytes(codeBytes(record, column, N));
}

template <std::size_t N>
void Table::setCode(Record record, const Column& column, Code<N> value) {
    if (holdsPlainCode(column, N)) {
        std::memcpy(at(record) + column.offset, value.bytes().data(), N);
    } else {
        setText(record, column, value.text());
    }
}

}  // namespace korvint::dbf
