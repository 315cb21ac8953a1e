/*
 * Produces the printouts, workbooks and on-screen lists behind the output buttons of the
 * organization directory. `directoryOutputs` pairs captions with functions that read the directory
 * from the workstation, build rows and hand them to `showReport`, `vexespr` or `browse`. Reports
 * over whole rows go through `reportOver`, where `describeForPrint` supplies both the column names
 * and the values. The layouts are chosen by name, so the field and variable names given here have
 * to match what those layouts print.
 */
#include "directories/ui/directory_outputs.h"

#include <algorithm>

#include "directories/directory_statistics.h"
#include "directories/ui/organization_choosers.h"
#include "model/ui/show_report.h"
#include "output/ui/show_workbook.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

using excel::Workbook;
using Field = QualityList::Field;

/// A layout may print any field of the directory, and what the kind of row adds to it.
template <class Row>
void describeForPrint(const Row& row, auto&& field) {
    // The visitor gets the stored fields first and then the extras of the row type; a plain
    // `Organization` has no extras. `reportOver` walks this twice, for names and for values, so
    // the order must not depend on what a row holds.
    Organization::describe(row, [&](const dbf::Field& stored, const auto& value) { field(stored.name, value); });
    if constexpr (std::is_same_v<Row, DirectoryRow>) {
        field("notr", row.notr);
        field("nypr", row.nypr);
    } else if constexpr (std::is_same_v<Row, EntryMarks>) {
        field("pr1", row.pr1);
        field("pr2", row.pr2);
        field("pr3", row.pr3);
    }
}

print::Value printed(const auto& value) {
    return value;
}

print::Value printed(const dbf::LazyNumber& number) {
    // A number that cannot be read is printed as the text that was stored, so the printout shows
    // the bad entry and not a made-up value.
    return number.isReadable() ? print::Value(int{number}) : number.text();
}

template <class Row>
print::Report reportOver(const std::vector<Row>& rows) {
    print::Report report;
    // The names come from a default row, so the report has its columns even when `rows` is empty.
    // They line up with the values because both passes use `describeForPrint`.
    describeForPrint(Row{}, [&](std::string_view name, const auto&) { report.fields << QString::fromUtf8(name); });
    for (const Row& row : rows) {
        print::Row& values = report.rows.emplace_back();
        describeForPrint(row, [&](std::string_view, const auto& value) { values.push_back(printed(value)); });
    }
    return report;
}

print::Report withBlankMarks(const std::vector<Organization>& organizations) {
    std::vector<EntryMarks> fp5;
    fp5.reserve(organizations.size());
    // The three marks are blank columns 7, 8 and 8 characters wide, which lets plain organizations
    // go through a layout that prints `pr1`, `pr2` and `pr3`.
    for (const Organization& row : organizations) fp5.push_back({row, blanks(7), blanks(8), blanks(8)});
    return reportOver(fp5);
}

/// The data-quality lists name the field beside its heading, since their titles speak of the fields.
enum class Headings { Plain, WithFieldNames };

forms::GridColumn columnOf(Field field, const std::vector<Organization>& rows, Headings headings) {
    const auto column = [&](const QString& heading, const char* name, int characters, auto text) {
        // A column with an empty field name keeps its plain heading in both modes. With field
        // names on, `kotr` is headed "Вид деят. (kotr)".
        const QString shown = headings == Headings::Plain || !*name ? heading : heading + " (" + name + ")";
        // The column holds a reference to `rows` and fetches texts by row number on demand, so the
        // list must outlive the grid. `text` is copied, since it may be a lambda that ends with
        // the call to `column`.
        return forms::textColumn(shown, characters, [&rows, text](int row) { return std::invoke(text, rows[row]); });
    };
    switch (field) {
        case Field::noysl: return column("Усл.№", "", 12, &Organization::noysl);
        case Field::pryb: return column("Убытие", "", 8, [](auto& row) { return QString(row.pryb ? ".T." : ".F."); });
        case Field::probed: return column("Группа", "probed", 9, [](auto& row) { return row.probed.text(); });
        case Field::kotr: return column("Вид деят.", "kotr", 10, [](auto& row) { return row.kotr.text(); });
        case Field::kypr: return column("Управление", "kypr", 12, [](auto& row) { return row.kypr.text(); });
        case Field::kfos: return column("Собственность", "kfos", 15, [](auto& row) { return row.kfos.text(); });
        // The name leaves the switch for the return below, which also gives the function a result
        // after the last case. Its column stretches over the remaining width.
        case Field::npr: break;
    }
    return column("Наименование организации", "", forms::GridColumn::stretch, &Organization::npr);
}

void browse(const QualityList& list, Headings headings) {
    std::vector<forms::GridColumn> columns;
    for (const Field field : list.fields) columns.push_back(columnOf(field, list.rows, headings));
    forms::browse(list.title, std::move(columns), list.rows.size());
}

