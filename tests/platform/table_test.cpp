/*
 * Checks DBF tables and their index files against bytes built by hand, against outside readers and
 * against damaged input. Item is the record type used throughout; its describe() binds members to
 * fields by name, for reading and writing alike. Bytes go through Table::parse() to readRows(),
 * and rows go back through tableOf() and store(), which saves within a transaction. Refusals are
 * compared by their message.
 */
#include <QTemporaryDir>
#include <QtEndian>

#include <random>

#include "platform/dbf/index_file.h"
#include "platform/dbf/rows.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "support/test_files.h"
#include "support/testing.h"

namespace korvint::dbf {
namespace {

struct Item {
    Code<3> kod;
    QString name;
    std::int64_t sum = 0;
    Decimal rate;
    bool flag = false;

    friend bool operator==(const Item&, const Item&) = default;

    // One description serves both directions. An optional field may be absent from a table, as
    // RATE and FLAG are in the foreign ones below; a table without NAME is refused.
    static void describe(auto& row, auto&& field) {
        field(text("kod", 3), row.kod);
        field(text("name", 8), row.name);
        field(number("sum", 12), row.sum);
        field(number("rate", 7, 3).optional(), row.rate);
        field(logical("flag").optional(), row.flag);
    }
};

/// A file as another program would write it, without an end-of-file mark.
QByteArray foreignFile(char type, char codePage, const std::vector<Field>& fields, const QByteArrayList& records) {
    // Builds a 32-byte header, a 32-byte descriptor for each field, a closing carriage return and
    // then the records. There must be at least one record, and all must be equally long, since the
    // first gives the length.
    QByteArray file(32, '\0');
    for (const Field& field : fields) {
        QByteArray descriptor = QByteArray(field.name.data()).leftJustified(32, '\0');
        descriptor[11] = field.type;
        descriptor[16] = char(field.width);
        descriptor[18] = field.isOptional ? 0x02 : 0;  // stands for "may be null" here
        file += descriptor;
    }
    file += '\r';
    file[0] = type;
    file[29] = codePage;
    qToLittleEndian<quint32>(records.size(), file.data() + 4);
    // The header's length, which is where the records start; it is right only after the
    // descriptors and the closing byte are in place.
    qToLittleEndian<quint16>(file.size(), file.data() + 8);
    // This length includes the deletion flag, the byte that opens each record.
    qToLittleEndian<quint16>(records[0].size(), file.data() + 10);
    return file + records.join();
}

QByteArray ownFile() {
    const std::vector<Item> items = {{"1", "один", 111}, {"2", "два", 222}};
    return tableOf("t.dbf", items).toFile(false);
}

class Tables : public testing::Test {
protected:
    // Saves and commits in one go. Without tags the table is left with no index, even if it had
    // one before.
    void store(Table table, const std::vector<Tag>& tags = {}) {
        Transaction transaction(dir.path(), files);
        save(transaction, path, std::move(table), tags);
        transaction.commit();
    }

