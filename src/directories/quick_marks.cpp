/*
 * Builds the buttons that mark groups of organizations in the multiple chooser, and saves and
 * reloads the choice. `gatherFacts` reads only the data that a mark's `needs` names, then
 * `applyQuickMark` runs the mark's two rules over the list. `rememberChoice` writes the file that
 * a later `gatherFacts` reads back for the mark by previous choice.
 */
#include "directories/quick_marks.h"

#include "model/row_parts.h"
#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

using Row = const Organization&;
using Facts = const MarkFacts&;
using enum QuickMark::Needs;

/// A row of a saved choice: the organization, its mark and the link check's three data flags, all 1.
struct ChosenRow {
    Organization organization;
    int one = 1;

    static void describe(auto& row, auto&& field) {
        // The organization's own columns come first, followed by the four flags, which all take
        // their value from the single field `one`.
        Organization::describe(row.organization, field);
        for (const char* name : {"prz", "p_ii", "p_iii", "p_iii_"}) field(dbf::number(name, 1), row.one);
    }
};

constexpr auto previousChoiceFile = "fx5p.dbf";

// Goes by the number alone: one statement under a number makes the head and all its members count
// as entered. "Выд. введ. без вх." compares the full key instead.
bool isEntered(Row row, Facts facts) {
    return !row.pryb && facts.enteredNumbers.contains(row.key.nopr);
}

// Serves as a clearing rule: it is true for the rows that must lose their mark.
bool isNoLegalEntity(Row row) {
    return row.hasConsolidatedName() || row.probed > 10;
}

// Marks everything entered, then clears whatever lies outside the region, including marks set
// earlier. Choosing region "1" and then "2" therefore leaves only region "2". The lambda holds its
// own copy of `kobl`, since it outlives this call.
QuickMark region(const QString& caption, Code<2> kobl) {
    return {caption, Statements, isEntered, [kobl](Row row) { return isNoLegalEntity(row) || row.kobl != kobl; }};
}

void addEntered(const ReportTable& statements, MarkFacts& facts) {
    for (const dbf::Record record : statements.records()) {
        // A row whose `sumb` is zero does not count as entered, the same rule as in
        // `keysWithStatement`.
        if (statements.amount(record, sumb) == 0) continue;
        facts.entered.insert(statements.key(record));
        facts.enteredNumbers.insert(statements.key(record).nopr);
    }
}

void addPreviousChoice(const Workstation& workstation, MarkFacts& facts) {
    const Snapshot snapshot(workstation.paths.start, workstation.files);
    const QString path = joinPath(workstation.paths.start, previousChoiceFile);
    // Before any choice has been saved there is no file; the set stays empty and the mark by
    // previous choice marks nothing.
    if (!snapshot.exists(path)) return;
    for (const KeyedRow& row : dbf::readRows<KeyedRow>(dbf::load(snapshot, path))) facts.previousChoice.insert(row.key);
}

}  // namespace

std::vector<QuickMark> quickMarks(Variant variant) {
    // Has no clearing rule, so `clears` stays an empty function, which `applyQuickMark` tests for
    // before calling.
    const QuickMark all{"Выделить все", Nothing,
                        [](Row row, Facts) { return !row.pryb && row.countsInConsolidation(); }};
    if (variant == Variant::Enterprise) return {all};
    return {
        all,
        {"Выд.без вход.", Nothing, [](Row row, Facts) { return !row.key.isMember() && !row.pryb; }},
        {"Выд. введ. без вх.", Statements,
         [](Row row, Facts facts) { return !row.key.isMember() && !row.pryb && facts.entered.contains(row.key); }},
        {"Выд. введ.", Statements, isEntered, [](Row row) { return row.probed > 10; }},
        {"Выд. вв..юр.лица", Statements, isEntered, isNoLegalEntity},
        {"Выд. kfos=30", Nothing, [](Row row, Facts) { return row.kfos == "30"; }},
        {"Выд. kfos=10", Nothing, [](Row row, Facts) { return row.kfos == "10"; }},
        {"Выд. юр.лица", Nothing, [](Row row, Facts) { return !row.pryb && row.probed > 0; },
         &Organization::hasConsolidatedName},
        {"Выд. все с таким №", Nothing, [](Row row, Facts facts) { return row.key.nopr == facts.underCursor.nopr; }},
        region("Минск юр.л.", "1"),
        region("Брестская юр.л.", "2"),
        region("Витебская юр.л.", "3"),
        region("Гомельская юр.л.", "4"),
        region("Гродненская юр.л.", "5"),
        region("Минская юр.л.", "6"),
        region("Могилеская юр.л.", "7"),
        {"Выделить по предыд.перечню", PreviousChoice,
         [](Row row, Facts facts) { return facts.previousChoice.contains(row.key); }},
        {"Выд. холдинги", Nothing, [](Row row, Facts) { return row.npr.contains("олдинг") && row.probed == 0; }},
    };
}

MarkFacts gatherFacts(const Workstation& workstation, QuickMark::Needs needs, OrgKey underCursor) {
    // The sets start empty and are filled only on request. A mark that looks into one of them must
    // name the matching need, or it will find nothing there.
    MarkFacts facts{underCursor};
    if (needs == Statements) addEntered(workstation.read().report(Form::BalanceChange), facts);
    if (needs == PreviousChoice) addPreviousChoice(workstation, facts);
    return facts;
}

void applyQuickMark(const QuickMark& quickMark, const MarkFacts& facts, std::span<const Organization> organizations,
                    std::vector<bool>& prz) {
    // `prz` runs parallel to `organizations` and must have at least as many elements.
    for (std::size_t i = 0; i < organizations.size(); ++i) {
        // Only ever adds a mark; rows that do not match keep what they had.
        if (quickMark.marks(organizations[i], facts)) prz[i] = true;
        // Runs second and for every row, so it wins over `marks` and over earlier marks: "Выд.
        // введ." removes the mark of a row with `probed` 12 even if the user had set it.
        if (quickMark.clears && quickMark.clears(organizations[i])) prz[i] = false;
    }
}

void saveChoice(const Workstation& workstation, const QString& name, const std::vector<Organization>& fx5) {
    const QString path = joinPath(workstation.paths.start, name);
    std::vector<ChosenRow> rows;
    rows.reserve(fx5.size());
    for (const Organization& organization : fx5) rows.push_back({organization});
    // Built completely before the transaction opens, so that only the saving itself happens inside
    // it.
    dbf::Table table = dbf::tableOf(path, rows);

    Transaction transaction(workstation.paths.start, workstation.files);
    dbf::save(transaction, path, std::move(table));
    transaction.commit();
}

void rememberChoice(const Workstation& workstation, const std::vector<Organization>& fx5) {
    saveChoice(workstation, previousChoiceFile, fx5);
}

}  // namespace korvint
