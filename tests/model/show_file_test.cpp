/*
 * Shows documents through showFile and checks the file that reaches the desktop, the message when
 * the desktop cannot open it, and what remains after a failed write. The test installation records
 * in opened the paths it is asked to open. OwnTemporaryFolder gives a test an empty temporary
 * folder, so that what showFile leaves there can be counted.
 */
#include "model/ui/show_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files/paths.h"
#include "support/full_disk.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

/// The variable that names the temporary folder; Windows asks TMP first.
#ifdef _WIN32
constexpr const char* temporaryVariable = "TMP";
#else
constexpr const char* temporaryVariable = "TMPDIR";
#endif

/// Points the temporary folder elsewhere for as long as it lives.
class OwnTemporaryFolder {
public:
    // The members are set up before the body runs, so folder_ is made in the usual place and the
    // old value is saved before the variable changes.
    OwnTemporaryFolder() : usual_(qgetenv(temporaryVariable)) {
        qputenv(temporaryVariable, QDir::toNativeSeparators(folder_.path()).toUtf8());
    }
    ~OwnTemporaryFolder() { qputenv(temporaryVariable, usual_); }

    // Lists folders as well as files, so an empty folder left behind is noticed too.
    QStringList entries() const { return QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

private:
    const QTemporaryDir folder_;
    const QByteArray usual_;
};

TEST(ShowFile, HandsAFileInAFolderOfItsOwnToTheDesktopOrSaysWhereItIs) {
    TestInstallation site;
    // Made after the installation, so that nothing the installation creates at its start is
    // counted in entries().
    const OwnTemporaryFolder temporary;
    showFile(site.workstation, "Форма.doc", "{\\rtf1 }");
    ASSERT_EQ(site.opened.size(), 1);
    const QString path = site.opened.last();
    EXPECT_EQ(readFile(path), "{\\rtf1 }");
#ifndef _WIN32  // on Windows the user's own temporary folder is closed to others, and Qt reads no such bits
    // Checked on the folder that holds the file, not on the file itself.
    constexpr auto othersMay = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(QFileInfo(path).path()).permissions() & othersMay);
#endif

    // Returning false says that the desktop did not open the file; showFile must then tell the
    // user its path.
    site.workstation.openDocument = [&](const QString& shown) {
        site.opened << shown;
        return false;
    };
    play([&] { showFile(site.workstation, "Книга.xlsx", "PK"); },
         [&](User& user) { user.reads("Откройте файл\n" + shownPath(site.opened.last())); });
    EXPECT_EQ(readFile(site.opened.last()), "PK");
    // One folder for each shown file; both stay, since another program may still be reading them.
    EXPECT_EQ(temporary.entries().size(), 2);
}

TEST(ShowFile, AFailedWriteNamesTheFileAndLeavesNothingBehind) {
    TestInstallation site;
    const OwnTemporaryFolder temporary;
    site.files.failAt(1);
    EXPECT_THAT(failureOf([&] { showFile(site.workstation, "Свод_форм.doc", QByteArray(1000, 'x')); }),
                HasSubstr("Свод_форм.doc"));
    EXPECT_THAT(site.opened, IsEmpty());
    // The folder made for the file must be gone as well, not just the file.
    EXPECT_THAT(temporary.entries(), IsEmpty());
}

TEST(ShowFile, AFullDiskOfTheTemporaryFolderIsNamed) {
    TestInstallation site;
    const QTemporaryDir disk;
    const QByteArray document(40'000, 'x');
    const std::optional unmounted = expectAFullDiskNamed(
        disk.path(), document.size(), [&] { showFile(site.workstation, "Свод_форм.doc", document); });
    // Stands before the skip, so it is checked in either case.
    EXPECT_THAT(site.opened, IsEmpty());
    if (unmounted) GTEST_SKIP() << *unmounted;
}

}  // namespace
}  // namespace korvint
