/*
 * Turns the organization picked in a chooser into the workstation's report header, and supplies
 * what the choosers preselect and list. A header for the ministry starts as a copy of the one in
 * the settings and takes only the organization's own fields from the row. The signatories in it
 * are therefore the settings' ones, unless the caller puts others in their place.
 */
#include "entry/chosen_organization.h"

#include "directories/reference_lists.h"
#include "platform/files/paths.h"

namespace korvint {
namespace {

constexpr Code<1> consolidated = "s";

QString keyFileText(const Paths& paths) {
    // A carriage return counts as a line end too, and an empty file still splits into one empty
    // part, so `first()` has something to return.
    const QString path = joinPath(paths.uk(), "keykorv.txt");
    if (!fileExists(path)) return {};
    const QByteArray firstLine = readFile(path).replace('\r', '\n').split('\n').first();
    return QString::fromUtf8(firstLine).trimmed();  // drops the mark that Notepad puts first
}

ReportHeader ministryHeaderFor(const Organization& row, const Settings& settings) {
    ReportHeader header = settings.ministry;
    header.key = row.key;
    header.r_prin = row.prin;
    header.r_npr = row.npr;
    header.r_noysl = row.noysl;
    header.r_shifr = row.shifr;
    header.r_prvh = row.prvh;
    return header;
}

}  // namespace

OrgKey preselectedOrganization(const Workstation& workstation) {
    const QString nopr = keyFileText(workstation.paths);
    if (nopr.isEmpty()) return workstation.lastChosen;
    // An unusable text gives an empty key, not the last choice: "123456" is longer than the code,
    // so nothing is preselected.
    const bool isNumber = nopr.size() <= Code<5>::width && isStorable(nopr);
    return isNumber ? OrgKey{Code<5>(nopr)} : OrgKey();
}

void chooseForEntry(Workstation& workstation, const Organization& row, EntryMode mode) {
    // `IvsView` does not count as `View` here, so a consolidated row then gets its own header.
    const bool standsForMinistry = mode == EntryMode::View && row.prin == consolidated;
    workstation.header = standsForMinistry ? ministryHeaderFor(row, workstation.settings) : headerOf(row);
    workstation.lastChosen = row.key;

    const bool inThousands = workstation.current.period.isRedenominated();
    workstation.current.r_kedi = inThousands ? "933" : "408";
    workstation.current.r_edi = inThousands ? "тыс.руб." : "млн.руб.";
}

std::optional<std::vector<Organization>> ivsOrganizations(const PeriodTables& period) {
    const PeriodTables ivs = period.ivs();
    // No value means that there is no such set; an empty list means that the set has no
    // consolidated row.
    if (period.variant() != Variant::Ministry || !ivs.has(Organization::table)) return std::nullopt;
    std::vector rows = ivs.organizations();
    std::erase_if(rows, [](const Organization& row) { return row.prin != consolidated; });
    return rows;
}

void readSignatories(ReportHeader& header, const PeriodTables& period) {
    header.r_fio1 = signatory(period, FormSetRow::head).value_or(header.r_fio1);
    header.r_fio = signatory(period, FormSetRow::chiefAccountant).value_or(header.r_fio);
}

void chooseFromIvs(Workstation& workstation, const Organization& row) {
    ReportHeader header = ministryHeaderFor(row, workstation.settings);
    // The names come from the header still in place, so they have to be copied before it is
    // replaced.
    header.r_fio1 = workstation.header.r_fio1;
    header.r_fio = workstation.header.r_fio;
    workstation.header = header;
}

}  // namespace korvint
