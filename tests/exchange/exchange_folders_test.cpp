/*
 * Checks which folders may serve for exchange: the installation's own are refused however the path
 * is written, and an answer is stored only once accepted. The first test calls the check directly,
 * the second goes through the prompt and looks at the settings file and the running workstation.
 */
#include <QFile>
#include <QLineEdit>

#include "exchange/ui/folder_prompt.h"
#include "shell/installation_settings.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

TEST(ExchangeFolders, TheInstallationsOwnAreRefusedHoweverTheyAreSpelt) {
    TestInstallation site;
    site.newFolder("korv/mail");
    site.newFolder("korv/dbf2");
    // Different case, a trailing slash and a step back through ".." all lead to the same places,
    // so comparing the text of paths would not be enough.
    std::vector owns = {"/korv", "/KORV/", "/korv/mail/..", "/korv/dbf/", "/korv/DBF/b242"};
#ifndef _WIN32  // Wine makes no symbolic links or junctions; QFile::link makes a shortcut there, which no path follows
    // Asserted, because the two paths added next mean nothing without the link. "/link/new" does
    // not exist, so its parent has to be resolved.
    ASSERT_TRUE(QFile::link(site.root() + "/korv/dbf/B242", site.root() + "/link"));
    owns.insert(owns.end(), {"/link/", "/link/new"});
#endif
    const auto refusal = [&](const QString& folder) {
        return failureOf([&] { refuseOwnFolder(site.workstation.paths, site.root() + folder); });
    };
    for (const char* own : owns) {
        EXPECT_THAT(refusal(own), HasSubstr("принадлежит самой программе")) << own;
    }
    // "/korv/dbf2" begins with the same letters as the refused "/korv/dbf", which rules out a bare
    // comparison of beginnings.
    for (const char* other : {"/", "/korv/mail/", "/korv/dbf2", "/missing"}) EXPECT_EQ(refusal(other), "") << other;
}

TEST(ExchangeFolders, OnlyAnAcceptedAnswerIsStored) {
    TestInstallation site;
    Workstation& workstation = site.workstation;
    const QString folder = site.newFolder("letters");
    const auto ask = [&] { askExchangeFolder(workstation, ExchangeFolder::Mail); };
    play(ask, [&](User& user) { user.fills("Путь", folder).types("\n"); });
    play(ask, [&](User& user) { user.fills("Путь", workstation.paths.us()).types("\n").reads("другую папку"); });
    play(ask, [&](User& user) {
        EXPECT_EQ(user.field("Путь").text(), folder);
        user.hits(Qt::Key_Escape);
    });
    EXPECT_EQ(readPuti(workstation.paths.start, site.files).p0e, folder);
    EXPECT_EQ(workstation.folders.u0d, folder);
}

}  // namespace
}  // namespace korvint
