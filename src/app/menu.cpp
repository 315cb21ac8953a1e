/*
 * Builds the main window's menu from tables of pads and bars. Each pad function returns its
 * prompts with the modules to run, isPresent picks the bars for the current settings and period,
 * and menu_ adds them to the window. All modules are called through one signature that takes the
 * workstation; with() fits those that need more arguments. Choosing a bar runs its module on the
 * workstation that menu_ was given.
 */
#include "app/menu.h"

#include <QMenuBar>

#include "consolidation/ui/consolidated_report.h"
#include "consolidation/ui/line_data.h"
#include "consolidation/ui/selections.h"
#include "directories/ui/directory_outputs.h"
#include "directories/ui/organization_choosers.h"
#include "directories/ui/organization_directory.h"
#include "directories/ui/reference_editors.h"
#include "directories/ui/rule_directories.h"
#include "entry/ui/entry_chooser.h"
#include "entry/ui/mismatch_selection.h"
#include "entry/ui/mismatch_views.h"
#include "exchange/ui/export_dialog.h"
#include "exchange/ui/import_dialog.h"
#include "exchange/ui/ivs_data_set.h"
#include "exchange/ui/publication.h"
#include "output/ui/word_transfer.h"
#include "shell/ui/deletion_dialogs.h"
#include "shell/ui/leaving.h"
#include "shell/ui/period_dialog.h"
#include "shell/ui/service.h"

