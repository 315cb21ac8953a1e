/*
 * Exports the report of the chosen organization's group by one of two routes, as loose files or as
 * one archive with documents. Both routes take the group code from the workstation header and
 * build their set from a fresh read of the workstation. Folder and confirmation questions come
 * first, the work then runs inside whileBusy, and the outcome is shown last because whileBusy
 * leaves the status line empty.
 */
#include "exchange/ui/export_dialog.h"

#include "directories/ui/organization_choosers.h"
#include "exchange/exchange_set.h"
#include "exchange/set_files.h"
#include "exchange/ui/exchange_dialog.h"
#include "exchange/ui/folder_prompt.h"
#include "exchange/ui/zip_archive.h"
#include "output/ui/word_transfer.h"
#include "platform/files/paths.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

class vnadi : public ExchangeDialog {
public:
    explicit vnadi(Workstation& workstation)
        : ExchangeDialog("Выгрузка информации"), workstation_(workstation), zipp(workstation.files) {
        addRoute("Выгрузить на диск", [this] { toFolder(); });
        addRoute("Выгрузить для отправки по электронной почте(Word)", [this] { toMail(); });
        addStatusLine(workstation.current.caption());
        addButton("Выход", [this] { finish(); });
    }

private:
    // Read from the header at each use, so it follows the header's current value instead of a copy
    // taken when the dialog opened.
    const QString& r_shifr() const { return workstation_.header.r_shifr; }

    void toFolder() {
        const std::optional folder = askExchangeFolder(workstation_, ExchangeFolder::Disk);
        if (!folder) return;
        whileBusy([&] {
            ExchangeSet set = exchangeSet(workstation_.read(), r_shifr());
            writeSet(std::move(set), *folder, workstation_.files);
        });
        showStatus("Информация выгружена");
    }

    void toMail() {
        if (r_shifr().isEmpty()) {
            return forms::inform(
                "Не задан шифр(цифры условного номера организации).Задайте шифр в справочнике организаций");
        }
        const QString name = archiveName(workstation_.current.period, r_shifr());
        const GroupCount count = countGroup(workstation_.read(), r_shifr());
        // The question appears only when count.directory exceeds 1: with 1 the route goes straight
        // to the folder prompt, with 2 it asks first and shows count.group.
        if (count.directory > 1 && !confirms(count.group)) return showStatus("Выгрузка прервана");
        const std::optional folder = askExchangeFolder(workstation_, ExchangeFolder::Mail);
        if (!folder || !pack(*folder, name)) return;
        showStatus("Информация выгружена  (" + rightAligned(count.group, 2) + " орган.)");
        forms::inform(
            "При подписании электронной подписью просматривайте выгруженную информацию! Успешного согласования!");
    }

    bool confirms(int groupSize) const {
        return forms::ask("Выбрано для выгрузки " + rightAligned(groupSize, 2) + " орган. c шифром " + r_shifr() +
                          " Продолжить выгрузку?");
    }

    /// Loose files of an earlier exchange are erased, lest they be sent or signed in place of the new ones.
    bool pack(const QString& folder, const QString& name) {
        bool isPacked = false;
        whileBusy([&] {
            // Everything is gathered before the archive is opened, so a failure to read or build
            // the entries touches neither an existing archive nor the loose files.
            const std::vector entries = gatherEntries();
            if (!zipp.zipopen(joinPath(folder, name), ulpaks::Existing::Replace)) return;
            for (const ArchiveEntry& entry : entries) zipp.zipfile(entry.name, entry.bytes);
            zipp.zipclose();
            // Comes after zipclose, so the loose files go only once the archive is finished.
            eraseFiles(folder, setFiles(), workstation_.files);
            // Reached only when the steps before it succeeded; a refused zipopen returns earlier
            // and leaves the flag false.
            isPacked = true;
        });
        return isPacked;
    }

    std::vector<ArchiveEntry> gatherEntries() const {
        ExchangeSet set = exchangeSet(workstation_.read(), r_shifr());
        return archiveEntries(std::move(set), vword(workstation_).documents, workstation_.current.formSet);
    }

    Workstation& workstation_;
    ulpaks zipp;
};

}  // namespace

void vnadisk(Workstation& workstation) {
    if (!sprpr_vib(workstation)) return forms::inform("Не выбрана организация");
    vnadi(workstation).run();
}

}  // namespace korvint
