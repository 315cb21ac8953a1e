#include "entry/ui/mismatch_selection.h"

#include "entry/link_rules.h"
#include "entry/ui/mismatch_views.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

/// What stands in the dialog's fields.
struct Inputs {
    Code<1> r_kdok;
    int r_kod, r_kod1;  ///< the first and the last link code
    OrgKey key;
};

/// Which link codes go back to 0 after a button.
enum class Reset { None, Last, Both };

struct Selection {
    const char* caption;
    bool (*holds)(const Mismatch&, const Inputs&);
    Reset afterView;
    QString (*question)(const Inputs&);
    Reset afterDeletion;
    /// Its deletion takes every row, and not only those that it shows.
    bool emptiesTable = false;
};

bool isOfStatement(const Mismatch& row, const Inputs&) {
    return RuleKey{row.kdok, row.kod} == RuleKey{balanceDocument, 900} || row.kdok == "8";
}

constexpr Selection byStatement{"По справке об изменени валюты", isOfStatement, Reset::None};

constexpr Selection byStatementForDeletion{
    byStatement.caption,
    [](const Mismatch& row, const Inputs& in) { return isOfStatement(row, in) || (row.kdok == "7" && row.kod == 80); },
    Reset::None,
    [](const Inputs&) { return QString("Вы уверены, что хотите удалить увязки по справке об изм. вал.баланса ?"); },
    Reset::Both};

constexpr Selection byDocument{
    "По коду документа ", [](const Mismatch& row, const Inputs& in) { return row.kdok == in.r_kdok; }, Reset::Both,
    [](const Inputs& in) { return "Вы уверены, что хотите удалить увязки по коду формы " + in.r_kdok.padded() + " ?"; },
    Reset::None};

constexpr Selection byLink{
    "По коду документа и коду увязки",
    [](const Mismatch& row, const Inputs& in) { return row.kdok == in.r_kdok && row.kod == in.r_kod; }, Reset::Last,
    [](const Inputs& in) {
        return "Вы уверены, что хотите удалить увязки по коду формы и коду увязки " + in.r_kdok.padded() + ' ' +
               rightAligned(in.r_kod, 3) + " ?";
    },
    Reset::None};

constexpr Selection byRange{"По коду документа и диапозону увязок",
                            [](const Mismatch& row, const Inputs& in) {
                                return row.kdok == in.r_kdok && row.kod >= in.r_kod && row.kod <= in.r_kod1;
                            },
                            Reset::None,
                            [](const Inputs& in) {
                                return "Вы уверены, что хотите удалить увязки по коду формы и диапазону кодов увязок " +
                                       in.r_kdok.padded() + ' ' + rightAligned(in.r_kod, 3) + ' ' +
                                       rightAligned(in.r_kod1, 3) + " ?";
                            },
                            Reset::None};

constexpr Selection byOrganization{"По организации",
                                   [](const Mismatch& row, const Inputs& in) { return row.key == in.key; }, Reset::Both,
                                   [](const Inputs& in) {
                                       return "Вы уверены, что хотите удалить увязки по организации" +
                                              in.key.nopr.padded() + ' ' + in.key.noprv.padded() + " ?";
                                   },
                                   Reset::Both};

constexpr Selection allLinks{"Все неувязки (не остатки)",
                             [](const Mismatch& row, const Inputs&) { return isLinkMismatch(row); },
                             Reset::Both,
                             [](const Inputs&) { return QString("Вы уверены, что хотите удалить все неувязки?"); },
                             Reset::Both,
                             true};

class SelectionDialog : public forms::Dialog {
public:
    enum class Purpose { View, Deletion };

    SelectionDialog(const Workstation& workstation, Purpose purpose, const std::vector<Selection>& selections)
        : Dialog("Выявленные неувязки (не контроль)"), workstation_(workstation) {
        r_kdok_ = addField("Код документа", new forms::TextField("0", forms::textMask(1)));
        r_kod_ = addField("Код увязки", new forms::TextField("0", forms::numberMask(3)));
        r_kod1_ = addField("Последний код диапазона", new forms::TextField("0", forms::numberMask(3)));
        if (purpose == Purpose::Deletion) {
            r_nopr_ = addField("№ организации", new forms::TextField({}, forms::textMask(5)));
            r_noprv_ = addField("№ входящей организации", new forms::TextField({}, forms::textMask(2)));
        }
        for (const Selection& selection : selections) addSelection(selection, purpose);
        addButton("Выход", [this] { finish(); });
        r_kdok_->setFocus();
        r_kdok_->selectAll();
    }

private:
    void addSelection(const Selection& selection, Purpose purpose) {
        auto* row = new QHBoxLayout;
        add(row);
        row->addWidget(newButton(selection.caption, [=, this] { view(selection); }), 1);
        if (purpose == Purpose::View) return;
        const QString tooltip = selection.emptiesTable ? "Все неувязки, в том числе остатки" : selection.caption;
        row->addWidget(newButton(
            "Удалить", [=, this] { remove(selection); }, tooltip));
    }

    Inputs inputs() const {
        const auto number = [](const QLineEdit* field) { return static_cast<int>(forms::maskedNumber(field->text())); };
        Inputs in{Code<1>(r_kdok_->text()), number(r_kod_), number(r_kod1_)};
        if (r_nopr_) in.key = {Code<5>(r_nopr_->text()), Code<2>(r_noprv_->text().trimmed().rightJustified(2))};
        return in;
    }

    MismatchFilter filterOf(const Selection& selection) const {
        return [holds = selection.holds, in = inputs()](const Mismatch& row) { return holds(row, in); };
    }

    void view(const Selection& selection) {
        printMismatches(workstation_, "ryvik", "НЕСООТВЕТСТВИЯ", selectMismatches(workstation_, filterOf(selection)));
        reset(selection.afterView);
    }

    void remove(const Selection& selection) {
        if (!forms::ask(selection.question(inputs()))) return;
        workstation_.commit([&](PeriodChange& change) {
            selection.emptiesTable ? emptyMismatches(change) : deleteMismatches(change, filterOf(selection));
        });
        reset(selection.afterDeletion);
    }

    void reset(Reset which) {
        if (which == Reset::Both) r_kod_->setText("0");
        if (which != Reset::None) r_kod1_->setText("0");
    }

    const Workstation& workstation_;
    QLineEdit* r_kdok_;
    QLineEdit* r_kod_;
    QLineEdit* r_kod1_;
    QLineEdit* r_nopr_ = nullptr;
    QLineEdit* r_noprv_ = nullptr;
};

}  // namespace

void neyvallizm(const Workstation& workstation) {
    SelectionDialog(workstation, SelectionDialog::Purpose::View, {byStatement, byDocument, byLink, byRange}).run();
}

void neyvallizmyd(Workstation& workstation) {
    workstation.header.key = {};
    const std::vector selections = {byStatementForDeletion, byDocument, byLink, byRange, byOrganization, allLinks};
    SelectionDialog(workstation, SelectionDialog::Purpose::Deletion, selections).run();
}

}  // namespace korvint
