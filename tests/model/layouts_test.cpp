/*
 * Creates a new installation for six pairs of variant and period and compares its tables with
 * lists written out here. Python's dbfread reads the fields and Perl's XBase the index tags, so
 * the check does not rest on the program's own reader. For each pair the test first builds the
 * expected tables, as these depend on variant and period, then compares table names, fields and
 * tags. A table or index too many fails just as a missing one does.
 */
#include "platform/files/paths.h"
#include "support/test_installation.h"

// The tables of a new period as other programs read them: names, stored order, types and widths, and index tags.
namespace korvint {
namespace {

/// "NAME:TYPE:WIDTH:DECIMALS" for each field in stored order, one table a line: "f0250101 GOD:C:4:0 ...".
std::map<QString, QStringList> layoutsIn(const QString& folder) {
    // Cutting four characters removes ".dbf". Name and fields are parted by spaces, so the first
    // word of a line is the table and the rest are its fields.
    const QString script =
        "import dbfread,glob,os,sys\n"
        "for f in sorted(glob.glob(sys.argv[1]+'/*.dbf')):\n"
        "  t=dbfread.DBF(f)\n"
        "  print(os.path.basename(f)[:-4],*[f'{d.name}:{d.type}:{d.length}:{d.decimal_count}' for d in t.fields])";
    std::map<QString, QStringList> layouts;
    for (const QString& line : runPython(script, {folder}).split('\n', Qt::SkipEmptyParts)) {
        QStringList fields = line.split(' ');
        const QString name = fields.takeFirst();
        layouts[name] = fields;
    }
    return layouts;
}

/// "TAG1=kstr TAG2=nopr+noprv+kstr" for each index file of the folder.
std::map<QString, QString> tagsIn(const QString& folder) {
    // The first eight characters of the file name are the table's name: f0250101.cdx gives
    // f0250101. The first object is opened for its list of tags, then each tag is opened by itself
    // for its key expression.
    const QString script =
        "use XBase::Index;\n"
        "for my $file (sort glob(\"$ARGV[0]/*.cdx\")) {\n"
        "  my $top = XBase::cdx->new($file, type => 'char') or die XBase::Index->errstr;\n"
        "  my @tags = map { $_ . '=' . XBase::Index->new($file, tag => $_, type => 'char')->{key_string} }\n"
        "    @{$top->{tags}};\n"
        "  print substr((split m{/}, $file)[-1], 0, 8), ' ', join(' ', @tags), \"\\n\";\n"
        "}\n";
    std::map<QString, QString> tags;
    for (const QString& line : runTool("perl", {"-e", script, folder}).split('\n', Qt::SkipEmptyParts)) {
        // The first word is the table; what follows stays one string, so the order of the tags
        // counts in the comparison.
        tags[line.section(' ', 0, 0)] = line.section(' ', 1);
    }
    return tags;
}

/// An expected field gives its name and as much of type, width and decimals as is fixed.
bool fits(const QString& actual, const QString& expected) {
    // The added colon ends the match at a whole part: "NPR:C" fits "NPR:C:20:0" but not
    // "NPRF:C:20:0", and "GOD:C:4" does not fit "GOD:C:40:0".
    return actual == expected || actual.startsWith(expected + ':');
}

// Takes copies, as both lists may be sorted here. Each field begins with its name, so sorting
// brings the same fields to the same places: FIO1 comes before FIO in both lists, because "1"
// sorts before ":".
void expectLayout(QStringList actual, QStringList expected, bool isOrderFree) {
    if (isOrderFree) {
        actual.sort();
        expected.sort();
    }
    EXPECT_EQ(actual.size(), expected.size()) << actual.join(' ').toStdString();
    // A wrong number of fields does not end the check, so the loop stops at the shorter list.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        EXPECT_TRUE(fits(actual[i], expected[i])) << actual[i].toStdString() << " for " << expected[i].toStdString();
    }
}

// The tenth name is SUM0, followed by SUMA and SUMB. The count must lie between 0 and 12; callers
// leave out the -1 of a missing table beforehand.
QStringList amounts(int count) {
    const QStringList names = {"SUM1", "SUM2", "SUM3", "SUM4", "SUM5", "SUM6",
                               "SUM7", "SUM8", "SUM9", "SUM0", "SUMA", "SUMB"};
    QStringList fields;
    for (const QString& name : names.first(count)) fields << name + ":N:12:0";
    return fields;
}

QStringList split(const char* fields) {
    return QString(fields).split(' ', Qt::SkipEmptyParts);
}

struct Case {
    Variant variant;
    Period period;
    /// The amount fields of forms 2, 3, 4, 5 and of the ministry's own form; -1 where there is no table.
    std::array<int, 5> counts;
};

TEST(Layouts, EveryTableOfANewPeriodHasItsFieldsAndTags) {
    const Case cases[] = {
        {Variant::Ministry, {2007, 4}, {2, 4, 4, 4, -1}},   {Variant::Ministry, {2010, 4}, {4, 4, 4, 4, 4}},
        {Variant::Ministry, {2024, 2}, {2, 8, 2, -1, 2}},   {Variant::Enterprise, {2007, 4}, {2, 4, 4, 4, -1}},
        {Variant::Enterprise, {2010, 4}, {4, 4, 4, 4, -1}}, {Variant::Enterprise, {2024, 2}, {2, 8, 2, -1, -1}},
    };
    // KV is a character field in the tables of a period, while the tables of the data folder
    // checked further down have it as a number.
    const QStringList stamp = split("GOD:C:4 KV:C:1");
    const QStringList report = stamp + split("PRIN:C:1 NOPR:C:5 NOPRV:C:2 KSTR:C:3");
    for (const auto& [variant, period, counts] : cases) {
        SCOPED_TRACE(testing::Message() << period.god << (variant == Variant::Ministry ? " ministry" : " enterprise"));
        const TestInstallation site(variant, {period});
        const bool isMinistry = variant == Variant::Ministry;

        // The flag beside the fields tells that their order is free; with false each field must
        // stand in its place. The ministry's f0250105 has seven fields more than the enterprise's.
        std::map<QString, std::pair<QStringList, bool>> expected = {
            {"f0250101", {report + split("SUMN:N:12:0 SUMK:N:12:0"), false}},
            {"f0250104",
             {stamp + split("PSTR:C:2 NPP:C:3 KSTR:C:3 NSTR:C STRR:C STRP:C STRB:C PRI:N:1 VYCH:N"), false}},
            {"f0250105",
             {stamp +
                  split("PRIN:C:1 NOPR:C:5 NOPRV:C:2 NPP NOYSL:C NPR:C NPRF:C NOBD FIOG:C FIOZ:C TEL:C KPR UNN:C "
                        "KOTR:C:2 KYPR:C:2 KFOS:C:2 KOBL:C:2 PROBED:N PRVH:L PRVV:L PRS:L PRK:L PRYB:L SHIFR:C ID:N "
                        "FIO:C FIO1:C VDEYT:C KVDEYT:C FORMM:C KFORMM:C NOYPR:C KOYPR:C ADRESS:C PRED:C") +
                  (isMinistry ? split("NOPR_OLDG:C:5 NOPRV_OLDG:C:2 NOPR_OLDA:C:5 NOPRV_OLDA:C:2 NOPR_OLDP:C:5 "
                                      "NOPRV_OLDP:C:2 NOPRPR:C:5")
                              : QStringList()),
              true}},
            {"f0250110", {stamp + split("KDOK:C:1 KOD:N:3:0 SOOB:C ZN:C:1 ZNV:C:1 PRZ:C:1"), false}},
            {"f0250111",
             {stamp + split("NOPR:C:5 NOPRV:C:2 KDOK:C:1 KOD:N:3:0 KGR:C:1 SUML:N:16:3 SUMR:N:16:3 OTKL:N:16:3"),
              true}},
            {"f0250114", {split("KDOK:C:1 NDOK:C NDOKF:C"), true}},
            {"f0250115", {stamp + split("KDOK:C:1 KOD:N:3:0 KFORM:N:2:0 KSTR:C:3 KGR:N ZN:N LR:N:1:0 PRZ:C:1"), false}},
            {"f0250116", {report + amounts(12), false}},
            {"f0250121", {report + amounts(12), false}},
            {"f02501p0", {stamp + split("NPP:N KFORM:N NAIM:C"), true}},
        };
        // In the order of Case::counts, so one index serves both. For the ministry in 2024 the
        // counts 2, 8, 2, -1, 2 mean no f0250118 and two amounts in f0250119.
        const std::array formTables = {"f0250102", "f0250103", "f0250113", "f0250118", "f0250119"};
        for (std::size_t form = 0; form < formTables.size(); ++form) {
            // The last table belongs to the ministry alone, and a count of -1 must not reach
            // amounts().
            if (counts[form] >= 0 && (form < 4 || isMinistry)) {
                expected[formTables[form]] = {report + amounts(counts[form]), false};
            }
        }
        if (isMinistry) {
            expected["f0250106"] = {split("KOD:C:2 NOD:C NODM:C"), false};
            for (const char* list : {"f0250107", "f0250108", "f0250109"})
                expected[list] = {split("KOD:C:2 NOD:C"), false};
        }

        const std::map layouts = layoutsIn(site.workstation.read().folder());
        QStringList names, expectedNames;
        for (const auto& [name, fields] : layouts) names << name;
        for (const auto& [name, layout] : expected) expectedNames << name;
        // Both maps are sorted by name, so the lists agree only when the sets of tables do.
        EXPECT_EQ(names, expectedNames);
        for (const auto& [name, layout] : expected) {
            SCOPED_TRACE(name.toStdString());
            // A missing table is already reported by the comparison of names; at() would throw for
            // it and end the test.
            if (layouts.contains(name)) expectLayout(layouts.at(name), layout.first, layout.second);
        }

        const std::map data = layoutsIn(site.workstation.paths.us());
        expectLayout(data.at("f0250100"), split("GOD:C:4 KV:N:1:0 NKV:C SHAPKA0:C SHAPKA1:C SHAPKA3:C"), true);
        expectLayout(data.at("f02501x0"), split("GOD:C:4 KV:N:1:0 VARR:N"), true);
        // These three fields have a least width instead of a fixed one. The width is the third
        // part, so "NKV:C:15:0" gives 15; for a missing field value(0) is empty, the number
        // becomes 0 and the check fails.
        for (const auto& [field, least] : {std::pair{"NKV", 15}, std::pair{"SHAPKA0", 101}, std::pair{"SHAPKA1", 50}}) {
            const QString found = data.at("f0250100").filter(QString(field) + ':').value(0);
            EXPECT_GE(found.section(':', 2, 2).toInt(), least) << field;
        }

        // STR pads a number to a fixed width, as in "  7" and " 12", so that keys joined as text
        // still sort by number.
        std::map<QString, QString> expectedTags = {
            {"f0250101", "TAG1=kstr TAG2=nopr+noprv+kstr"},
            {"f0250104", "TAG1=kstr TAG2=npp"},
            {"f0250105", "TAG1=kpr TAG2=nopr+noprv"},
            {"f0250110", "TAG1=kdok+STR(kod,3)"},
            {"f0250111", "TAG1=nopr+noprv+kdok+STR(kod,3)"},
            {"f0250114", "TAG1=kdok"},
            {"f0250115", "TAG1=kdok+STR(kod,3)+STR(lr,1)+STR(kform,2)+kstr"},
            {"f02501p0", "TAG1=npp"},
        };
        // In 2024 there is no f0250118 and so no index to expect. f0250119 is not in these lists:
        // its table is expected without an index, and the comparison of whole maps would show one.
        for (const char* kstrOnly : {"f0250102", "f0250103", "f0250113", "f0250116", "f0250118", "f0250121"}) {
            if (expected.contains(kstrOnly)) expectedTags[kstrOnly] = "TAG1=kstr";
        }
        for (const char* list : {"f0250106", "f0250107", "f0250108", "f0250109"}) {
            if (isMinistry) expectedTags[list] = "TAG1=kod";
        }
        EXPECT_EQ(tagsIn(site.workstation.read().folder()), expectedTags);
    }
}

}  // namespace
}  // namespace korvint