namespace korvint {
namespace {

using Action = std::function<void(Workstation&)>;

/// Which menu has a bar. The ministry's own form is offered only for the periods that have it.
enum Presence { Always, Full, FullWithOwnForm };

// One line of a popup menu. The prompt is a bare pointer, so it has to be a string literal or
// otherwise outlive the menu's building.
struct Bar {
    Presence presence;
    const char* prompt;
    Action action;  ///< none: the bar is disabled
};

// A popup menu with its bars in the order shown. Every pad below has at least one bar marked
// Always, so none comes out empty in the short menu.
struct Pad {
    const char* prompt;
    std::vector<Bar> bars;
};

/// A module with its further arguments.
Action with(auto module, auto... arguments) {
    // Captures module and arguments by value, because the action runs long after the pad function
    // has returned. For example, with(vvpr, EntryMode::View) gives an action that calls
    // vvpr(workstation, EntryMode::View).
    return [=](Workstation& workstation) { module(workstation, arguments...); };
}

Pad reportsPad() {
    return {"Отчетность организаций",
            {
                {Always, "Ввод отчетности организации", with(vvpr, EntryMode::Entry)},
                {Always, "Формирование сводной отчетности", svodn},
                {Always, "Первичный ввод отчетности организации с электронных носителей", sbros},
                {Always, "Выгрузка отчетности организаций", vnadisk},
            }};
}

// Shares vvpr with the reports pad and differs only in the entry mode. Of its 16 bars the short
// menu has the first three. Bars with {} as their action are shown but can't be chosen.
Pad viewPad() {
    return {"Просмотр и печать",
            {
                {Always, "Отчетность организации", with(vvpr, EntryMode::View)},
                {Always, "Данные по строкам формы", strok},
                {Always, "Данные по контролю остатков, увязок(не контроль!)", with(neyvall, std::nullopt)},
                {Full, "Отчетность организаций для ИВС", vvprivs},
                {FullWithOwnForm, "Отчетность организации(ф.5)", showMinistryForm5},
                {Full, "Просмотр присланных документов", {}},
                {Full, "Износ", {}},
                {Full, "101 102 110 450", {}},
                {Full, "Данные по контролю увязок по выбору", neyvallizm},
                {Full, "Выборка 211 212 213 214", viborka330},
                {Full, "Выборка", viborka},
                {Full, "Выборка строки по периодам", with(viborkappp, Selection::LineByPeriods)},
                {Full, "Выборка до 8 строк за отч.период ф.1 ф.2 ф.4", with(viborkappp, Selection::EightLines)},
                {Full, "Выборка строки по периодам для сводов из ИВС(c D:\\)",
                 with(viborkappp, Selection::IvsLineByPeriods)},
                {Full, "Выборка до 8 строк за отч.период ф.1 ф.2 ф.4 для сводов из ИВС(c D:\\)",
                 with(viborkappp, Selection::IvsEightLines)},
                {Full, "Выборка строк за(до 10) периоды ф.1 ф.2 ф.4(периоды в шапке)",
                 with(viborkappp, Selection::TenPeriods)},
            }};
}

// The four code lists share the module sprnaim, and the CodeList argument tells it which one to
// edit.
Pad directoriesPad() {
    return {"Справочники",
            {
                {Always, "Справочник организаций", sprpr},
                {Full, "Справочник увязок", spryv},
                {Full, "Справочник кода увязок", spryvkod},
                {Full, "Просмотр справочников увязок и кодов к ним", spryvkod1},
                {Full, "Справочник видов деятельности", with(sprnaim, CodeList::Activities)},
                {Full, "Справочник управлений", with(sprnaim, CodeList::Departments)},
                {Full, "Справочник форм собственности", with(sprnaim, CodeList::OwnershipForms)},
                {Full, "Справочник областей", with(sprnaim, CodeList::Regions)},
                {Full, "Справочник строк", sprstr},
                {Full, "Подписи руководителя и гл.бухг. для ЮК", ypodp},
            }};
}

Pad manualPad() {
    return {"Рук.пользователя", {{Always, "Описание функций", p_rp}}};
}

Pad periodPad() {
    return {"Отч.период", {{Always, "Выбор отчетного периода", with(param_, PeriodDialogMode::FromMenu)}}};
}

// Both deletion bars run ydal with a different scope and also hand it p_per, the multiple
// organization chooser, as an argument. Likewise ydalsboj serves two bars, of which only the one
// for the current period is in the short menu.
Pad servicePad() {
    return {"Сервис",
            {
                {Always, "Индексирование", p_indexa},
                {Always, "Удаление отчетного периода", ydalp},
                {Always, "Удаление информации за отчетный период(ZAP)", with(ydal, DeletionScope::WholePeriod, p_per)},
                {Always, "Удаление информации за отчетный период по организации",
                 with(ydal, DeletionScope::OneOrganization, p_per)},
                {Always, "Удаление пустых строк", ydalpus},
                {Always, "Исправление сбойных файлов", with(ydalsboj, RepairScope::CurrentPeriod)},
                {Full, "Формирование файлов для ИВС", viklad_ivs},
                {Full, "Исправление сбойных файлов в SV", with(ydalsboj, RepairScope::FixedFolder)},
                {Full, "Выкладывание на Z:(эл.почта) с контролем увязок", vikladprnew},
                {Full, "Контроль итогов по сводам", controlsvod},
                {Full, "Контроль двойных строк", with(ydvoen, DuplicateCheck::Spoken)},
                {Full, "Просмотр и удаление неувязок по выбору", neyvallizmyd},
                {Full, "Выгрузить перечень(справочник) в excel", copyspr},
            }};
}

bool isPresent(const Bar& bar, const Workstation& workstation) {
    // The period is only the first condition for the ministry's own form: the bar then still needs
    // the full menu, like a bar marked Full. With fullMenu off, the second test leaves just the
    // bars marked Always.
    if (bar.presence == FullWithOwnForm && !workstation.current.period.offersMinistryForm()) return false;
    return bar.presence == Always || workstation.settings.fullMenu;
}

}  // namespace

// Presence is decided here, once, so a later change of period or settings doesn't alter a menu
// already built. The function only appends and doesn't clear the menu bar first.
void menu_(forms::MainWindow& window, Workstation& workstation, const std::function<void()>& quit) {
    for (const Pad& pad : {reportsPad(), viewPad(), directoriesPad(), manualPad(), periodPad(), servicePad()}) {
        QMenu* popup = window.menuBar()->addMenu(pad.prompt);
        for (const Bar& bar : pad.bars) {
            if (!isPresent(bar, workstation)) continue;
            // The action is copied because the pads are temporaries that end with the loop. The
            // workstation is held by reference and has to outlive the window's menu.
            const auto run = [action = bar.action, &workstation] { action(workstation); };
            // An empty function marks the bar as disabled. The explicit conversion gives both
            // branches of the conditional a common type, which a lambda and nullptr lack.
            window.addBar(popup, bar.prompt, bar.action ? std::function<void()>(run) : nullptr);
        }
    }
    // Sits directly on the menu bar, without a popup. It copies quit, as the parameter is only a
    // reference, and calls it only if vihod returns true; otherwise the program goes on.
    window.addBar(window.menuBar(), "Выход", [quit] {
        if (vihod()) quit();
    });
}

}  // namespace korvint
