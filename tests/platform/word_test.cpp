/*
 * Checks how an RTF template is filled in and written out again. The fixture puts template bytes
 * into a temporary folder and opens them as a Document; a test then types over placeholders or
 * adds paragraphs and tables, and judges the resulting RTF by reading it back, by looking for
 * control words or by sending it through LibreOffice. The order of calls matters, because each
 * search for a placeholder goes on from the last text typed.
 */
#include <QTemporaryDir>

#include "platform/files/paths.h"
#include "platform/word/document.h"
#include "platform/word/rtf_writer.h"
#include "support/documents.h"
#include "support/testing.h"

namespace korvint::word {
namespace {

class WordDocument : public testing::Test {
protected:
    Document from(const QByteArray& file) {
        writeFile(folder.filePath("form.dot"), file);
        return Document(folder.filePath("form.dot"));
    }

    QTemporaryDir folder;
};

TEST_F(WordDocument, TypesOverPlaceholdersInTheirOrder) {
    const struct {
        const char* body;
        const char* text;
    } cases[] = {
        {"<a> <b> <a>", "<b> 2 3"},                                   // a typed text is not searched
        {"<b> <a> <a>", "<b> <b> 3"},                                 // the search goes forward only
        {"<a> <a>", "<b> 3"},                                         // a missing one is passed over
        {R"({\i <}{\i0 a}\ul>x \'3cb\u62?y)", "<b>x 2y"},             // split into runs, and escaped
        {R"({\info <a>}{\*\x <a>}{\header <a>}\bin2 }{<a>)", "<b>"},  // only the body counts
        {R"(<a\par>)", "<a\n>"},
    };
    // All the cases get the same three calls. With "<b> <a> <a>" the first call gives "<b> <b>
    // <a>", the second finds no <b> further on and changes nothing, and the third still finds the
    // last <a>.
    for (const auto& [body, text] : cases) {
        Document document = from("{\\rtf1 " + QByteArray(body) + "}");
        document.typeOver("<a>", "<b>");
        document.typeOver("<b>", "2");
        document.typeOver("<a>", "3");
        EXPECT_EQ(readRtf(document.rtf()).value().text, text) << body;
    }
}

TEST_F(WordDocument, RefusesATemplateThatIsNoWholeRtf) {
    // Each file breaks off or contradicts itself in its own way: a group left open, a group closed
    // too early, a lone backslash at the end, or \bin99 with fewer than 99 bytes after it.
    for (const char* file : {"", "\xd0\xcf\x11\xe0", "{\\rtf1 {cut}", "{\\rtf1 a} b}", "{\\rtf1 \\",
                             "{\\rtf1 \\bin99 }", "{\\rtf1\\paperw10 }"}) {
        EXPECT_THAT(failureOf([&] { from(file); }), HasSubstr("form.dot")) << file;
    }
    EXPECT_THAT(failureOf([&] { Document(folder.filePath("none.dot")); }), HasSubstr("none.dot"));
}

TEST_F(WordDocument, FitsATableBetweenTheMargins) {
    const auto edges = [&](std::vector<int> widths) {
        Document document = from(R"({\rtf1\paperw8000\margl1500\margr500})");
        document.add(Table{widths, {Row(2)}});
        return document.rtf().toStdString();
    };
    // The page leaves 8000 - 1500 - 500 = 6000 between the margins. The fixed column takes 1000
    // and the stretching one the other 5000, so the right edges are 5000 and 6000.
    EXPECT_THAT(edges({Table::stretch, 1'000}), AllOf(HasSubstr("cellx5000"), HasSubstr("cellx6000")));
    // Widths that add up to 12000 are halved to fit 6000: 1500 and 4500, with edges at 1500 and
    // 6000.
    EXPECT_THAT(edges({3'000, 9'000}), AllOf(HasSubstr("cellx1500"), HasSubstr("cellx6000")));
}

TEST_F(WordDocument, PassesThroughLibreOfficeBothWays) {
    writeFile(folder.filePath("source.rtf"), rtfFromUtf8(R"({\rtf1\ansi Организация: <n{\i p}r>\par Конец})"));
    convertWithOffice({folder.filePath("source.rtf")}, "rtf", folder.filePath("saved"));

    Document document(folder.filePath("saved/source.rtf"));
    // The typed text holds RTF braces and the placeholder itself; both must come out as plain
    // characters.
    document.typeOver("<npr>", R"(Завод {\b №7} <npr> & =1+1)");
    document.add(Paragraph{"Титул"});
    document.add(Table{.widths = {Table::stretch, 1'000, 1'000},
                       .rows = {{{"Имя"}, {"Обе"}, {.joinsLeft = true}},
                                {{.joinsAbove = true}, {"а"}, {"б"}},
                                {{"Итог", true}, {"{1}"}, {"\\"}}},
                       .headingRows = 2});
    writeFile(folder.filePath("result.doc"), document.rtf());
    convertWithOffice({folder.filePath("result.doc")}, "html", folder.path());

    EXPECT_EQ(document.rtf().count("\\trhdr"), 2);  // LibreOffice does not read the mark of a repeated row

    // Reduces the page to one line: a cell that spans two rows or columns starts with "rowspan:"
    // or "colspan:", bold starts with an asterisk and a paragraph ends with a bar. The space after
    // a colon is dropped everywhere, hence "Организация:Завод" in the expected text.
    constexpr auto script = R"(
import html, re, sys
page = open(sys.argv[1], encoding='utf-8').read().split('<body')[1].split('>', 1)[1]
page = re.sub(r'<td[^>]*?((?:row|col)span)="2"[^>]*>', r'\1:', page).replace('<b>', '*').replace('</p>', '|')
print(' '.join(html.unescape(re.sub('<[^>]*>', '', page)).split()).replace(': ', ':'))
)";
    EXPECT_THAT(runPython(script, {folder.filePath("result.html")}).toStdString(),
                HasSubstr(R"(Организация:Завод {\b №7} <npr> & =1+1| Конец| Титул| rowspan:Имя| colspan:Обе| а| б| )"
                          R"(*Итог| {1}| \|)"));
}

}  // namespace
}  // namespace korvint::word
