/*
 * Offers a dialog in which stored mismatches are picked by codes, printed and, in one of its two
 * forms, deleted. A table of constants says for each choice what it selects and which fields fall
 * back to 0 afterwards. Every press reads the fields anew into a MismatchSelection, acts on it and
 * then resets. The two entry points differ in their choices and in whether each choice gets a
 * delete button.
 */
#include "entry/ui/mismatch_selection.h"

#include "entry/ui/mismatch_views.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

using Kind = MismatchSelection::Kind;

// Shared by the input masks and the confirmation text, so the codes are shown in the width in
// which they are typed.
constexpr int linkCodeWidth = 3;

/// Which link codes go back to 0 after a button.
enum class Reset { None, Last, Both };

// One row of the dialog. Viewing and deleting have separate resets, because the same choice may
// keep its codes after one and lose them after the other.
struct Choice {
    Kind kind;
    const char* caption;
    Reset afterView;
    Reset afterDeletion;

    /// Its deletion takes every row, and not only those that it shows.
    bool emptiesTable() const { return kind == Kind::AllLinks; }
};

constexpr Choice byStatement{Kind::Statement, "По справке об изменени валюты", Reset::None, Reset::Both};
// Looks the same to the user as byStatement but carries another kind; this one is offered for
// deletion, the other for viewing.
constexpr Choice byWholeStatement{Kind::WholeStatement, byStatement.caption, Reset::None, Reset::Both};
constexpr Choice byDocument{Kind::Document, "По коду документа ", Reset::Both, Reset::None};
// With 12 and 20 in the code fields, viewing by link leaves 12 and 0, viewing by document leaves 0
// and 0, and viewing by range leaves both as typed.
constexpr Choice byLink{Kind::Link, "По коду документа и коду увязки", Reset::Last, Reset::None};
constexpr Choice byRange{Kind::Range, "По коду документа и диапозону увязок", Reset::None, Reset::None};
constexpr Choice byOrganization{Kind::Organization, "По организации", Reset::Both, Reset::Both};
constexpr Choice allLinks{Kind::AllLinks, "Все неувязки (не остатки)", Reset::Both, Reset::Both};

// The texts build on one another: the link adds the first code to the document, and the range adds
// the last code to the link.
QString deletionQuestion(const MismatchSelection& selection) {
    const QString document = selection.r_kdok.padded();
    const QString link = document + ' ' + rightAligned(selection.r_kod, linkCodeWidth);
    const QString range = link + ' ' + rightAligned(selection.r_kod1, linkCodeWidth);
    const QString key = selection.key.nopr.padded() + ' ' + selection.key.noprv.padded();
    switch (selection.kind) {
        case Kind::Statement:
        case Kind::WholeStatement: return "Вы уверены, что хотите удалить увязки по справке об изм. вал.баланса ?";
        case Kind::Document: return "Вы уверены, что хотите удалить увязки по коду формы " + document + " ?";
        case Kind::Link: return "Вы уверены, что хотите удалить увязки по коду формы и коду увязки " + link + " ?";
        case Kind::Range:
            return "Вы уверены, что хотите удалить увязки по коду формы и диапазону кодов увязок " + range + " ?";
        case Kind::Organization: return "Вы уверены, что хотите удалить увязки по организации" + key + " ?";
        // Leaves the switch for the general question below, which also gives the function a value
        // after the switch.
        case Kind::AllLinks: break;
    }
    return "Вы уверены, что хотите удалить все неувязки?";
}

// The dialog stays open after a view or a deletion, so several selections can be made in a row.
class SelectionDialog : public forms::Dialog {
public:
    enum class Purpose { View, Deletion };

