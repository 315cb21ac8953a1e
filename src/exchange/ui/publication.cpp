/*
 * Publishes the reports of selected organizations and then offers to merge them. vikladprnew runs
 * the steps in order: choose, check, confirm, pick a folder, write the set, open the merge dialog.
 * The set is not written before the confirmation, and the merge dialog may be left without
 * merging.
 */
#include "exchange/ui/publication.h"

#include "directories/ui/organization_choosers.h"
#include "entry/ui/link_check.h"
#include "exchange/publication.h"
#include "exchange/ui/folder_prompt.h"
#include "platform/forms/fields.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace korvint {
namespace {

QString resultOf(MergeCounts counts) {
    // The heads alone decide: with heads 0 the text reports nothing new, with heads 2 and members
    // 5 it names both numbers.
    if (counts.heads == 0) return "Нет новых данных";
    return "Информация добавлена по " + rightAligned(counts.heads, 3) + " предпр.(+ " +
           rightAligned(counts.members, 3) + " входящ.)";
}

/// The merge dialog. After a failure "Добавить" can be pressed again.
void dobinf(const Workstation& workstation) {
    forms::Dialog dialog("Добавление информации");
    QLabel* status = dialog.add(forms::plainLabel(workstation.current.caption()));
    status->setAlignment(Qt::AlignCenter);

    QPushButton* merge = dialog.addButton("Добавить", [&] {
        status->setText("Ждите. . .");
        // Repaints at once, since the merge below holds up the event loop and the waiting text
        // would not appear.
        forms::paintNow(dialog);
        const bool isDone = forms::guarded([&] { status->setText(resultOf(mergePublicationSet(workstation))); });
        if (!isDone) status->setText(workstation.current.caption());
        merge->setDisabled(isDone);
    });
    dialog.addButton("Вернуться в меню", [&] { dialog.finish(); });
    dialog.prefer(520, 150);
    dialog.run();
}

void publish(const Workstation& workstation, std::span<const Organization> fx5) {
    // Lives until the function returns, so the window stays during the writing and goes away also
    // when that throws.
    const forms::WaitWindow wait("Идет формирование файлов");
    writePublicationSet(workstation, fx5);
}

}  // namespace

bool vikladprnew(Workstation& workstation) {
    workstation.header.r_npr.clear();
    const std::vector fx5 = p_per(workstation, "Выберите организации для выкладывания");
    if (fx5.empty()) return false;
    forms::inform("Выбрано " + rightAligned(std::ssize(fx5), 4) + " организации");
    controlnew(workstation, fx5, CheckMode::Publication);
    if (!forms::ask("Выкладывать?")) return false;

    askExchangeFolder(workstation, ExchangeFolder::Additions,
                      "Введите путь для выкладывания файлов и нажмите \"Ввод\"");
    publish(workstation, fx5);  // into the stored folder also after a cancelled dialog
    dobinf(workstation);
    // True says that the set was written, whatever the user did in the merge dialog.
    return true;
}

}  // namespace korvint
