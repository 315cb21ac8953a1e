/*
 * Prompts for an exchange folder and remembers an accepted answer in the workstation.
 */
#include "exchange/ui/folder_prompt.h"

#include "shell/ui/folder_dialog.h"

namespace korvint {

std::optional<QString> askExchangeFolder(Workstation& workstation, ExchangeFolder which, const QString& caption) {
    std::optional folder = f_put(workstation, caption, storedFolder(workstation.folders, which));
    if (!folder) return std::nullopt;
    // Both checks stand before storeFolder, so a folder that fails them is neither stored nor put
    // into u0d.
    refuseOwnFolder(workstation.paths, *folder);
    if (which == ExchangeFolder::Additions) sharedFolderOf(workstation.paths, *folder);
    storeFolder(workstation, which, *folder);
    if (which != ExchangeFolder::Additions) workstation.folders.u0d = *folder;
    return folder;
}

}  // namespace korvint
