#pragma once

#include <QCheckBox>

#include "directories/ui/table_fields.h"
#include "model/workstation.h"
#include "platform/forms/keyboard_layout.h"

namespace korvint {

enum class EditorMode { Edit, Add };

/// What the two editors of an organization share. It writes the fields that it has made and no others, so those keep
/// their values in an edit and are empty in an addition.
class OrganizationEditor : public forms::Dialog {
public:
    /// `fi5` gives the fields their first values.
    OrganizationEditor(const QString& title, const Workstation& workstation, Organization fi5, EditorMode mode);

    /// The caller places each field. With a layout the field switches the keyboard when it is entered.
    template <class Value>
    forms::TextField* field(std::string_view name, Value Organization::*member, const char* layout = nullptr) {
        forms::TextField* made = watched(tableField(table_, name, fi5_.*member));
        if (layout) made->onFocus = [layout] { forms::loadkeyboardlayout(layout); };
        writers_.push_back([=](Organization& row) { row.*member = typedValue<Value>(made->text()); });
        return made;
    }
    QCheckBox* flag(const QString& caption, bool Organization::*member);
    /// The fields of the key, which can be typed into only in an addition.
    forms::TextField* numberField();
    forms::TextField* memberNumberField();

    /// Runs the dialog; the key of the organization, if it was saved.
    std::optional<OrgKey> edit(const QString& duplicateMessage);

private:
    forms::TextField* watched(forms::TextField* field);
    void writeInto(Organization& row) const;
    void cmdsave(const QString& duplicateMessage);
    bool store(Organization typed) const;

    const Workstation& workstation_;
    const dbf::Table table_;
    const Organization fi5_;
    const EditorMode mode_;
    std::vector<std::function<void(Organization&)>> writers_;
    bool prsave1_ = true;
    std::optional<OrgKey> saved_;
};

}  // namespace korvint
