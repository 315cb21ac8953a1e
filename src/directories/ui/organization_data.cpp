/*
 * Builds the two dialogs in which an organization's data is edited. Each creates an
 * `OrganizationEditor`, adds its rows from top to bottom and ends with `edit`, whose result goes
 * back to the caller. Fields are bound to `Organization` through a name and a member pointer, so
 * the helpers here just arrange them and give them labels, widths and keyboard layouts. What a
 * dialog contains depends on the mode, on the kind of installation and on whether the organization
 * is a member.
 */
#include "directories/ui/organization_data.h"

#include <algorithm>

namespace korvint {
namespace {

using forms::russianLayout;
using Org = Organization;

/// For the register number's dots and the Latin letter of the kind mark.
constexpr auto latinLayout = "00000409";

void addNameAndCode(OrganizationEditor& editor, const QString& label, forms::TextField* name, forms::TextField* code) {
    // Two fields share one label, so the code gets a name of its own, made from the label: "Орган
    // управления(наименование и код): код".
    addFieldRow(editor, label, {name, named(label + ": код", narrow(code, 10))});
}

void addHeaderData(OrganizationEditor& editor) {
    editor.addField("Ф.И.О. подписи гл.бухгалтера", editor.field("fio", &Org::fio, russianLayout));
    editor.addField("Ф.И.О. подписи руководителя", editor.field("fio1", &Org::fio1, russianLayout));
    editor.addField("Учетный № плательщика", narrow(editor.field("unn", &Org::unn), 15));
    addNameAndCode(editor, "Вид деятельности(наименование и код)", editor.field("vdeyt", &Org::vdeyt, russianLayout),
                   editor.field("kvdeyt", &Org::kvdeyt));
    addNameAndCode(editor, "Организационно-правовая форма(наим. и код)",
                   editor.field("formm", &Org::formm, russianLayout), editor.field("kformm", &Org::kformm));
    addNameAndCode(editor, "Орган управления(наименование и код)", editor.field("noypr", &Org::noypr, russianLayout),
                   editor.field("koypr", &Org::koypr));
    editor.addField("Шифр(цифры  присвоенного условного номера без точек)",
                    narrow(editor.field("shifr", &Org::shifr), 15));
    editor.addField("Адрес", editor.field("adress", &Org::adress, russianLayout));
}

/// A text that is only shown; however long, it does not widen the dialog.
QLabel* shownText(const QString& text) {
    QLabel* label = forms::plainLabel(text);
    // With the `Ignored` policy the layout disregards the width of the text and gives the label
    // what room there is. A long name may be cut off, and the tooltip then shows it in full.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setToolTip(forms::plainTooltip(text));
    return label;
}

std::vector<CodeName> codesIn(const PeriodTables& tables, TableId list) {
    // A period may lack one of the code lists. The list is then empty, and the code can still be
    // edited with no name beside it.
    return tables.has(list) ? tables.rows<CodeName>(list) : std::vector<CodeName>();
}

/// A code with its name from the list beside it.
void addCode(OrganizationEditor& editor, const QString& label, forms::TextField* code, std::vector<CodeName> list) {
    QLabel* name = forms::plainLabel({});
    // The lambda is kept by the connection below and runs after `addCode` has returned, so it
    // copies the two pointers and owns its list.
    const auto showName = [=, list = std::move(list)] {
        const QString typed = trimmedRight(code->text());
        // Codes are compared as text, without the blanks at the end of what was typed. Of repeated
        // codes the first gives the name; an unknown code clears the label, so the name of the
        // previous code does not stay there.
        const auto found = std::ranges::find(list, typed, [](const CodeName& row) { return row.kod.text(); });
        name->setText(found == list.end() ? QString() : found->nod);
    };
    // `textChanged` is not emitted for the text the field already holds, so the name has to be
    // shown once by hand.
    showName();
    // With `name` as the context object, Qt drops the connection when the label is destroyed, and
    // the lambda cannot run with a dead pointer.
    QObject::connect(code, &QLineEdit::textChanged, name, showName);
    addFieldRow(editor, label, {narrow(code, 2), name});
}

void addCodes(OrganizationEditor& editor, const PeriodTables& tables) {
    // The tables are needed just while the rows are built, since each `addCode` takes a list of
    // its own.
    addCode(editor, "Вид деятельности", editor.field("kotr", &Org::kotr), codesIn(tables, TableId::f0250106));
    addCode(editor, "Управление", editor.field("kypr", &Org::kypr), codesIn(tables, TableId::f0250107));
    addCode(editor, "Форма собствен.", editor.field("kfos", &Org::kfos), codesIn(tables, TableId::f0250108));
    addCode(editor, "Область", editor.field("kobl", &Org::kobl), codesIn(tables, TableId::f0250109));
}

/// Two short fields in one row, each with its label.
void addPair(OrganizationEditor& editor, const QString& label, forms::TextField* field, const QString& secondLabel,
             forms::TextField* second) {
    QLabel* caption = forms::plainLabel(secondLabel);
    caption->setIndent(24);
    // The row's label belongs to the first field, so the second caption is tied to its own field
    // as a buddy.
    caption->setBuddy(named(secondLabel, second));
    addFieldRow(editor, label, {narrow(field, 15), caption, second});
}

void addClassification(OrganizationEditor& editor) {
    editor.addField("Код организации статистики", narrow(editor.field("kpr", &Org::kpr), 15));
    // The kind mark is a Latin letter, hence the layout: a Cyrillic letter that looks the same
    // would be a different character.
    addPair(editor, "Признак организации", editor.field("prin", &Org::prin, latinLayout), "Признак для статистики",
            narrow(editor.field("probed", &Org::probed), 2));
    addPair(editor, "№ объединения", editor.field("nobd", &Org::nobd),
            "Шифр(цифры  присвоенного Орбеллом условного номера без точек)",
            narrow(editor.field("shifr", &Org::shifr), 10));
    editor.addField("Учетный № плательщика", narrow(editor.field("unn", &Org::unn), 15));
}

void addFlags(OrganizationEditor& editor) {
    // The flags stand side by side in one row. The layout has no parent yet and is handed to the
    // editor, which places it in the dialog.
    auto* flags = new QHBoxLayout;
    flags->addWidget(editor.flag("Признак ввода справок", &Org::prvh));
    flags->addWidget(editor.flag("Признак ввода", &Org::prvv));
    flags->addWidget(editor.flag("Признак секретности", &Org::prs));
    flags->addWidget(editor.flag("Признак конверсии", &Org::prk));
    flags->addWidget(editor.flag("Признак убытия", &Org::pryb));
    editor.add(flags);
}

}  // namespace

std::optional<OrgKey> sprdop(const Workstation& workstation, const Organization& fi5, EditorMode mode) {
    OrganizationEditor editor("Данные по организации", workstation, fi5, mode);
    // The member number is offered in a ministry's installation alone. The number field stays
    // first in `key`, because the focus is set through `key.front()` below.
    std::vector<QWidget*> key = {editor.numberField()};
    if (workstation.isMinistry()) key.push_back(editor.memberNumberField());
    addFieldRow(editor, "№ организации", key);
    // The field is kept for the choice of focus: an addition starts in the number, while an edit
    // starts here.
    QWidget* noysl = editor.addField("№ условный", narrow(editor.field("noysl", &Org::noysl), 15));
    editor.addField("Наименование", editor.field("npr", &Org::npr, russianLayout));
    // The full name can be read here but not changed; it comes straight from `fi5`. Its field is
    // in the other dialog.
    editor.addField("Наименование полное", shownText(fi5.nprf));
    addHeaderData(editor);
    (mode == EditorMode::Add ? key.front() : noysl)->setFocus();
    // The text is the message about a number that is already in use.
    return editor.edit("Дублирование № предприятия!");
}

std::optional<OrgKey> sprdopd(const Workstation& workstation, const Organization& fi5, EditorMode mode) {
    OrganizationEditor editor("Дополнительные данные по организации", workstation, fi5, mode);
    // An addition shows the member number and `npp` whatever `fi5` is, as the new organization may
    // become a member. An edit shows them just for a key that is already a member's.
    if (mode == EditorMode::Add || fi5.key.isMember()) {
        addFieldRow(editor, "№ организации", {editor.numberField(), editor.memberNumberField()});
        editor.addField("№пп", narrow(editor.field("npp", &Org::npp), 5));
    } else {
        editor.addField("№ организации", editor.numberField());
    }
    editor.addField("№ условный", narrow(editor.field("noysl", &Org::noysl, latinLayout), 15));
    // The focus goes to the name in both modes, unlike in `sprdop`.
    editor.addField("Наименование", editor.field("npr", &Org::npr, russianLayout))->setFocus();
    // The full name stands in a row without a visible label, so the field itself is given the
    // name.
    named("Наименование полное", editor.addField({}, editor.field("nprf", &Org::nprf, russianLayout)));
    editor.addField("Ф.И.О. гл.бухгалтера", editor.field("fiog", &Org::fiog, russianLayout));
    editor.addField("Ф.И.О. замов", editor.field("fioz", &Org::fioz, russianLayout));
    editor.addField("Телефоны", editor.field("tel", &Org::tel));
    // The code lists come from the workstation's tables as they are when the dialog is built; a
    // code's name is looked up in them as the user types.
    addCodes(editor, workstation.read());
    addClassification(editor);
    addFlags(editor);
    return editor.edit("Дублирование записи!");
}

}  // namespace korvint
