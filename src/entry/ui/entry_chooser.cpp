/*
 * Lists organizations, opens one report after another from the list, and clears a left-over table
 * once the list closes. Both entry points hand runChooser their rows and a callback, which first
 * makes the row the chosen organization and then runs the entry form; the form gets no report from
 * here, so the choice has to come first. The list stays open beneath the form, so the callback may
 * run many times or not at all.
 */
#include "entry/ui/entry_chooser.h"

#include "directories/organization_list.h"
#include "directories/ui/organization_choosers.h"
#include "entry/chosen_organization.h"
#include "entry/ui/entry_form.h"
#include "platform/files/paths.h"
#include "platform/forms/main_window.h"
#include "platform/forms/messages.h"
#include "shell/left_over_table.h"

namespace korvint {
namespace {

// An empty text clears the note together with the filter, so the two stay in step.
void setSearchText(Workstation& workstation, const QString& text) {
    workstation._filter = text;
    forms::showNote(text.isEmpty() ? QString() : "Поиск :  " + text);
}

void runChooser(Workstation& workstation, EntryMode mode, std::vector<Organization> fs5, OrgKey startAt,
                const std::function<void(const Organization&)>& showData) {
    workstation.header.r_prin = "l";
    setSearchText(workstation, {});

    OrganizationList dialog("Выберите организацию", std::move(fs5), startAt);
    dialog.list().onActivate = [&] {
        dialog.list().setFocus();
        // Without a current row, as in an empty list, nothing opens.
        if (dialog.current()) showData(*dialog.current());
    };
    // The button gets a copy of the list's handler, so the handler must be set before this line.
    dialog.addButton("Показать данные", dialog.list().onActivate);
    if (workstation.isMinistry()) {
        const char* tooltip =
            mode == EntryMode::IvsView ? "По фрагменту наименования" : "Поиск по фрагменту наименования";
        dialog.addButton(
            "Поиск", [&] { setSearchText(workstation, dialog.search()); }, tooltip);
    }
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.run();
    const QString folder = tablesFor(mode, workstation.read()).folder();
    removeLeftOver(workstation, joinPath(folder, "f02501s5.dbf"));
}

// The signatories must be read into the header first, because the message is put together from
// those header fields.
void announceSignatories(Workstation& workstation) {
    ReportHeader& header = workstation.header;
    readSignatories(header, workstation.read());
    forms::inform("Подписи: " + header.r_fio1.trimmed() + ' ' + header.r_fio.trimmed() +
                  "  Дата отчета: " + workstation.current.ndatot);
}

}  // namespace

void vvpr(Workstation& workstation, EntryMode mode) {
    std::vector fs5 = organizationsForEntry(workstation.read());
    runChooser(workstation, mode, std::move(fs5), preselectedOrganization(workstation), [&](const Organization& row) {
        chooseForEntry(workstation, row, mode);
        runEntryForm(workstation, mode, row);
    });
}

void vvprivs(Workstation& workstation) {
    const std::optional fs5 = ivsOrganizations(workstation.read());
    // Without a value the signatories are neither read nor announced, and the list still opens,
    // with no rows.
    if (fs5) announceSignatories(workstation);
    runChooser(workstation, EntryMode::IvsView, fs5.value_or(std::vector<Organization>()), {},
               [&](const Organization& row) {
                   chooseFromIvs(workstation, row);
                   runEntryForm(workstation, EntryMode::IvsView, row);
               });
}

}  // namespace korvint