    QTemporaryDir dir;
    TestFiles files;
    QString path = dir.filePath("t.dbf");
};

TEST_F(Tables, AnotherReaderReadsWhatWeWrite) {
    // The sums are the extremes of a field 12 wide, where the minus takes a position. The last
    // rate is 1234567.000, which fits a width of 7 only without its decimals.
    const std::vector<Item> items = {
        {"01", "Ёж №1", 999'999'999'999, {-1500}, true}, {"del"}, {"02", "", -99'999'999'999, {1'234'567'000}}};
    Table table = tableOf(path, items);
    // The deleted record stays in the file: the outside reader counts it apart, while readRows()
    // passes over it.
    table.markDeleted(1);
    store(std::move(table));

    const QString script =
        "import dbfread,sys\nt=dbfread.DBF(sys.argv[1])\nprint(t.header.dbversion,t.encoding,len(t.deleted))\n"
        "for r in t: print(*r.values())";
    EXPECT_EQ(runPython(script, {path}),
              "48 cp1251 1\n01 Ёж №1 999999999999 -1.5 True\n02  -99999999999 1234567 False\n");
    EXPECT_THAT(readRows<Item>(Table::parse(path, readFile(path))), ElementsAre(items[0], items[2]));
}

TEST_F(Tables, ADeepIndexIsReadInKeyOrderAndNeverLeftStale) {
    std::mt19937 random(1);
    std::vector<Item> items(20'000);
    // The fixed seed gives the same table on every run. Sums range from -9 to 80, so they fit the
    // three positions of the first tag's key, and 20,000 records over so few values give many
    // equal keys.
    for (Item& item : items) item = {Code<3>(QString::number(random() % 999)), "n", std::int64_t(random() % 90) - 9};
    store(tableOf(path, items), {{"tag1", {{"kod"}, {"sum", 3}, {"name"}}}, {"tag2", {{"sum"}}}});

    std::vector<std::pair<QString, int>> byText;
    std::vector<std::pair<std::int64_t, int>> byNumber;
    // Records are numbered from 1, and the number advances only after both lists have taken it.
    for (int record = 1; const Item& item : items) {
        byText.emplace_back(item.kod.padded() + rightAligned(item.sum, 3) + "n", record);
        byNumber.emplace_back(item.sum, record++);
    }
    const auto expectDump = [&](auto entries, const QString& tag, const QString& type) {
        // Pairs sort by key and then by record number, which is the order required among equal
        // keys. The numeric tag has to follow the value of the sum, not its characters.
        std::ranges::sort(entries);
        QStringList expected;
        for (const auto& [key, record] : entries) expected << QString("%1 %2").arg(key).arg(record).simplified();
        const QString dump = runTool("index_dump", {"--type=" + type, indexPathOf(path), tag});
        // Compared as a plain condition so that a mismatch prints the first 200 characters instead
        // of the whole dump.
        EXPECT_TRUE(dump.simplified() == expected.join(' ')) << dump.left(200).toStdString();
    };
    expectDump(byText, "TAG1", "char");
    expectDump(byNumber, "TAG2", "num");

    // Saving without tags must remove the earlier index, which would no longer match the table.
    store(tableOf(path, items));
    EXPECT_FALSE(fileExists(indexPathOf(path)));
}

TEST_F(Tables, AForeignTableKeepsItsCodePageWidthsAndUnknownFields) {
    // The widths and the order differ from Item's, and EXTRA is unknown to it. A record takes 1 +
    // 5 + 2 + 4 + 5 = 17 bytes, the first being the deletion flag.
    const std::vector fields = {number("SUM", 5), text("EXTRA", 2), text("NAME", 4), text("KOD", 5)};
    writeFile(dir.filePath("T.DBF"),
              foreignFile(0x03, 0x65, fields, {"    12xy\x8c\xa8\xe0 \x9f    ", QByteArray(17, '\0')}));
    Table table = load(Snapshot(dir.path(), files), path);
    // The record made of zero bytes reads as an empty Item, not as an error.
    EXPECT_THAT(readRows<Item>(table), ElementsAre(Item{Code<3>(QString("Я")), "Мир", 12}, Item{}));

    updateRows<Item>(table, [](Item& item) { item.name = item.sum ? "Юг" : ""; });
    store(std::move(table), {{"tag1", {{"kod"}}}});
    // The file keeps its capitals although it was saved under a lower-case path, and the new index
    // follows them.
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("T.CDX", "T.DBF"));
    // The new name is written in the table's own code page and padded to its width of 4, with the
    // unknown xy untouched.
    EXPECT_TRUE(readFile(path).contains("    12xy\x9e\xa3  \x9f    "));
}

TEST_F(Tables, TheCodePageMarkChoosesTheLetters) {
    // The same word in two encodings; a table whose mark is zero is read like one marked C9.
    const std::pair<char, QByteArray> cases[] = {
        {'\xC9', "\xCC\xE8\xF0"}, {'\0', "\xCC\xE8\xF0"}, {'\x65', "\x8C\xA8\xE0"}, {'\x26', "\x8C\xA8\xE0"}};
    for (const auto& [mark, name] : cases) {
        const Table table = Table::parse(path, foreignFile(0x03, mark, {text("NAME", 3)}, {" " + name}));
        EXPECT_EQ(table.text(0, table.column("name")), "Мир") << int(mark);
    }
}

TEST_F(Tables, IntegerFieldsAndNullFlags) {
    // NAME and SUM may be null, so they own bits 0 and 1 of the flags; KOD has no bit.
    const std::vector fields = {text("KOD", 3), text("NAME", 3).optional(), Field{"SUM", 'I', 4, 0, true},
                                Field{"_NullFlags", '0', 1}};
    Table table = Table::parse(path, foreignFile(0x30, 0, fields,
                                                 {QByteArray(" a  old\xfe\xff\xff\xff\x00", 12),
                                                  QByteArray(" b  old\x07\x00\x00\x00\x03", 12)}));
    // FE FF FF FF is -2 in little-endian order. The second record's flags are 3, so its "old" and
    // its 7 are both ignored as null.
    EXPECT_THAT(readRows<Item>(table), ElementsAre(Item{"a", "old", -2}, Item{"b"}));
    table.setNumber(1, table.column("sum"), 70'000);
    // Setting a number clears the null bit of SUM alone: NAME stays null and reads as empty.
    EXPECT_EQ(readRows<Item>(table)[1], (Item{"b", "", 70'000}));
    // 2147483648 is one more than a signed four-byte field can hold.
    EXPECT_THAT(failureOf([&] { table.setNumber(1, table.column("sum"), 1LL << 31); }), HasSubstr("не помещается"));
}

TEST_F(Tables, AppendingMatchesFieldsByNameAndPackingDropsDeletedRows) {
    Table source = Table::parse(path, ownFile());
    source.markDeleted(0);
    // The fields stand in another order and have other widths, and one has no counterpart in the
    // source.
    Table target(path, std::vector{number("sum", 5), text("name", 20), text("kod", 3), text("other", 1)});
    target.appendFrom(source);
    EXPECT_THAT(readRows<Item>(target), ElementsAre(Item{"2", "два", 222}));
    source.pack();
    EXPECT_EQ(source.recordCount(), 1);
    EXPECT_EQ(readRows<Item>(source), readRows<Item>(target));
}

TEST_F(Tables, BadFilesAreNamed) {
    // Each replacement is as long as what it replaces, so the record layout stays intact and only
    // the name or value is at fault. The 2.5 is refused because the sum is a whole number.
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "не является таблицей"},
        {QByteArray(500, 'x'), "не является таблицей"},
        {ownFile().left(100), "не является таблицей"},
        {ownFile().chopped(5), "Исправление сбойных файлов"},
        {ownFile().replace("NAME", "MANE"), "нет поля name"},
        {ownFile().replace("222", "***"), "не читается значение «***»"},
        {ownFile().replace("222", "2.5"), "не читается значение «2.5»"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT(failureOf([&, file = file] { readRows<Item>(Table::parse(path, file)); }),
                    AllOf(HasSubstr(message), HasSubstr("t.dbf")));
    }
}

TEST_F(Tables, ATableWithUncountedRecordsIsNeverWrittenBack) {
    QByteArray file = ownFile();
    // The low byte of the record count: the header now promises one record while two follow.
    file[4] = 1;
    EXPECT_THAT(failureOf([&] { store(Table::parse(path, file)); }), HasSubstr("Исправление сбойных файлов"));
}

TEST_F(Tables, WhatDoesNotFitIsRefused) {
    // In turn: 13 digits, 12 digits with a minus, nine letters for a width of 8, a letter outside
    // the code page, the end-of-file character, and 12345.678, which cannot lose its decimals to
    // fit 7 positions.
    for (const Item& item : {Item{.sum = 1'000'000'000'000}, Item{.sum = -100'000'000'000}, Item{.name = "123456789"},
                             Item{.name = "é"}, Item{.name = "\x1a"}, Item{.rate = {12'345'678}}}) {
        Table table(path, fieldsOf<Item>());
        EXPECT_THAT(failureOf([&] { appendRows(table, std::vector{item}); }), HasSubstr("t.dbf"));
    }
}

TEST_F(Tables, MutatedFilesEndInRowsOrAMessage) {
    std::mt19937 random(2);
    int readable = 0;
    for (int round = 0; round < 5000; ++round) {
        QByteArray file = ownFile();
        // Odd rounds change only the first 200 bytes, so that the header is hit more often; even
        // rounds change any byte.
        for (int i = 0; i < 3; ++i) file[random() % (round % 2 ? 200 : file.size())] = char(random());
        // Counts the rounds without a failure. Rows that were read must also go back into the same
        // table and be indexed.
        readable += failureOf([&] {
                        Table table = Table::parse(path, file);
                        appendRows(table, readRows<Item>(table));
                        indexFile(table, std::vector<Tag>{{"tag1", {{"kod"}, {"sum", 3}}}});
                    }).empty();
    }
    // Both outcomes have to be common enough; otherwise the changes would be exercising only the
    // refusals or only the reading.
    EXPECT_THAT(readable, AllOf(testing::Gt(500), testing::Lt(4900)));
}

}  // namespace
}  // namespace korvint::dbf
