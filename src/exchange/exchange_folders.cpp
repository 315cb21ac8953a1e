/*
 * Keeps the exchange folders in the workstation and in its stored settings alike, and decides
 * which folders an exchange may use. Reading and storing share one table, indexed by
 * `ExchangeFolder`. The checks ask the file system whether two folders are the same instead of
 * comparing spellings, and a refusal is thrown as `Failure`.
 */
#include "exchange/exchange_folders.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "platform/files/paths.h"
#include "shell/installation_settings.h"

namespace korvint {
namespace {

// Pairs the field in memory with the one in the settings row. A new `ExchangeFolder` needs its
// pair at the same position.
struct Place {
    QString ExchangeFolders::*variable;
    QString PutiRow::*field;
};

/// In the order of `ExchangeFolder`.
constexpr std::array<Place, 3> places = {{
    {&ExchangeFolders::ud, &PutiRow::p0d},
    {&ExchangeFolders::ue, &PutiRow::p0e},
    {&ExchangeFolders::u0z, &PutiRow::p0z},
}};

/// The absolute path with the links of its existing part resolved.
std::filesystem::path resolved(const QString& path) {
    const std::filesystem::path given = QFileInfo(findPath(path)).filesystemAbsoluteFilePath();
    std::error_code error;
    // Accepts a path whose last parts do not exist. On an error the unresolved absolute path has
    // to do.
    const std::filesystem::path real = std::filesystem::weakly_canonical(given, error);
    return error ? given : real;
}

/// Asks the system, which also knows that a drive letter and a network name are one folder.
bool isSameFolder(const std::filesystem::path& one, const QString& other) {
    std::error_code missing;
    // Gives false when either folder is missing or cannot be queried, without throwing.
    return std::filesystem::equivalent(one, resolved(other), missing);
}

// Climbs from the folder to its parents: for the root D:/a/us, the folder D:/a/us/x/y matches at
// the third comparison. Missing parts merely compare unequal, so a folder that does not exist yet
// is recognized by its parents.
bool liesUnder(std::filesystem::path folder, const QString& root) {
    for (; !isSameFolder(folder, root); folder = folder.parent_path()) {
        // The top of a drive is its own parent, so the loop would not end without this stop.
        if (!folder.has_relative_path()) return false;
    }
    return true;
}

}  // namespace

const QString& storedFolder(const ExchangeFolders& folders, ExchangeFolder which) {
    return folders.*places[static_cast<int>(which)].variable;
}

void storeFolder(Workstation& workstation, ExchangeFolder which, const QString& folder) {
    const Place& place = places[static_cast<int>(which)];
    if (workstation.folders.*place.variable == folder) return;
    // Written first: if this throws, the workstation keeps the old folder, and a repeated call
    // tries again instead of returning early.
    updatePuti(workstation.paths.start, workstation.files, [&](PutiRow& puti) { puti.*place.field = folder; });
    workstation.folders.*place.variable = folder;
}

void refuseOwnFolder(const Paths& paths, const QString& folder) {
    const std::filesystem::path real = resolved(folder);
    if (isSameFolder(real, paths.installation()) || isSameFolder(real, paths.start) || liesUnder(real, paths.us())) {
        throw Failure("Папка " + shownPath(folder) +
                      " принадлежит самой программе, и обмен через нее испортил бы данные. Укажите другую папку.");
    }
}

QString sharedFolderOf(const Paths& paths, const QString& additions) {
    if (additions.trimmed().isEmpty()) throw Failure("Не указана папка для выкладывания файлов. Введите ее путь.");
    const QString named = "Папка для выкладывания " + shownPath(additions);
    if (!folderExists(additions)) throw Failure(named + " не найдена. Проверьте путь и подключение диска.");

    // Cleaning drops a trailing slash, with which the file name would be empty and the length test
    // below would refuse a valid folder.
    const QFileInfo own(QDir::cleanPath(findPath(additions)));
    QString shared = own.absolutePath();
    // A one-character link that leads back to its parent passes the length test, so the folders
    // are compared as well.
    if (own.fileName().size() != 1 || isSameFolder(resolved(shared), additions)) {
        throw Failure(named + " должна лежать в общей папке обмена и иметь имя из одного знака. Укажите другую.");
    }
    refuseOwnFolder(paths, additions);
    // A folder directly under the installation can pass the check above while its parent is the
    // installation itself.
    refuseOwnFolder(paths, shared);
    return shared;
}

}  // namespace korvint
