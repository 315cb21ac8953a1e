/*
 * Works out which buttons the entry form offers. The mode, the organization and the period are
 * first reduced to a few flags, which one of three tables, chosen by edition, turns into a full
 * list of buttons. Entries whose first value is false are then removed, and the rest keep the
 * order of the table.
 */
#include "entry/entry_buttons.h"

namespace korvint {
namespace {

using enum EntryAction;

// Lives only for one call, as it refers to the workstation's current period. `view` holds for
// every mode but entry, so `ivs` implies it. The two group flags exclude each other.
struct Situation {
    const CurrentPeriod& current;
    bool entry;
    bool view;
    bool ivs;
    bool ministryGroup;
    bool enterpriseGroup;
    bool statements;
};

// `LinkCheck` alone sets the last value, `isEnabled`: in entry mode the button is there even
// without `pr_last`, but disabled. `Breakdown` stands twice for the sake of its caption, and at
// most one of the two is shown.
std::vector<EntryButton> buttonsFrom2012(const Situation& is) {
    return {
        {is.entry, Total, "Итог по строке", "Расчет итоговой строки"},
        {is.entry, Save, "Сохранить", "Сохранение данных"},
        {is.entry, LinkCheck, "Контроль остатков, ув.", {}, is.current.pr_last},
        {is.ministryGroup, Deviations, "Отклонения свода"},
        {is.ministryGroup, Breakdown, "Инф. по строке вх."},
        {is.enterpriseGroup, Breakdown, "Инф. по строке"},
        {is.view, Word, "Пересылка в Word", "Пересылка в Word"},
        {is.view, Excel, "Пересылка в Excel", "Пересылка в Word"},
        {is.view && is.current.period.offersMinistryForm(), MinistryForm5, "Бланк ф.5", "Пересылка в Word"},
        {is.view, Mismatches, "Показ.неувязки"},
        {is.statements, BalanceChange, "Изменение валюты", "Вызов формы"},
        {is.current.formSet.r_sumcheckin != 0, InnovationFund, "Инновац.фонд", "Вызов формы"},
        {true, Leave, "Выход"},
    };
}

/// No period of this edition has the innovation-fund statement.
std::vector<EntryButton> buttonsFrom2008(const Situation& is) {
    return {
        {is.entry && is.current.period != Period{2008, 1}, Total, "Итог", "Расчет итоговой строки"},
        {is.entry, Save, "Сохранить", "Сохранение данных"},
        {is.ministryGroup, Deviations, "Отклонения свода"},
        {is.ministryGroup, Breakdown, "Инф. стр. по вх."},
        {is.view, Word, "Пересылка в Word", "Пересылка в Word"},
        {is.view && is.current.period.kv == 4, MinistryForm6, "Бланк ф.6", "Пересылка в Word"},
        {is.statements, BalanceChange, "Изменение валюты", "Вызов формы"},
        {true, Leave, "Выход"},
    };
}

// `Save` is also offered for the IVS data set, where `view` holds as well, so `Save` and `Word`
// appear together.
std::vector<EntryButton> buttonsBefore2008(const Situation& is) {
    return {
        {is.entry || is.ivs, Save, "Сохранить"},
        {is.view, Word, "Пересылка в Word"},
        {is.statements, BalanceChange, "Изменение валюты"},
        {is.statements, InnovationFund, "Инновац.фонд"},
        {true, Leave, "Выход"},
    };
}

}  // namespace

std::vector<EntryButton> entryButtons(const Workstation& workstation, EntryMode mode, bool r_prsvod) {
    // `statements` is true for everyone outside the ministry; at the ministry it depends on
    // `r_prvh` of the chosen header.
    const Situation situation{
        .current = workstation.current,
        .entry = mode == EntryMode::Entry,
        .view = mode != EntryMode::Entry,
        .ivs = mode == EntryMode::IvsView,
        .ministryGroup = r_prsvod && workstation.isMinistry(),
        .enterpriseGroup = r_prsvod && !workstation.isMinistry(),
        .statements = workstation.header.r_prvh || !workstation.isMinistry(),
    };
    // The number of the edition is the index, so the tables must stand in the order of the
    // `Edition` values.
    constexpr std::array byEdition = {buttonsBefore2008, buttonsFrom2008, buttonsFrom2012};
    std::vector buttons = byEdition[static_cast<int>(workstation.current.edition())](situation);
    std::erase_if(buttons, [](const EntryButton& button) { return !button.isShown; });
    return buttons;
}

}  // namespace korvint
