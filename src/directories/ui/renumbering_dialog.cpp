#include "directories/ui/renumbering_dialog.h"

#include "directories/organization_changes.h"
#include "directories/ui/table_fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

/// The two boxes of a key.
struct KeyFields {
    forms::TextField* nopr;
    forms::TextField* noprv;

    OrgKey key() const { return {Code<5>(nopr->text()), Code<2>(noprv->text())}; }
};

struct EarlierNumber {
    EarlierKey which;
    const char* fieldEnding;
    const char* label;
    const char* caption;
};

constexpr std::array<EarlierNumber, 3> earlierNumbers = {{
    {&Organization::oldg, "_oldg", "№ в годовом отчете", "Изменить  в справ. № годовой"},
    {&Organization::olda, "_olda", "№ в аналогичном периоде", "Изменить  в справ. № анал.периода"},
    {&Organization::oldp, "_oldp", "№ в позапрошлом году", "Изменить  в справ. № пр.прошлому года"},
}};

void refuse(const QString& reason) {
    forms::tell(reason, " ");
}

class RenumberingDialog : public forms::Dialog {
public:
    RenumberingDialog(Workstation& workstation, const Organization& organization)
        : Dialog("Изменение номера"), workstation_(workstation), table_(workstation.read().open(Organization::table)) {
        add(forms::plainLabel(organization.noysl + ' ' + organization.npr))->setWordWrap(true);
        addField("Текущий №", shownKey_);
        setKey(organization.key);
        addNewNumber();
        for (const EarlierNumber& number : earlierNumbers) addEarlierNumber(number, organization.*number.which);
        addButton("Выход", [this] {
            finish();
            workstation_.lastChosen = newKey_.key();
        });
    }

    OrgKey key() const { return key_; }

private:
    void setKey(OrgKey key) {
        key_ = workstation_.header.key = key;
        shownKey_->setText(key.nopr.text() + ' ' + key.noprv.text());
    }

    KeyFields keyFields(const QString& label, const std::string& ending, OrgKey key) const {
        return {narrow(tableField(table_, "nopr" + ending, key.nopr), 5),
                named(label.trimmed() + " входящей", narrow(tableField(table_, "noprv" + ending, key.noprv), 2))};
    }

    void addNewNumber() {
        const QString label = "Новый № ";
        newKey_ = keyFields(label, "", workstation_.lastChosen);
        addFieldRow(*this, label,
                    {newKey_.nopr, newKey_.noprv,
                     newButton("Изменить только в справочнике", [this] { changeKey(Renumbering::DirectoryOnly); }),
                     newButton("Изменить и в базе отч.периода", [this] { changeKey(Renumbering::WithReportData); })});
        newKey_.nopr->setFocus();
        newKey_.nopr->selectAll();
    }

    /// An old directory may have no place for the number, and before 2012 nothing reads the year before last.
    void addEarlierNumber(const EarlierNumber& number, OrgKey stored) {
        const KeyFields fields = keyFields(number.label, number.fieldEnding, stored);
        const bool isUsed = number.which != &Organization::oldp || workstation_.current.edition() == Edition::From2012;
        const bool isOffered = isUsed && fields.nopr->isEnabled();
        const std::vector<QWidget*> row = {
            fields.nopr, fields.noprv,
            newButton(number.caption, [this, which = number.which, fields] { changeEarlierKey(which, fields.key()); })};
        for (QWidget* widget : row) widget->setEnabled(isOffered);
        addFieldRow(*this, number.label, row);
    }

    void changeKey(Renumbering scope) {
        const OrgKey to = newKey_.key();
        if (!hasFullNumber(to)) return refuse("Неверная длина . . .");
        bool isFree = false;
        workstation_.commit([&](PeriodChange& change) { isFree = renumber(change, key_, to, scope); });
        if (!isFree) return refuse("Дублирование записи . . .");
        setKey(to);
    }

    void changeEarlierKey(EarlierKey which, OrgKey value) {
        if (!value.isBlank() && !hasFullNumber(value)) return refuse("Неверная длина . . .");
        bool isFree = false;
        workstation_.commit([&](PeriodChange& change) { isFree = setEarlierKey(change, key_, which, value); });
        if (!isFree) refuse("Дублирование № . . .");
    }

    Workstation& workstation_;
    const dbf::Table table_;
    OrgKey key_;
    QLabel* shownKey_ = forms::plainLabel({});
    KeyFields newKey_{};
};

}  // namespace

OrgKey izm_nopr(Workstation& workstation, const Organization& organization) {
    RenumberingDialog dialog(workstation, organization);
    dialog.run();
    return dialog.key();
}

}  // namespace korvint