void printEnterpriseDirectory(const Workstation& workstation) {
    const std::vector fs5 = workstation.read().organizations();
    showReport(workstation, "rsprp", reportOver(fs5));
}

void printMinistryDirectory(const Workstation& workstation) {
    const std::vector fs5 = workstation.read().organizations();
    // The quality lists are shown one after another before the workbook and the report are made.
    // This is the one-argument `browse`, so the headings include the field names.
    for (const QualityList& list : qualityLists(fs5, CheckedFor::PrintedDirectory)) browse(list);

    const std::vector fp5 = directoryRows(workstation.read());
    vexespr(workstation, "sprr.xlt", [&](Workbook& book) { writeDirectory(book.active(), workstation.current, fp5); });
    print::Report report = reportOver(byActivity(fp5));
    // The same report then gets a heading variable holding a single blank.
    report.variables.emplace("r_zag2", QString(" "));
    showReport(workstation, "rspr1_n", std::move(report));
}

void showTaxpayerNumbers(const Workstation& workstation) {
    vexespr(workstation, "sprr_u.xlt", [&](Workbook& book) {
        writeTaxpayerNumbers(book.active(), workstation.current, taxpayerRows(workstation.read()));
    });
}

void printStatistics(const Workstation& workstation) {
    std::vector fs5 = workstation.read().organizations();
    print::Report report{.fields = {"probed", "naim", "kol"}};
    // The names are taken while `fs5` is still in directory order; the sort further down would
    // change the order in which they are found.
    const QStringList names = namesOfGroup10(fs5);
    const QStringList variables{"r_zag", "r_zag1", "r_zag2", "r_zag3", "r_zag4"};
    // The layout has five heading lines. With two names, `r_zag` and `r_zag1` get them and the
    // other three get a blank, so that each variable is defined.
    for (int place = 0; place < variables.size(); ++place)
        report.variables.emplace(variables[place], names.value(place, " "));
    // The message appears once for each name that found no place: seven names give two messages.
    for (qsizetype place = variables.size(); place < names.size(); ++place)
        forms::tell("Не ликвид.предприятий > 5", " ");

    const std::vector fp5 = groupCounts(workstation.read());
    for (const GroupCount& row : fp5) report.rows.push_back({row.probed, row.naim, row.kol});
    showReport(workstation, "rsprsk", std::move(report));

    // The stable sort groups the organizations by `probed` and keeps the directory order within a
    // group. It comes last because `fs5` is then moved into the list.
    std::ranges::stable_sort(fs5, {}, &Organization::probed);
    browse({"Организации по группам статистики", {Field::noysl, Field::probed, Field::npr}, std::move(fs5)},
           Headings::Plain);
}

void printEntryStatistics(const Workstation& workstation) {
    const std::vector fp5 = entryStatistics(workstation.read());
    showReport(workstation, "rsprs", reportOver(fp5));
}

void printEntryLists(const Workstation& workstation) {
    const std::vector fs5 = workstation.read().organizations();
    const std::vector fp5 = entryList(fs5);
    // The chosen entries are printed in two layouts and then saved; after that the first layout is
    // used again for the whole directory.
    for (const char* layout : {"rsprs", "rsprse"}) showReport(workstation, layout, withBlankMarks(fp5));
    saveEntryList(workstation, fp5);
    showReport(workstation, "rsprs", withBlankMarks(fs5));
}

void showInclusionLists(const Workstation& workstation) {
    vexespr(workstation, "sprv.xlt", [&](Workbook& book) {
        writeInclusionLists(book, workstation.current, inclusionLists(workstation.read()));
    });
}

void showNameChanges(const Workstation& workstation) {
    vexespr(workstation, "nkod.xlt", [&](Workbook& book) { vexe(book.active(), nameChanges(workstation.read())); });
    forms::inform("Закройте Excel", " ");
}

}  // namespace

void browse(const QualityList& list) {
    browse(list, Headings::WithFieldNames);
}

std::vector<DirectoryOutput> directoryOutputs(Variant r_var) {
    // An enterprise has a single button, and its "Печать" runs a different function from the
    // ministry's button of the same caption.
    if (r_var == Variant::Enterprise) return {{"Печать", printEnterpriseDirectory}};
    return {
        {"Печать", printMinistryDirectory},       {"Печать УНН", showTaxpayerNumbers},
        {"Статистика", printStatistics},          {"Статистика ввода", printEntryStatistics},
        {"Перечень для ввода", printEntryLists},  {"Вошед.в свод и нет", showInclusionLists},
        {"Проверка год, анал.", showNameChanges},
    };
}

void copyspr(Workstation& workstation) {
    const std::vector fxx = askForOrganizations(workstation, "Выберите организации для выгрузки");
    // With nothing chosen, no workbook is opened; `askForOrganizations` has already told the user
    // so.
    if (!fxx.empty()) vexespr(workstation, "nan.xlt", [&](Workbook& book) { writeNames(book.active(), fxx); });
}

}  // namespace korvint
