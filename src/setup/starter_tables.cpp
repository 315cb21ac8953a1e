/*
 * Fills a new period with its starter tables from text tables built into the program.
 * addStarterPeriod first puts a new table for each id of the edition and variant, then creates the
 * lines, form set, rules and, for the ministry variant, code lists, and last adds the period to
 * the period list. Cells are taken by position, so the column order of the text tables must match
 * the code here.
 */
#include "setup/starter_tables.h"

#include "model/layouts.h"
#include "setup/share.h"
#include "shell/new_period.h"

namespace korvint {
namespace {

std::vector<QStringList> editionRows(Period period, const QString& name) {
    constexpr std::array folders = {"tables/2007/", "tables/2008/", "tables/2012/"};
    // The edition's number is the index, so the folders must stay in the order of the Edition
    // values.
    std::vector rows = sharedRows(folders[static_cast<int>(period.edition())] + name);
    if (period.edition() != Edition::From2012) {
        std::ranges::move(sharedRows("tables/before2012/" + name), std::back_inserter(rows));
    }
    return rows;
}

PeriodRow periodRow(Period period) {
    if (period >= firstUnderNationalStandard) return nationalStandardRow(period);
    return {period, period.standardName(), "к постановлению Министерства финансов",
            "о формах бухгалтерской отчетности"};
}

std::vector<Line> starterLines(Period period) {
    std::vector<Line> lines;
    for (const QStringList& cells : editionRows(period, "lines.txt")) {
        // The cells arrive trimmed, so the two spaces before a lone dot are put back here. The
        // fourth cell holds flags: T sets pri, a minus makes vych -1, and both may stand together.
        lines.push_back({.stamp = period.stamp(),
                         .pstr = Code<2>(cells[0]),
                         .npp = Code<3>(cells[1]),
                         .kstr = LineCode(cells[2] == "." ? "  ." : cells[2]),
                         .nstr = datedName(cells[4], period),
                         .pri = cells[3].contains('T') ? 1 : 0,
                         .vych = cells[3].contains('-') ? -1 : 1});
    }
    return lines;
}

std::vector<FormSetRow> starterFormSet(Period period) {
    std::vector<FormSetRow> rows;
    for (const QStringList& cells : sharedRows("tables/form_set.txt")) {
        FormSetRow row{{}, cells[0].toInt(), cells[1].toInt(), cells[2]};
        // Only rows numbered below head get the period's stamp and can be left out by edition; the
        // others keep the default stamp.
        if (row.npp < FormSetRow::head) {
            if (row.kform == formNumber(Form::Appendix) && period.edition() == Edition::From2012) continue;
            row.stamp = period.stamp();
        }
        rows.push_back(row);
    }
    return rows;
}

RuleTerm termOf(const RuleHeader& rule, int side, const QString& text) {
    const QStringList parts = text.split('/');
    const int signedForm = parts[0].toInt();
    return {.stamp = rule.stamp,
            .kdok = rule.kdok,
            .kod = rule.kod,
            .kform = std::abs(signedForm),
            .kstr = LineCode(parts[1]),
            .kgr = parts[2].toInt(),
            .zn = Decimal::whole(signedForm < 0 ? -1 : 1),
            .lr = side,
            .prz = Code<1>(parts.value(3))};
}

void addRules(PeriodChange& change) {
    std::vector<RuleDocument> documents;
    for (const QStringList& cells : sharedRows("tables/rule_documents.txt")) {
        documents.push_back({Code<1>(cells[0]), cells[1], cells[2]});
    }
    std::vector<RuleHeader> headers;
    std::vector<RuleTerm> terms;
    for (const QStringList& cells : editionRows(change.period(), "rules.txt")) {
        // The header goes in first because termOf copies its keys from headers.back(). Cells 5 and
        // 6 hold the terms of sides 1 and 2, separated by spaces.
        headers.push_back({change.period().stamp(), Code<1>(cells[0]), cells[1].toInt(), cells[7], Code<1>(cells[2]),
                           Code<1>(cells[3]), Code<1>(cells[4])});
        for (const int side : {1, 2}) {
            for (const QString& text : cells[4 + side].split(' ', Qt::SkipEmptyParts)) {
                terms.push_back(termOf(headers.back(), side, text));
            }
        }
    }
    change.create(documents);
    change.create(headers);
    change.create(terms);
}

void addCodeLists(PeriodChange& change) {
    const std::vector rows = sharedRows("tables/code_lists.txt");
    for (const TableId list : {TableId::f0250106, TableId::f0250107, TableId::f0250108, TableId::f0250109}) {
        std::vector<CodeName> codes;
        for (const QStringList& cells : rows) {
            // The first cell is matched against the end of the table's file name, so one text
            // table serves all the lists. A list without rows is still created.
            if (fileName(list).endsWith(cells[0] + ".dbf"))
                codes.push_back({Code<2>(cells[1]), cells[2], cells.value(3)});
        }
        change.create(codes, list);
    }
}

}  // namespace

void addStarterPeriod(PeriodChange& change) {
    for (const TableId id : tablesOf(change.edition(), change.variant())) change.put(id, change.newTable(id));
    change.create(starterLines(change.period()));
    change.create(starterFormSet(change.period()));
    addRules(change);
    if (change.variant() == Variant::Ministry) addCodeLists(change);
    change.editPeriodList([&](dbf::Table& list) { dbf::appendRows(list, std::vector{periodRow(change.period())}); });
}

}  // namespace korvint
