/*
 * Checks the password test, the folder dialog and the question asked on leaving an edited dialog.
 * The last two run inside play, whose script types and presses as a user would, while the answer
 * or the count of saves is kept outside the dialog and examined once play returns. In the folder
 * tests each refusal keeps the dialog open, so a script goes on correcting the same field until
 * the path is accepted.
 */
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/files/paths.h"
#include "shell/password.h"
#include "shell/ui/folder_dialog.h"
#include "shell/ui/leaving.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {
namespace {

TEST(Password, HasExactlyFourForms) {
    const QString hashes = hashPassword("Qz", 2);
    // On a Russian keyboard the keys q and z give й and я. The four forms are thus all lower or
    // all upper case in either layout, and spaces around them are dropped; the mixed "Qz" is
    // itself refused.
    for (const char* typed : {"qz", "QZ", "йя", " ЙЯ "}) EXPECT_TRUE(isAcceptedPassword(typed, hashes)) << typed;
    for (const char* typed : {"Qz", "Йя", "qя", "q", ""}) EXPECT_FALSE(isAcceptedPassword(typed, hashes)) << typed;
    // Hashing the same password again gives another text, so two hashes can't be compared to check
    // a password.
    EXPECT_NE(hashPassword("Qz", 2), hashes);
    EXPECT_THAT(failureOf([] { hashPassword("пароль"); }), HasSubstr("латинских"));
}

TEST(FolderDialog, RefusesUntilTheFolderIsFit) {
    const TestInstallation site;
    const QString folder = site.newFolder("out");
    std::optional<QString> answer;
    play([&] { answer = f_put(site.workstation, "Куда", site.newFolder("a b")); },
         [&](User& user) {
             user.sees("Куда").types("\n").reads("Имя папки имеет пробел");
             user.fills("Путь", QString(101, 'x')).types("\n").reads("Путь слишком длинный");
             // A path of 100 characters passes the length check that 101 fails; it is then refused
             // as wrong, which empties the field.
             user.fills("Путь", QString(100, 'x')).types("\n").reads("Путь неверен");
             EXPECT_EQ(user.field("Путь").text(), "");
             // Typed without its closing separator, which the answer has again.
             user.fills("Путь", folder.chopped(1)).types("\n");
         });
    EXPECT_EQ(answer, folder);

    // For a zip file the surrounding spaces go and no closing separator is added.
    play([&] { answer = f_put(site.workstation, "Что", " no.zip ", PathKind::ZipFile); },
         [](User& user) { user.types("\n"); });
    EXPECT_EQ(answer, "no.zip");
    play([&] { answer = f_put(site.workstation, "Куда", folder); }, [](User& user) { user.hits(Qt::Key_Escape); });
    EXPECT_EQ(answer, std::nullopt);
}

TEST(FolderDialog, OffersTheLastExchangeFolderAndAPickerFromWhereTheFieldPoints) {
    TestInstallation site;
    const QString offered = site.newFolder("out");
    const QString exchanged = site.newFolder("exchange");
    std::optional<QString> answer;
    const auto ask = [&] { answer = f_put(site.workstation, "Куда", offered); };
    play(ask, [&](User& user) {
        user.doubleClicks();
        EXPECT_EQ(user.field("Путь").text(), offered);  // no exchange has chosen a folder yet
        user.does([&] { site.workstation.folders.u0d = exchanged; }).doubleClicks();
        EXPECT_EQ(user.field("Путь").text(), exchanged);
        user.presses("...").sees("Выберите путь").does([&] {
            const auto* picker = qobject_cast<QFileDialog*>(&user.window());
            EXPECT_EQ(withClosingSeparator(picker->directory().path()), exchanged);
            EXPECT_EQ(picker->iconProvider()->type(QFileInfo(exchanged)), "Папка");
        });
        // Cancelling the picker empties the field instead of restoring the earlier path.
        user.presses("Отмена").sees("Куда");
        EXPECT_EQ(user.field("Путь").text(), "");
        user.fills("Путь", offered).types("\n");
    });
    EXPECT_EQ(answer, offered);
}

TEST(SaveOnLeave, StaysOpenWhenTheSaveFails) {
    // Counts over both runs of the dialog: the first save throws, the second succeeds, and Enter
    // in the second run must not add a third.
    int saves = 0;
    const auto edit = [&] {
        forms::Dialog dialog("Правка");
        dialog.addButton("Выход", [&] {
            exit1(dialog, false, [&] {
                if (++saves == 1) throw Failure("Диск полон");
            });
        });
        dialog.run();
    };
    play(edit, [](User& user) {
        user.presses("Выход").answers("Вы желаете сохранить изменения?", "Да").reads("Диск полон");
        user.sees("Правка").presses("Выход").answers("Вы желаете", "Да");
    });
    play(edit, [](User& user) { user.presses("Выход").types("\n"); });
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace korvint
