/*
 * Finds the path of a received archive in one of two ways and hands it on only if the file exists.
 * The ministry picks a folder, and the name follows from the period and the group code; an
 * enterprise picks the file, whose path must fit the period. Both ways share one message for an
 * archive that was not found or chosen.
 */
#include "exchange/ui/archive_prompt.h"

#include <QDir>

#include "exchange/set_files.h"
#include "exchange/ui/folder_prompt.h"
#include "platform/files/paths.h"
#include "platform/forms/messages.h"
#include "shell/ui/folder_dialog.h"

namespace korvint {
namespace {

std::optional<QString> askForFolder(Workstation& workstation, const QString& r_shifr) {
    // Comes before the prompt, so a code unfit for a file name fails before the user is asked for
    // a folder.
    const QString name = archiveName(workstation.current.period, r_shifr);
    const std::optional folder = askExchangeFolder(workstation, ExchangeFolder::Mail);
    return folder ? std::optional(joinPath(*folder, name)) : std::nullopt;
}

std::optional<QString> askForFile(Workstation& workstation) {
    constexpr auto caption = "Выберите ZIP и нажмите \"Enter\"(для отказа нажмите \"Esc\")";
    const QString path = shownPath(f_put(workstation, caption, {}, PathKind::ZipFile).value_or(QString()));
    const QString start = QDir::separator() + archivePrefix(workstation.current.period);
    // In quarter 3 of 2016 the path must have "f163" right after a separator, in upper or lower
    // case.
    if (!path.contains(start, Qt::CaseInsensitive)) return std::nullopt;
    const QString folder = path.left(path.lastIndexOf(QDir::separator()) + 1);
    refuseOwnFolder(workstation.paths, folder);
    workstation.folders.u0d = folder;
    // Replaces the last four characters, so "f163.ZIP" becomes "f163.zip".
    return path.chopped(4) + ".zip";
}

}  // namespace

std::optional<QString> askForArchive(Workstation& workstation, const QString& r_shifr) {
    if (workstation.isMinistry() && r_shifr.isEmpty()) {
        forms::inform("Не задан шифр(цифры условного номера предприятия).Задайте шифр в справочнике предприятий");
        return std::nullopt;
    }
    workstation.folders.u0d = workstation.folders.ue;
    std::optional archive = workstation.isMinistry() ? askForFolder(workstation, r_shifr) : askForFile(workstation);
    if (archive && fileExists(*archive)) return archive;
    forms::inform("Не найден(не выбран) Zip-файл или имя файла не соответствует отчетному периоду");
    return std::nullopt;
}

}  // namespace korvint
