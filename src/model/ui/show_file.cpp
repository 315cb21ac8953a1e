/*
 * Turns bytes held in memory into a file that another program can open, going through the
 * workstation's replaceable file and desktop hooks.
 */
#include "model/ui/show_file.h"

#include <QTemporaryDir>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/forms/messages.h"

namespace korvint {

void showFile(const Workstation& workstation, const QString& name, const QByteArray& bytes) {
    QTemporaryDir folder(joinPath(QDir::tempPath(), "korvint-XXXXXX"));
    if (!folder.isValid()) {
        const bool isDiskFull = foundDiskFull();
        failToChange("создать файл " + name + " во временной папке", QDir::tempPath(), folder.errorString(),
                     isDiskFull);
    }
    const QString path = folder.filePath(name);
    workstation.files.write(path, bytes);
    // `QTemporaryDir` deletes its folder when it goes out of scope, and the viewer may still be
    // reading by then. Coming after the write, this keeps the folder only once there is a file in
    // it.
    folder.setAutoRemove(false);
    if (!workstation.openDocument(path)) {
        forms::inform("Не удалось запустить программу для просмотра. Откройте файл\n" + shownPath(path));
    }
}

}  // namespace korvint