    SelectionDialog(const Workstation& workstation, Purpose purpose, const std::vector<Choice>& choices)
        : Dialog("Выявленные неувязки (не контроль)"), workstation_(workstation) {
        r_kdok_ = addField("Код документа", new forms::TextField("0", forms::textMask(1)));
        r_kod_ = addField("Код увязки", new forms::TextField("0", forms::numberMask(linkCodeWidth)));
        r_kod1_ = addField("Последний код диапазона", new forms::TextField("0", forms::numberMask(linkCodeWidth)));
        // Only the deletion form has the organization fields, so Kind::Organization belongs there;
        // in the view form its key would stay empty.
        if (purpose == Purpose::Deletion) {
            r_nopr_ = addField("№ организации", new forms::TextField({}, forms::textMask(5)));
            r_noprv_ = addField("№ входящей организации", new forms::TextField({}, forms::textMask(2)));
        }
        for (const Choice& choice : choices) addChoice(choice, purpose);
        addButton("Выход", [this] { finish(); });
        r_kdok_->setFocus();
        r_kdok_->selectAll();
    }

private:
    void addChoice(const Choice& choice, Purpose purpose) {
        auto* row = new QHBoxLayout;
        add(row);
        // The handler copies the choice and does not depend on the vector given to the
        // constructor.
        row->addWidget(newButton(choice.caption, [=, this] { view(choice); }), 1);
        if (purpose == Purpose::View) return;
        // Viewing this choice is about links only, while its deletion takes the balances too, so
        // the tooltip says so.
        const QString tooltip = choice.emptiesTable() ? "Все неувязки, в том числе остатки" : choice.caption;
        row->addWidget(newButton(
            "Удалить", [=, this] { remove(choice); }, tooltip));
    }

    // Reads the code fields whatever the kind.
    MismatchSelection selectionOf(const Choice& choice) const {
        const auto number = [](const QLineEdit* field) { return static_cast<int>(forms::maskedNumber(field->text())); };
        MismatchSelection selection{choice.kind, Code<1>(r_kdok_->text()), number(r_kod_), number(r_kod1_)};
        // The two organization fields are created together, so one test serves for both. The
        // member number is right-justified to two characters: "7" becomes " 7", and an empty field
        // two blanks.
        if (r_nopr_) selection.key = {Code<5>(r_nopr_->text()), Code<2>(r_noprv_->text().trimmed().rightJustified(2))};
        return selection;
    }

    void view(const Choice& choice) {
        printMismatches(workstation_, "ryvik", "НЕСООТВЕТСТВИЯ", selectMismatches(workstation_, selectionOf(choice)));
        // Comes after printing, as the selection was read from the fields that are cleared here.
        reset(choice.afterView);
    }

    void remove(const Choice& choice) {
        // Read once, before the question, so that what the user confirms is exactly what is
        // deleted.
        const MismatchSelection selection = selectionOf(choice);
        // On a refusal nothing is deleted and the fields keep their values.
        if (!forms::ask(deletionQuestion(selection))) return;
        workstation_.commit([&](PeriodChange& change) {
            // Emptying the table uses none of the typed codes.
            choice.emptiesTable() ? emptyMismatches(change) : deleteMismatches(change, selection);
        });
        reset(choice.afterDeletion);
    }

    // Only the link codes are reset; the document code and the organization stay for the next
    // selection.
    void reset(Reset which) {
        if (which == Reset::Both) r_kod_->setText("0");
        if (which != Reset::None) r_kod1_->setText("0");
    }

    const Workstation& workstation_;
    QLineEdit* r_kdok_;
    QLineEdit* r_kod_;
    QLineEdit* r_kod1_;
    // Null in the view form, which selectionOf relies on.
    QLineEdit* r_nopr_ = nullptr;
    QLineEdit* r_noprv_ = nullptr;
};

}  // namespace

void neyvallizm(const Workstation& workstation) {
    SelectionDialog(workstation, SelectionDialog::Purpose::View, {byStatement, byDocument, byLink, byRange}).run();
}

void neyvallizmyd(Workstation& workstation) {
    // Clears the chosen organization for the whole workstation, and it stays cleared after the
    // dialog closes.
    workstation.header.key = {};
    const std::vector choices = {byWholeStatement, byDocument, byLink, byRange, byOrganization, allLinks};
    SelectionDialog(workstation, SelectionDialog::Purpose::Deletion, choices).run();
}

}  // namespace korvint
