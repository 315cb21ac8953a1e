#include "directories/ui/organization_editor.h"

#include "directories/organization_changes.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "shell/ui/leaving.h"

namespace korvint {
namespace {

forms::TextField* locked(forms::TextField* field) {
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base, palette.window());
    field->setPalette(palette);
    return field;
}

}  // namespace

OrganizationEditor::OrganizationEditor(const QString& title, const Workstation& workstation, Organization fi5,
                                       EditorMode mode)
    : Dialog(title),
      workstation_(workstation),
      table_(workstation.read().open(Organization::table)),
      fi5_(std::move(fi5)),
      mode_(mode) {
    forms::loadkeyboardlayout(forms::russianLayout);
}

QCheckBox* OrganizationEditor::flag(const QString& caption, bool Organization::*member) {
    auto* box = new QCheckBox(caption);
    box->setChecked(fi5_.*member);
    connect(box, &QCheckBox::toggled, [this] { prsave1_ = false; });
    writers_.emplace_back([=](Organization& row) { row.*member = box->isChecked(); });
    return box;
}

forms::TextField* OrganizationEditor::numberField() {
    forms::TextField* field = narrow(watched(tableField(table_, "nopr", fi5_.key.nopr)), 5);
    if (mode_ == EditorMode::Edit) return locked(field);
    writers_.emplace_back([field](Organization& row) { row.key.nopr = Code<5>(field->text()); });
    return field;
}

forms::TextField* OrganizationEditor::memberNumberField() {
    auto* field = named("№ входящей организации", narrow(watched(tableField(table_, "noprv", fi5_.key.noprv)), 2));
    if (mode_ == EditorMode::Edit) return locked(field);
    connect(field, &QLineEdit::editingFinished,
            [field] { forms::guarded([&] { field->setText(storedMemberNumber(field->text()).text()); }); });
    writers_.emplace_back([field](Organization& row) { row.key.noprv = storedMemberNumber(field->text()); });
    return field;
}

std::optional<OrgKey> OrganizationEditor::edit(const QString& duplicateMessage) {
    const auto save = [&] { cmdsave(duplicateMessage); };
    addButton("Сохранить", save);
    addButton("Выход", [&] { exit1(*this, prsave1_, save); });
    prefer(940, sizeHint().height());
    run();
    return saved_;
}

forms::TextField* OrganizationEditor::watched(forms::TextField* field) {
    connect(field, &QLineEdit::textEdited, [this] { prsave1_ = false; });
    return field;
}

void OrganizationEditor::writeInto(Organization& row) const {
    for (const auto& write : writers_) write(row);
}

void OrganizationEditor::cmdsave(const QString& duplicateMessage) {
    if (prsave1_) return forms::inform("Нет изменений!");
    Organization typed{.key = fi5_.key};
    writeInto(typed);
    if (typed.key.isBlank()) return forms::inform("Не заполнено поле- № предприятия!");
    if (!store(typed)) return forms::inform(duplicateMessage);
    saved_ = typed.key;
    finish();
}

bool OrganizationEditor::store(Organization typed) const {
    bool isStored = true;
    workstation_.commit([&](PeriodChange& change) {
        if (mode_ == EditorMode::Edit) {
            changeOrganization(change, typed.key, [this](Organization& row) { writeInto(row); });
        } else {
            typed.id = nextOrganizationId(change);
            isStored = addOrganization(change, typed);
        }
    });
    return isStored;
}

}  // namespace korvint
