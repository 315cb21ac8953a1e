/*
 * Lets the user find and choose organizations: one from a searchable list, or a set by marking
 * rows. Both choosers list `organizationsForEntry`, start at the workstation's `lastChosen` and
 * write the outcome back to the workstation, where later steps pick it up. Rows are matched to
 * organizations by position, so the vector behind a list must keep the order of the lines shown.
 */
#include "directories/ui/organization_choosers.h"

#include "directories/organization_list.h"
#include "directories/quick_marks.h"
#include "platform/forms/fields.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

OrgKey keyUnderCursor(const std::vector<Organization>& organizations, const forms::Grid& list) {
    // No current row gives a blank key. The row number indexes the vector directly, so the caller
    // must pass the one the list was built from.
    return list.currentRow() < 0 ? OrgKey() : organizations[list.currentRow()].key;
}

void addQuickMarks(forms::MarkingDialog& dialog, const Workstation& workstation, const std::vector<Organization>& fx5) {
    for (const QuickMark& mark : quickMarks(workstation.r_var)) {
        // `mark` is copied because the loop variable is gone by the time a button is pressed. The
        // dialog, the workstation and the organizations are held by reference and must outlive the
        // buttons, as they do in `p_per`.
        const auto apply = [&, mark] {
            // The facts are gathered at each press, since they depend on the row under the cursor
            // at that moment.
            const MarkFacts facts = gatherFacts(workstation, mark.needs, keyUnderCursor(fx5, dialog.list()));
            dialog.changeMarks([&](std::vector<bool>& prz) { applyQuickMark(mark, facts, fx5, prz); });
        };
        if (mark.caption == "Выделить все") {
            dialog.addButton(mark.caption, apply, "Выделить все строки");
        } else {
            dialog.addSideButton(mark.caption, apply);
        }
    }
}

}  // namespace

QString f_filter(const QString& offered, const forms::Mask& fits, const QString& label) {
    const bool isSearch = offered.trimmed().isEmpty();
    forms::Dialog dialog(isSearch ? "Введите подстроку для поиска" : "Измените данные, если желаете");
    // A text offered for change may not grow: one of 12 characters accepts at most 12. A search
    // takes `searchLength` or more, if the blanks offered are longer.
    int length = std::max(isSearch ? searchLength : 0, static_cast<int>(offered.size()));
    // `length` is read through a reference at each check, so the double click below changes the
    // limit of a mask already in use.
    const auto mask = [&](const QString& text) { return forms::textMask(length)(text) && (!fits || fits(text)); };
    auto* field = new forms::TextField(offered.trimmed(), mask);
    field->setAccessibleName(dialog.windowTitle());
    label.isEmpty() ? dialog.add(field) : dialog.addField(label, field);
    field->setCharacters(std::max(length, searchLength));
    field->selectAll();
    field->onEnter = field->onTab = [&] { dialog.finish(); };
    field->onDoubleClick = [&] {
        // The limit is set before the field is cleared, and whatever is typed next may have up to
        // `searchLength` characters.
        length = searchLength;
        field->clear();
    };
    dialog.run();
    return field->text().trimmed();
}

// The base class is initialized first and builds its lines before `fs5` is moved away. `shown_`
// then copies the member `fs5_`, not the emptied parameter, which works because `fs5_` is declared
// before it.
OrganizationList::OrganizationList(const QString& title, std::vector<Organization> fs5, OrgKey startAt)
    : ListDialog(title, listLines(fs5)),
      fs5_(std::move(fs5)),
      shown_(fs5_),
      searched_(addAbove(forms::plainLabel({}))) {
    searched_->hide();
    list().setCurrentRow(rowOf(shown_, startAt));
}

const Organization* OrganizationList::current() const {
    return currentRow() < 0 ? nullptr : &shown_[currentRow()];
}

QString OrganizationList::search() {
    QString fragment = f_filter();
    // Each search starts from the whole `fs5_`, so a new fragment does not narrow the previous
    // result. `shown_` and the lines are replaced together, because `current` looks up the row by
    // its number.
    shown_ = searchOrganizations(fs5_, fragment);
    searched_->setText("Поиск :" + fragment);
    searched_->setHidden(fragment.isEmpty());
    setLines(listLines(shown_));
    list().setCurrentRow(0);
    list().setFocus();
    return fragment;
}

std::optional<Organization> sprpr_vib(Workstation& workstation) {
    std::vector fs5 = organizationsForEntry(workstation.read());
    OrganizationList dialog("Справочник организаций", std::move(fs5), workstation.lastChosen);

    std::optional<Organization> chosen;
    dialog.list().onActivate = [&] {
        // A row with a blank key counts as no choice: the dialog closes, the result is empty and
        // `lastChosen` is reset. "Выход" also returns nothing but leaves `lastChosen` as it was.
        if (dialog.current() && !dialog.current()->key.isBlank()) chosen = *dialog.current();
        workstation.lastChosen = chosen ? chosen->key : OrgKey();
        dialog.finish();
    };
    const auto search = [&] { dialog.search(); };
    dialog.addButton("Выбрать", dialog.list().onActivate);
    if (workstation.isMinistry()) dialog.addButton("Поиск", search, "Поиск по фрагменту наименования");
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.run();

    workstation._filter.clear();
    // The header is replaced even when nothing was chosen, so no data of an earlier organization
    // stays in it. The kind mark has to follow, since this assignment would overwrite it.
    workstation.header = chosen ? headerOf(*chosen) : ReportHeader();
    workstation.header.r_prin = "l";
    return chosen;
}

std::vector<Organization> p_per(Workstation& workstation, const QString& caption) {
    const std::vector listed = organizationsForEntry(workstation.read());
    forms::MarkingDialog dialog(
        caption, listed.size(),
        {forms::textColumn({}, 12, [&](int row) { return listed[row].noysl; }),
         forms::textColumn({}, forms::GridColumn::stretch, [&](int row) { return listed[row].npr; })});
    dialog.list().setCurrentRow(rowOf(listed, workstation.lastChosen));
    addQuickMarks(dialog, workstation, listed);

    const std::optional fx5 = dialog.choose(listed);
    // Leaving the dialog keeps `lastChosen` and the header unchanged.
    if (!fx5) return {};
    workstation.lastChosen = keyUnderCursor(listed, dialog.list());
    // One organization becomes the header's key directly, while a larger set is kept by
    // `rememberChoice`.
    if (fx5->size() == 1) {
        workstation.header.key = fx5->front().key;
    } else {
        forms::guarded([&] { rememberChoice(workstation, *fx5); });  // the choice stands even if it cannot be kept
    }
    return *fx5;
}

void tellChosenCount(std::size_t count) {
    forms::inform("Выбрано " + rightAligned(static_cast<std::int64_t>(count), 4) + " организаций");
}

std::vector<Organization> askForOrganizations(Workstation& workstation, const QString& request) {
    forms::inform(request);
    std::vector fx5 = p_per(workstation, request);
    if (fx5.empty()) {
        forms::inform("Не выбраны организации");
    } else {
        tellChosenCount(fx5.size());
    }
    return fx5;
}

}  // namespace korvint
