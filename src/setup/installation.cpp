/*
 * Builds a new installation in a temporary folder inside the chosen root and moves it into place
 * once it is complete, or changes the password of one that exists. makeInstallation writes the
 * program files first and then commits the periods one after another, all under the temporary
 * root; the target of the move is worked out from the real one. If an exception ends the work
 * early, the temporary folder is removed with what it holds.
 */
#include "setup/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/dbf/table_file.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"
#include "platform/word/rtf_writer.h"
#include "setup/share.h"
#include "setup/starter_tables.h"
#include "shell/installation_settings.h"
#include "shell/settings_file.h"

namespace korvint {
namespace {

QByteArray settingsOf(const NewInstallation& plan) {
    SettingsFile file(sharedFile("korvint.ini"));
    for (const auto& [name, value] : plan.settings) file.setValue(name, value);
    file.setValue(passwordSetting(plan.variant), plan.passwordHashes);
    return file.bytes();
}

/// The Word templates are kept with readable letters, which RTF does not allow.
QByteArray installedForm(const QString& name) {
    return name.endsWith(".dot") ? word::rtfFromUtf8(sharedFile(name)) : sharedFile(name);
}

template <class Row>
void saveSingleRow(Transaction& transaction, const QString& path, const Row& row) {
    dbf::save(transaction, path, dbf::tableOf(path, std::vector{row}));
}

void writeProgramFiles(const NewInstallation& plan, const Paths& paths, FileSystem& files) {
    files.makeFolder(paths.installation());
    files.makeFolder(paths.uk());
    Transaction transaction(paths.installation(), files);
    transaction.put(SettingsFile::pathIn(paths), settingsOf(plan));
    for (const auto& [source, target] : {std::pair{"vwo", paths.uw()}, std::pair{"reps", paths.ur()}}) {
        for (const QString& name : sharedFilesIn(source)) {
            transaction.put(joinPath(target, name), installedForm(joinPath(source, name)));
        }
    }
    // The row names the final root, not the temporary one in `paths`. canonicalPath is empty for a
    // folder that does not exist, so the root must have been made by now.
    const QString root = withClosingSeparator(QDir(plan.root).canonicalPath());
    saveSingleRow(transaction, joinPath(paths.installation(), "puti.dbf"),
                  PutiRow{.p0 = root, .var = static_cast<int>(plan.variant)});
    const Period version{KORVINT_YEAR, KORVINT_QUARTER};
    saveSingleRow(transaction, joinPath(paths.us(), "f02501x0.dbf"), VersionRow{version, VersionRow::checkOf(version)});
    transaction.commit();
}

}  // namespace

void expectNoInstallation(const QString& root) {
    const QString target = findPath(Paths{.u00 = root}.installation());
    if (QFileInfo::exists(target)) {
        throw Failure("Каталог " + shownPath(target) + " уже существует и оставлен без изменений. Укажите другой.");
    }
}

QString makeInstallation(const NewInstallation& plan, FileSystem& files) {
    expectNoInstallation(plan.root);
    const QString target = findPath(Paths{.u00 = plan.root}.installation());
    // A root that could not be made shows up below, where the temporary folder then turns out
    // invalid.
    QDir().mkpath(plan.root);
    // Lying inside the root, the finished folder can be moved to its place by a change of name.
    // For the root D:/data it grows in D:/data/korvint-setup-XXXXXX, with random letters for the
    // last six.
    const QTemporaryDir workshop(QDir(plan.root).absoluteFilePath("korvint-setup-XXXXXX"));
    if (!workshop.isValid()) throw Failure("Нет доступа к папке " + shownPath(plan.root) + ". Проверьте путь и права.");
    // What is made in it moves to the root, so it takes the rights that it would have taken there.
    system_calls::takeRightsOfParent(QFileInfo(workshop.path()).filesystemFilePath());

    const Paths paths{.u00 = workshop.path()};
    writeProgramFiles(plan, paths, files);
    for (const Period period : plan.periods) {
        // The starter tables go in before `fill` runs, so it adds to a change that already has
        // them, and each period is committed before the next begins.
        PeriodChange change({paths.us(), plan.variant, files}, period);
        addStarterPeriod(change);
        if (plan.fill) plan.fill(change);
        change.commit();
    }
    files.replace(paths.installation(), target);
    files.sync(plan.root);
    return QFileInfo(target).absoluteFilePath();
}

void setPassword(const QString& root, const QString& passwordHashes, FileSystem& files) {
    const Paths paths{.u00 = root};
    // The name of the password setting depends on the variant, which is read from the installation
    // itself.
    const auto variant = static_cast<Variant>(readPuti(paths.installation(), files).var);
    const QString path = SettingsFile::pathIn(paths);

    Transaction transaction(paths.installation(), files);
    // An installation without a settings file gets the shipped one with the new password in it.
    SettingsFile file(transaction.exists(path) ? transaction.read(path) : sharedFile("korvint.ini"));
    file.setValue(passwordSetting(variant), passwordHashes);
    transaction.put(path, file.bytes());
    transaction.commit();
}

}  // namespace korvint
