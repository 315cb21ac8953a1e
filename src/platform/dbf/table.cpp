/*
 * Turns the bytes of a DBF file into a Table, changes its records in place and gives the bytes
 * back for writing. parse checks the header, reads the columns and cuts the bytes to the counted
 * records; the public constructor goes the same way with an empty file built here. The values stay
 * in file_, where a record starts at headerLength_ + record * recordLength_ and column offsets
 * count from its deletion mark. toFile stamps the header, adds the end mark and gives the bytes
 * away, so it comes last.
 */
#include "platform/dbf/table.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>

#include "platform/dbf/header.h"
#include "platform/files/paths.h"

namespace korvint::dbf {
namespace {

constexpr char ownType = 0x30;
constexpr int flagsAt = 28;
constexpr char indexFlag = 0x01;
constexpr int codePageAt = 29;
constexpr char windows1251Mark = '\xC9';
constexpr int descriptorSize = 32;
constexpr char endOfDescriptors = 0x0D;
constexpr int backlinkSize = 263;
constexpr char nullableFlag = 0x02;
constexpr char nullFlagsType = '0';
constexpr char endOfFile = 0x1A;

// A mark other than these two, zero included, is taken as Windows-1251.
CodePage codePageOf(char mark) {
    return mark == 0x65 || mark == 0x26 ? CodePage::Dos866 : CodePage::Windows1251;
}

QByteArray descriptorOf(const Field& field, int offset) {
    // Zeros pad the name up to the type at byte 11, so a longer name would be overwritten from
    // there on.
    QByteArray descriptor = QByteArray(field.name.data(), std::ssize(field.name)).toUpper();
    descriptor.resize(descriptorSize, '\0');
    descriptor[11] = field.type;
    qToLittleEndian<quint32>(offset, descriptor.data() + 12);
    descriptor[16] = static_cast<char>(field.width);
    descriptor[17] = static_cast<char>(field.decimals);
    return descriptor;
}

QByteArray emptyFile(std::span<const Field> fields) {
    QByteArray file(fixedHeaderSize, '\0');
    // Byte 0 of a record is its deletion mark. Fields of widths 2 and 8 thus get offsets 1 and 3,
    // and the record is 11 long.
    int recordLength = 1;
    for (const Field& field : fields) {
        file += descriptorOf(field, recordLength);
        recordLength += field.width;
    }
    file += endOfDescriptors;
    file += QByteArray(backlinkSize, '\0');
    file[0] = ownType;
    // No record has been added yet, so the size of the file is the length of the header.
    qToLittleEndian<quint16>(file.size(), file.data() + 8);
    qToLittleEndian<quint16>(recordLength, file.data() + 10);
    file[codePageAt] = windows1251Mark;
    return file;
}

// Such columns start as zero bytes in a new record, not as blanks. A memo column of another width
// counts as text. The '0' stands for the null flags, whose bits therefore start clear.
bool isBinary(const Column& column) {
    const bool isMemoPointer = column.width == 4 && (column.type == 'M' || column.type == 'G');
    return isMemoPointer || std::string_view("IBYT0").find(column.type) != std::string_view::npos;
}

Failure notATable(const QString& path) {
    return Failure("Файл " + shownPath(path) + " не является таблицей DBF или поврежден. Восстановите его из копии.");
}

Failure wrongRecordCount(const QString& path) {
    return Failure("Число записей в заголовке файла " + shownPath(path) +
                   " не соответствует его размеру. Выполните \"Исправление сбойных файлов\" в меню \"Сервис\" или "
                   "восстановите файл из копии.");
}

}  // namespace

Table::Table(QString path, std::span<const Field> fields) : Table(parse(std::move(path), emptyFile(fields))) {}

Table Table::parse(QString path, QByteArray file) {
    const auto header = readHeader(file);
    if (!hasTableType(file) || !header) throw notATable(path);

    Table table;
    table.path_ = std::move(path);
    table.codePage_ = codePageOf(file.at(codePageAt));
    table.file_ = std::move(file);
    table.headerLength_ = header->headerLength;
    table.recordLength_ = header->recordLength;
    table.readColumns();
    // A count above what the file holds fails at once. A count below it still gives a readable
    // table: with 10 counted and 12 present, 10 are kept, and checkRecordCount later refuses to
    // write the file, which would lose the other 2.
    if (header->recordCount > header->recordsInFile) throw wrongRecordCount(table.path_);
    table.miscounted_ = header->recordCount != header->recordsInFile;
    // Cuts off whatever follows the counted records, an end-of-file mark too, so that append can
    // add right behind the last one.
    table.resize(static_cast<int>(header->recordCount));
    return table;
}

void Table::readColumns() {
    int offset = 1;
    int nullBits = 0;
    for (int place = fixedHeaderSize; place + descriptorSize < headerLength_; place += descriptorSize) {
        const char* descriptor = file_.constData() + place;
        if (*descriptor == endOfDescriptors) break;
        // A name ends at its first zero byte or after 11 bytes. It is kept in lower case, and
        // findColumn compares exactly, so callers must ask in lower case.
        const QByteArray name = QByteArray(descriptor, qstrnlen(descriptor, 11)).trimmed().toLower();
        Column column{name.toStdString(), descriptor[11], offset, quint8(descriptor[16]), quint8(descriptor[17])};
        if (column.width == 0 || (column.type == 'I' && column.width != 4)) throw notATable(path_);
        // Null bits are numbered across the nullable columns alone, in their order in the file.
        if (file_.at(0) == ownType && (descriptor[18] & nullableFlag)) column.nullBit = nullBits++;
        offset += column.width;
        columns_.push_back(std::move(column));
    }
    // The fields may leave part of a record unused but must not reach past its end.
    if (columns_.empty() || offset > recordLength_) throw notATable(path_);

    const auto flags = std::ranges::find(columns_, nullFlagsType, &Column::type);
    if (flags != columns_.end()) nullFlagsOffset_ = flags->offset;
    const int flagCount = flags == columns_.end() ? 0 : flags->width * 8;
    for (Column& column : columns_) {
        // A flags column one byte wide has bits 0 to 7, so a ninth nullable column, with bit 8, is
        // treated as not nullable. Without a flags column this goes for all of them.
        if (column.nullBit >= flagCount) column.nullBit = -1;
    }
}

void Table::checkRecordCount() const {
    if (miscounted_) throw wrongRecordCount(path_);
}

QByteArray Table::toFile(bool hasIndex) && {
    checkRecordCount();
    const QDate today = QDate::currentDate();
    // For 2025 the year byte is 25 in a file of our own type and 125 in others.
    file_[1] = static_cast<char>(file_.at(0) == ownType ? today.year() % 100 : today.year() - 1900);
    file_[2] = static_cast<char>(today.month());
    file_[3] = static_cast<char>(today.day());
    // The other flag bits stay as they were read.
    file_[flagsAt] = static_cast<char>((file_.at(flagsAt) & ~indexFlag) | (hasIndex ? indexFlag : 0));
    writeRecordCount(file_, recordCount_);
    file_ += endOfFile;
    return std::move(file_);
}

const Column* Table::findColumn(std::string_view name) const {
    const auto found = std::ranges::find(columns_, name, &Column::name);
    return found == columns_.end() ? nullptr : &*found;
}

const Column& Table::column(std::string_view name) const {
    if (const Column* found = findColumn(name)) return *found;
    throw Failure("В таблице " + shownPath(path_) + " нет поля " + decode(name, codePage_) +
                  ". Восстановите файл из копии.");
}

std::vector<Record> Table::records() const {
    std::vector<Record> visible;
    visible.reserve(recordCount_);
    for (Record record = 0; record < recordCount_; ++record) {
        if (!isDeleted(record)) visible.push_back(record);
    }
    return visible;
}

// New bytes are blanks, and a blank deletion mark means a visible record.
void Table::resize(int recordCount) {
    recordCount_ = recordCount;
    file_.resize(startOf(recordCount), ' ');
}

Record Table::append() {
    const Record record = recordCount_;
    resize(recordCount_ + 1);
    for (const Column& column : columns_) {
        if (isBinary(column)) std::memset(at(record) + column.offset, 0, column.width);
    }
    return record;
}

Record Table::appendFrom(const Table& source, Record record) {
    const Record added = append();
    for (const Column& column : columns_) {
        const Column* origin = source.findColumn(column.name);
        // Null flags are not copied as bytes, since each table numbers its bits by its own
        // columns. Columns that the source lacks stay blank.
        if (origin && column.type != nullFlagsType) copyValue(added, column, source, record, *origin);
    }
    return added;
}

void Table::appendFrom(const Table& source) {
    for (const Record record : source.records()) appendFrom(source, record);
}

void Table::pack() {
    Record kept = 0;
    for (const Record record : records()) {
        // A record moves only towards the start, so none is overwritten before it has been moved.
        // With record 1 of 0, 1, 2 deleted, record 2 moves to place 1 and the count becomes 2.
        char* target = at(kept++);
        std::memmove(target, at(record), recordLength_);
    }
    resize(kept);
}

void Table::clear() {
    resize(0);
}

}  // namespace korvint::dbf
