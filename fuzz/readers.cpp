// Each reader of outside files, and what the program then does with the result. A `Failure` is a sound answer to any
// input; a crash, a hang, another exception or a sanitizer's report is a fault.

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "exchange/zip/reader.h"
#include "platform/base/failure.h"
#include "platform/dbf/index_file.h"
#include "platform/excel/workbook.h"
#include "platform/files/paths.h"
#include "platform/print/pages.h"
#include "platform/word/document.h"

namespace korvint {
namespace {

// Wrapped around single calls, it lets the calls after a refusal still run. Only a Failure is
// caught; another exception passes through and ends the fuzzer as a fault.
void unlessRefused(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure&) {
        return;
    }
}

// Reads the field as every type, whatever type the column declares, since a file may declare one
// and hold another.
void readValues(const dbf::Table& table, dbf::Record record, const dbf::Column& column) {
    unlessRefused([&] { table.text(record, column); });
    unlessRefused([&] { table.smallNumber(record, column); });
    unlessRefused([&] { table.decimal(record, column).text(); });
    unlessRefused([&] { table.logical(record, column); });
    unlessRefused([&] { table.code<3>(record, column); });
}

// The counterpart for writing: values of each type go into the column, whether or not they suit
// its type or width.
void writeValues(dbf::Table& table, dbf::Record record, const dbf::Column& column) {
    unlessRefused([&] { table.setText(record, column, "Итог"); });
    unlessRefused([&] { table.setNumber(record, column, -1200); });
    unlessRefused([&] { table.setDecimal(record, column, Decimal{1500}); });
    unlessRefused([&] { table.setLogical(record, column, true); });
    unlessRefused([&] { table.setCode(record, column, Code<3>::fromBytes("010")); });
}

void useTable(const QString& path) {
    // Not wrapped, so a file refused here ends the round; the steps below need a parsed table.
    const dbf::Table table = dbf::Table::parse(path, readFile(path));
    const std::array fields{dbf::number("nopr", 4), dbf::text("kstr", 3), dbf::number("sum1", 12)};
    // Carries the rows over into a table with a layout of our own, where columns may be missing or
    // differ in type.
    unlessRefused([&] { dbf::Table(path, fields).appendFrom(table); });

    dbf::Table changed = table;
    unlessRefused([&] { changed.appendFrom(table); });
    // Gives the writes a record even when the file has none. Reads use record 0 of the unchanged
    // table and are skipped if it is empty.
    const dbf::Record added = changed.append();
    for (const dbf::Column& column : table.columns()) {
        if (table.recordCount() > 0) readValues(table, 0, column);
        writeValues(changed, added, column);
    }
    changed.pack();
    const std::string &first = table.columns().front().name, &last = table.columns().back().name;
    // One tag has a single column as its key, the other joins two. In a table with one column,
    // first and last are the same.
    dbf::indexFile(changed, std::array{dbf::Tag{"one", {{first}}}, dbf::Tag{"two", {{first, 4}, {last}}}});
    // Gives the table up, so it has to be the last step.
    std::move(changed).toFile(true);
}

void useArchive(const QString& path) {
    zip::Reader archive(path);
    if (!archive.isOpen()) return;
    const QTemporaryDir target;
    FileSystem files;
    for (const zip::Reader::Entry& entry : archive.entries()) {
        // Cleaning resolves "..": with the target /tmp/a, an entry "../x" becomes /tmp/x, whose
        // folder is /tmp. An entry in a subfolder fails the comparison too, so names must be plain
        // file names.
        const QString file = QDir::cleanPath(target.filePath(entry.name));
        // Aborts instead of throwing, since a Failure would count as a sound answer.
        if (folderOf(file) != target.path()) qFatal("an entry leaves the folder");
        unlessRefused([&] { archive.extract(entry, file, files); });
    }
}

void useWordTemplate(const QString& path) {
    word::Document document(path);
    // The placeholders range from one Latin letter to Cyrillic text and a line break. The
    // replacement has braces, which are syntax in RTF, and a letter outside ASCII, so it has to be
    // escaped.
    for (const char* placeholder : {"a", "er", "1", "о", "я ", "\n"}) document.typeOver(placeholder, "{Я}");
    document.add(word::Table{{900, word::Table::stretch}, {{{"010"}, {"Итог"}}}});
    document.rtf();
}

void useExcelTemplate(const QString& path) {
    excel::Workbook workbook = excel::readTemplate(path);
    excel::Sheet& sheet = workbook.active();
    sheet.write({3, 2}, "Итог");
    sheet.merge(excel::Range::inRow(3, 2, 4));
    // Deletes rows above the cell and the merged range just made, so both have to move along
    // before the workbook is written in two formats.
    sheet.deleteRows(1, 2);
    excel::toXls(workbook);
    excel::toXlsx(workbook);
}

void useLayout(const QString& path) {
    const print::Layout layout = print::readLayout(path);
    print::Report report;
    // Takes field names from the layout's raw text, so that the report has the fields it asks for:
    // "{sum1}" yields sum1. A name found twice is added twice.
    for (const auto& match : QRegularExpression(R"((\w+)\})").globalMatch(readFile(path))) {
        report.fields << match.captured(1);
    }
    // Two equal rows and then a different, negative one; each row has one value per field.
    for (const std::int64_t amount : {7, 7, -1'000'000}) report.rows.emplace_back(report.fields.size(), amount);
    print::paginate(layout, report);
}

const std::map<QString, void (*)(const QString&)> readers{
    {"tables", useTable},        {"archives", useArchive}, {"word", useWordTemplate},
    {"excel", useExcelTemplate}, {"layouts", useLayout},
};

}  // namespace
}  // namespace korvint

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Never deleted, as it has to last for all inputs.
    new QGuiApplication(*argc, *argv);  // for the fonts
    // Comes after the application, whose constructor sets the locale from the environment on Unix.
    std::setlocale(LC_NUMERIC, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Looked up once per process. An unknown or unset name throws out_of_range, which nothing here
    // catches, so the run ends at the first input.
    static const auto use = korvint::readers.at(qEnvironmentVariable("KORVINT_READER"));
    static const QTemporaryDir folder;
    QFile input(folder.filePath("input"));
    if (!input.open(QFile::WriteOnly) || input.write(data, qint64(size)) != qint64(size)) qFatal("no room for input");
    // Flushes the bytes before the reader opens the file by its path. The next input overwrites
    // the same file.
    input.close();
    korvint::unlessRefused([&] { use(input.fileName()); });
    return 0;
}
