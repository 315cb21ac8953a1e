/*
 * Packs and unpacks archives through ulpaks in a temporary folder and checks what is left on disk,
 * what the user is asked and which failure text comes out. An archive is made by zipopen, then
 * zipfile for its entries, then zipclose, while ziponefile turns one file into an archive by
 * itself. Python's zipfile stands in for other programs: it reads the dates of packed entries and
 * builds archives, damaged ones included. The tests of failed work look at the folder as well as
 * the message, since no half-made file may stay there.
 */
#include "exchange/ui/zip_archive.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "archives.h"
#include "exchange/zip/entry_names.h"
#include "platform/files/paths.h"
#include "support/full_disk.h"
#include "support/test_files.h"
#include "support/user.h"

namespace korvint {
namespace {

struct Zip : testing::Test {
    QString at(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    TestFiles files;
    // Declared after files, which its constructor takes, since members are built in the order of
    // declaration.
    ulpaks zipp{files};
};

/// Several blocks that do not compress.
QByteArray noise() {
    QByteArray bytes(200'001, '\0');
    // The fixed seed gives the same bytes on each call, so what is read back can be compared with
    // a second noise().
    QRandomGenerator random(1);
    for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
    return bytes;
}

TEST(EntryNames, OnlyAPlainNameIsLeft) {
    // Either kind of slash ends a folder, a drive letter is dropped and the space after passwd is
    // cut. The long name is shortened before its folder is removed: 96 letters, the slash and
    // "rep" make 100 characters, of which "rep" is the file's name.
    const std::pair<QString, QString> cases[] = {
        {"C:\\mail\\Форма.doc", "Форма.doc"}, {"../../korv/puti.dbf", "puti.dbf"},
        {"/etc\\passwd ", "passwd"},          {QString(96, 'a') + "/report.doc", "rep"},
        {"console.doc", "console.doc"},       {"C:name.doc", "name.doc"},
        {"D:Форма.doc", "Форма.doc"},
    };
    for (const auto& [stored, name] : cases) EXPECT_EQ(zip::extractedName(stored), name);
    // An empty result means that the entry has no name to be written under. Device names and the
    // program's own commit, lock and new-file names are refused in small letters or capitals, and
    // com1.doc in spite of its extension.
    for (const char* useless : {"folder/", "..", "a/.", "C:\\a:stream", "a\nb", "NUL", "com1.doc", "x/Korvint.commit",
                                "korvint.lock", "f0250101.dbf.KORVINT-NEW", "name."}) {
        EXPECT_EQ(zip::extractedName(useless), "") << useless;
    }
}

TEST_F(Zip, WhatIsPackedComesBack) {
    writeFile(at("Свод.doc"), noise());
    zipp.zipopen(at("a.zip"));
    zipp.zipfile(at("Свод.doc"));
    zipp.zipfile("empty", {});
    zipp.zipopen(at("b.zip"));  // finishes the first
    // Closes b.zip without an entry; unzip must still accept it as an archive and return true.
    zipp.zipclose();
    EXPECT_THAT(entriesOf(at("a.zip")), ElementsAre("Свод.doc", "empty"));
    constexpr auto dates =
        "import sys, zipfile\nfor e in zipfile.ZipFile(sys.argv[1]).infolist(): print(*e.date_time[:3])";
    // Without leading zeros, as Python prints the numbers of a date; there is one line for each of
    // the two entries.
    const QString today = QDate::currentDate().toString("yyyy M d");
    EXPECT_EQ(runPython(dates, {at("a.zip")}).trimmed(), today + "\n" + today);  // an archiver shows when it was made

    EXPECT_TRUE(zipp.unzip(at("b.zip"), at("new")));
    EXPECT_TRUE(zipp.unzip(at("a.zip"), at("new")));
    EXPECT_THAT(filesIn(at("new")), ElementsAre("empty", "Свод.doc"));
    EXPECT_EQ(readFile(at("new/Свод.doc")), noise());
}

TEST_F(Zip, AsksBeforeItReplacesAFile) {
    writeArchive(at("a.zip"), "for name in 'abcd': z.writestr(name, 'new')");
    for (const char* name : {"a", "B", "c"}) writeFile(at(name), "old");
    play([&] { zipp.unzip(at("a.zip")); },
         [](User& user) {
             // "No" keeps the old file and goes on to the next entry, while "Cancel" at c ends the
             // unpacking, so d is never written.
             user.sees("Ulpaks").answers(shownPath("/a") + " уже существует\nЗаменить его файлом из архива", "Нет");
             user.answers(shownPath("/b") + " уже", "Да").answers(shownPath("/c") + " уже", "Отмена");
         });
    EXPECT_EQ(readFile(at("a")) + readFile(at("B")) + readFile(at("c")), "oldnewold");
    // Entry b has replaced the file B under its stored spelling, with no second file beside it,
    // even where file names differ by case.
    EXPECT_THAT(filesIn(folder.path()), ElementsAre("B", "a", "a.zip", "c"));

    const auto pack = [&] { zipp.ziponefile(at("a")); };
    // After "No" no archive is open, so the attempt to add the file is refused with a message of
    // its own.
    play(pack, [](User& user) { user.answers("a.zip уже существует!", "Нет").reads("Не открыт Zip-файл!"); });
    play(pack, [](User& user) { user.answers("Перезаписать существующий файл?", "Да"); });
    EXPECT_THAT(entriesOf(at("a.zip")), ElementsAre("a"));
}

TEST_F(Zip, SaysWhyItCannotStart) {
    writeFile(at("text.zip"), "no archive");
    const std::pair<std::function<bool()>, const char*> cases[] = {
        {[&] { return zipp.zipopen(at("missing/a.zip")); }, "Ошибка создания ZIP-файла!"},
        {[&] { return zipp.zipfile(at("text.zip")); }, "Не открыт Zip-файл!"},
        {[&] { return zipp.unzip(at("missing.zip")); }, "\nне существует!"},
        {[&] { return zipp.unzip(at("text.zip")); }, "\nне является ZIP-файлом, или поврежден."},
    };
    // The pair is kept whole because a lambda cannot capture structured bindings before C++20.
    for (const auto& refusal : cases) {
        play([&] { EXPECT_FALSE(refusal.first()); }, [&](User& user) { user.sees("Ulpaks").reads(refusal.second); });
    }
}

TEST_F(Zip, AFailureLeavesTheFolderAsItWas) {
    writeFile(at("noise"), noise());
    zipp.ziponefile(at("noise"));
    QFile::remove(at("noise"));
    const auto before = filesUnder(folder.path());
    // Opens the existing archive for replacement without a question. When add fails, zipclose is
    // skipped and the old archive must still be there.
    const auto repack = [&](const std::function<void()>& add) {
        zipp.zipopen(at("noise.zip"), ulpaks::Existing::Replace);
        add();
        zipp.zipclose();
    };
    EXPECT_THAT(failureOf([&] { repack([&] { zipp.zipfile(at("lost.doc")); }); }),
                HasSubstr("прочитать файл lost.doc"));
    // noise() has 200'001 bytes and does not compress, so neither packing nor unpacking it fits in
    // 100'000.
    EXPECT_THAT(failureOnFullDisk(folder.path(), 100'000, [&] { repack([&] { zipp.zipfile("big", noise()); }); }),
                HasSubstr("записать файл"));
    EXPECT_THAT(failureOnFullDisk(folder.path(), 100'000, [&] { zipp.unzip(at("noise.zip")); }),
                HasSubstr("записать файл"));
    // Closing after the failures must not put an abandoned archive in place, so the folder is
    // compared after this call.
    zipp.zipclose();
    EXPECT_EQ(filesUnder(folder.path()), before);
}

TEST_F(Zip, AFullDiskIsNamedAndKeepsNoPartOfTheArchive) {
    const auto pack = [&](const QString& path) {
        zipp.zipopen(path);
        // The noise keeps its size while the spaces shrink to almost nothing, so the archive is
        // far smaller than its 110'000 bytes of data.
        zipp.zipfile("f241.dbf", noise().left(50'000) + QByteArray(60'000, ' '));
        zipp.zipclose();
    };
    pack(at("whole.zip"));
    const qint64 needed = QFileInfo(at("whole.zip")).size();
    const QString disk = at("disk");
    QDir().mkpath(disk);
    const std::optional unmounted = expectAFullDiskNamed(disk, needed, [&] { pack(joinPath(disk, "f241.zip")); });
    if (unmounted) GTEST_SKIP() << *unmounted;
}

TEST_F(Zip, ADamagedOrOutsizedArchiveGivesNoFile) {
    // The first archive holds "figure!" under the checksum of "figures". The next two claim 9 and
    // 3 bytes for an entry that inflates to 7, both in the local header, where the size is at
    // offset 22, and in the central directory. The size of 300 << 20 is 300 MiB, claimed by the
    // last entry only.
    const std::pair<const char*, const char*> cases[] = {
        {"z.writestr('a', 'figures'); z.fp.seek(-1, 1); z.fp.write(b'!')", "поврежден"},
        {"z.writestr('a', 'figures', 8); z.filelist[0].file_size = 9; z.fp.seek(22); z.fp.write(b'\\x09')",
         "поврежден"},
        {"z.writestr('a', 'figures', 8); z.filelist[0].file_size = 3; z.fp.seek(22); z.fp.write(b'\\x03')",
         "поврежден"},
        {"z.writestr('a', 'figures', zipfile.ZIP_BZIP2)", "неизвестным способом"},
        {"for name in 'ab': z.writestr(name, ''); z.filelist[-1].file_size = 300 << 20", "слишком велик"},
        {"for n in range(1001): z.writestr(str(n), '')", "слишком велик"},
    };
    for (const auto& [statements, failure] : cases) {
        writeArchive(at("a.zip"), statements);
        EXPECT_THAT(failureOf([&] { zipp.unzip(at("a.zip")); }), HasSubstr(failure)) << statements;
        // Entry a of the archive with the 300 MiB claim is sound, yet it must not be written
        // either.
        EXPECT_THAT(filesIn(folder.path()), ElementsAre("a.zip")) << statements;
    }
}

TEST_F(Zip, NoEntryLeavesTheFolderOrSteersACommit) {
    writeArchive(at("a.zip"),
                 "for name in ['../up', 'in/', 'korvint.commit', 'in/\\u042f']: z.writestr(name, '-up\\n')");
    zipp.unzip(at("a.zip"), at("mail"));
    EXPECT_THAT(filesIn(at("mail")), ElementsAre("up", "Я"));
    // The file up has not landed beside the archive. The folder mail is missing from the list
    // because filesIn names no folders.
    EXPECT_THAT(filesIn(folder.path()), ElementsAre("a.zip"));
}

}  // namespace
}  // namespace korvint
