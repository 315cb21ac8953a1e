/*
 * Runs a fixed set of checks over the organizations and returns a small text table for each check
 * that found something. A check is plain data: a title, the columns to show and a test for one
 * row. Adding an entry to the list is therefore enough to get a new table. The checks are
 * independent, so one organization can turn up in several tables.
 */
#include "directories/directory_findings.h"

namespace korvint {
namespace {

using Row = const Organization&;

// Both members are plain pointers, which lets the columns be constants: a lambda without captures
// converts to a function pointer.
struct Column {
    const char* heading;
    QString (*text)(Row);
};

constexpr Column noysl{"№ условный", [](Row row) { return row.noysl; }};
constexpr Column npr{"Наименование организации", [](Row row) { return row.npr; }};
constexpr Column pryb{"Признак убытия", [](Row row) { return QString(row.pryb ? ".T." : ".F."); }};
constexpr Column probed{"probed", [](Row row) { return QString::number(row.probed); }};
constexpr Column kotr{"kotr", [](Row row) { return row.kotr.text(); }};
constexpr Column kypr{"kypr", [](Row row) { return row.kypr.text(); }};
constexpr Column kfos{"kfos", [](Row row) { return row.kfos.text(); }};

struct Check {
    const char* title;
    std::vector<Column> columns;
    bool (*finds)(Row);
    // Off unless an entry sets it, as the check of the non-commercial organizations does.
    bool isForIvsOnly = false;
};

// Searches `nprf`, while the tables show `npr`, so the fragment need not be visible in the printed
// name. Case is ignored: "свод" also finds "Свод" and "СВОД".
bool isNamed(Row row, const QString& fragment) {
    return row.nprf.contains(fragment, Qt::CaseInsensitive);
}

// The order here is the order of the result. Some tests leave the judgement to the reader: the one
// for "иквид" lists each match whatever its `probed`, and shows that value in a column. A name
// with "свод", `probed` 3, `kotr` "01" and `kypr` "00" appears in three tables.
std::vector<Check> checks() {
    return {
        {"Признак убытия .T.(не печатаются в справочнике)", {noysl, pryb, npr}, [](Row row) { return row.pryb; }},
        {"Признак убытия .F.для некомерческих",
         {noysl, pryb, npr},
         [](Row row) { return !row.pryb && row.shifr.contains(u'н'); },
         true},
        {"Ликвидационные(probed должен = 0)", {noysl, probed, npr}, [](Row row) { return isNamed(row, "иквид"); }},
        {"Сводные(probed # 0)", {noysl, probed, npr}, [](Row row) { return isNamed(row, "свод") && row.probed != 0; }},
        {"Сводные(kotr # 00 или kfos # 00)должно быть только управление",
         {noysl, probed, npr, kotr, kfos},
         [](Row row) { return isNamed(row, "свод") && (row.kotr != "00" || row.kfos != "00"); }},
        {"Сводные(kypr = 00)должно быть только управление",
         {noysl, probed, npr, kotr, kypr, kfos},
         [](Row row) { return isNamed(row, "свод") && row.kypr == "00"; }},
    };
}

DirectoryFinding findingOf(const Check& check, std::span<const Organization> organizations) {
    DirectoryFinding finding{check.title};
    for (const Column& column : check.columns) finding.headings << column.heading;
    for (const Organization& organization : organizations) {
        if (!check.finds(organization)) continue;
        QStringList& cells = finding.rows.emplace_back();
        // Runs through the same columns as the headings, so each cell stands under its own
        // heading.
        for (const Column& column : check.columns) cells << column.text(organization);
    }
    return finding;
}

}  // namespace

std::vector<DirectoryFinding> directoryFindings(std::span<const Organization> organizations, CheckedFor purpose) {
    std::vector<DirectoryFinding> findings;
    for (const Check& check : checks()) {
        if (purpose == CheckedFor::Ivs || !check.isForIvsOnly) findings.push_back(findingOf(check, organizations));
    }
    // Checks without a match are dropped, so an empty result means that none of the checks run for
    // this purpose found anything.
    std::erase_if(findings, [](const DirectoryFinding& finding) { return finding.rows.empty(); });
    return findings;
}

}  // namespace korvint
