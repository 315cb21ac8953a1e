/*
 * Runs the upkeep of the current period's tables: reindexing, removing empty lines, listing
 * duplicate lines and mending files with a wrong record count. The first two are single commits
 * followed by a message. The duplicate check only reads and leaves the correction to the user. The
 * mending goes through its targets one by one and changes a file only after a yes.
 */
#include "shell/ui/service.h"

#include "platform/files/paths.h"
#include "platform/forms/choosers.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "shell/duplicate_lines.h"
#include "shell/empty_lines.h"

namespace korvint {
namespace {

void fixreccount(const RepairTarget& target, FileSystem& files) {
    const QString path = shownPath(target.path);
    switch (diagnose(target, files)) {
        case Diagnosis::Sound: return;
        case Diagnosis::CannotOpen: return forms::showError("Невозможно открыть " + path);
        case Diagnosis::NotATable: return forms::showError("Файл " + path + " не DBF");
        case Diagnosis::BrokenHeader:
            return forms::showError("Заголовок файла " + path + " поврежден. Восстановите файл из копии.");
        case Diagnosis::WrongCount:
            // The only diagnosis that leads to a change. Anything but a yes, a cancel included,
            // leaves the file as it is.
            if (forms::askOrCancel(path + "\nИсправить файл?", " ", forms::Answer::Yes) != forms::Answer::Yes) return;
            return mendRecordCount(target, files);
    }
}

}  // namespace

void p_indexa(const Workstation& workstation) {
    workstation.commit(reindex);
    forms::inform("Индексирование данных за отчетный период завершено");
}

void ydalpus(const Workstation& workstation) {
    workstation.commit(removeEmptyLines);
    forms::tell("Пустые строки из базы отчетного периода удалены");
}

void ydvoen(const Workstation& workstation, DuplicateCheck mode) {
    const std::vector duplicates = duplicateLines(workstation.read());
    std::vector<QStringList> rows;
    rows.reserve(duplicates.size());
    for (const auto& [key, kstr, form, npr] : duplicates) {
        // The cells follow the order of the five captions below; the fourth, `noprv`, has a blank
        // caption.
        rows.push_back({formLabel(form), kstr.text(), key.nopr.text(), key.noprv.text(), npr});
    }
    if (rows.empty()) {
        if (mode == DuplicateCheck::Spoken) forms::tell("Двойных строк нет");
        return;
    }
    forms::browse("Двойные строки!!!!!!!!!!!!!", {"Форма", "Строка", "№ орган.", "", "Наименование организации"}, rows);
    forms::tell(
        "Перенесите информацию на одну из двойных строк, оставив другую пустой. Сохраните. Затем запустите в меню "
        "\"Сервис\" удаление пустых строк ");
}

void ydalsboj(const Workstation& workstation, RepairScope scope) {
    for (const RepairTarget& target : repairTargets(workstation, scope)) {
        // Each target has its own guard, so a failure on one file does not keep the rest from
        // being checked.
        forms::guarded([&] { fixreccount(target, workstation.files); });
    }
    forms::tell("Операция завершена");
}

}  // namespace korvint
