#include "platform/files/folder_lock.h"

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <future>
#include <thread>

#include "platform/files/paths.h"
#include "platform/files/transaction.h"
#include "support/child.h"
#include "support/test_files.h"
#include "support/testing.h"

namespace korvint {
namespace {

using Folder = FolderLock::Folder;
using Mode = FolderLock::Mode;

/// MARK FILE...: 40 commits to an exchange folder, each of which adds the mark to every file.
const ChildTask addMarksInAnExchangeFolder("add-marks-in-an-exchange-folder", [](const QStringList& arguments) {
    TestFiles files;
    const QStringList paths = arguments.mid(1);
    for (int i = 0; i < 40; ++i) {
        Transaction transaction(folderOf(paths[0]), files, Folder::OneExchange);
        for (const QString& path : paths) transaction.put(path, transaction.read(path) + arguments[0].toUtf8());
        transaction.commit();
    }
});

/// SIZE FILE...: reads the files of an exchange folder while others commit, until the first is SIZE bytes long; ends
/// with 3 when they differ. It pauses between reads, as a person would: each read makes the lock file anew, which a
/// Windows program under Wine opens much more slowly.
const ChildTask readPairsInAnExchangeFolder("read-pairs-in-an-exchange-folder", [](const QStringList& arguments) {
    TestFiles files;
    const QStringList paths = arguments.mid(1);
    for (const QDeadlineTimer deadline(120'000); !deadline.hasExpired(); QThread::msleep(5)) {
        const Snapshot reader(folderOf(paths[0]), files, Folder::OneExchange);
        const QByteArray first = reader.read(paths[0]);
        for (const QString& path : paths) {
            if (reader.read(path) != first) std::_Exit(3);
        }
        if (first.size() >= arguments[0].toInt()) return;
    }
    std::_Exit(4);
});

/// FOLDER N: writes two tables to an exchange folder, and the power is cut at the Nth file operation.
const ChildTask exportWithPowerCut("export-with-power-cut", [](const QStringList& arguments) {
    TestFiles files;
    files.cutPowerAt(arguments[1].toInt());
    Transaction transaction(arguments[0], files, Folder::OneExchange);
    for (const char* name : {"f0250105.dbf", "f0250101.dbf"}) transaction.put(joinPath(arguments[0], name), "new");
    transaction.commit();
});

/// Takes the folder's lock once. A writer holds the marker `FOLDER/writer` while it has the lock, and a reader checks
/// that nobody does; ends the process with 3 when another holder was inside with it.
void holdOnce(const QString& folder, Mode mode, Folder kind) {
    QFile marker(joinPath(folder, "writer"));
    const FolderLock lock(folder, mode, kind);
    if (mode == Mode::Shared) {
        if (marker.exists()) std::_Exit(3);
        return;
    }
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly)) std::_Exit(3);
    marker.close();
    QThread::usleep(200);
    marker.remove();
}

/// KIND MODE FOLDER MILLISECONDS: takes the folder's lock again and again for so long, as `holdOnce` says; ends with 4
/// when it is refused for any reason, and prints the refusal.
const ChildTask holdWithAMarker("hold-with-a-marker", [](const QStringList& arguments) {
    for (const QDeadlineTimer deadline(arguments[3].toInt()); !deadline.hasExpired();) {
        const std::string failure =
            failureOf([&] { holdOnce(arguments[2], Mode(arguments[1].toInt()), Folder(arguments[0].toInt())); });
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::_Exit(4);
        }
    }
});

/// FOLDER MILLISECONDS: commits, by turns, the set of "a"s and the set of "b"s to the files `x`, `y` and `z` of the
/// exchange folder, with a pause of so long after each, until a file `stop` stands beside the folder.
const ChildTask exportTwoSetsByTurns("export-two-sets-by-turns", [](const QStringList& arguments) {
    TestFiles files;
    for (int i = 0; !QFile::exists(joinPath(folderOf(arguments[0]), "stop"));
         ++i, QThread::msleep(arguments[1].toInt())) {
        Transaction transaction(arguments[0], files, Folder::OneExchange);
        for (const char* name : {"x", "y", "z"})
            transaction.put(joinPath(arguments[0], name), QByteArray(20'000, "ab"[i % 2]));
        transaction.commit();
    }
});

/// Reads the set of the exchange folder 200 times; ends with 3 when it takes a mixed set, and with 4 when it is refused
/// otherwise than for a busy folder.
void readWholeSets(const QString& folder) {
    TestFiles files;
    for (int i = 0; i < 200; ++i) {
        QSet<QByteArray> set;
        const std::string failure = failureOf([&] {
            readAsOne(folder, files, Folder::OneExchange, [&](const Snapshot& snapshot) {
                set.clear();
                for (const char* name : {"x", "y", "z"}) {
                    set.insert(snapshot.read(joinPath(folder, name)));
                    QThread::usleep(300);  // as a stick or a network share reads
                }
            });
        });
        if (failure.empty() && set.size() > 1) std::_Exit(3);
        if (!failure.empty() && failure.find("заняты другим рабочим местом") == std::string::npos) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::_Exit(4);
        }
    }
}

/// FOLDER: reads whole sets of the exchange folder, as `readWholeSets` says.
const ChildTask readSets("read-sets", [](const QStringList& arguments) { readWholeSets(arguments[0]); });

TEST(FolderLock, AnExchangeFolderKeepsNoLockFileAndALastingOneKeepsIt) {
    for (const Folder kind : {Folder::Lasting, Folder::OneExchange}) {
        const QTemporaryDir dir;
        const QStringList kept = kind == Folder::Lasting ? QStringList{"korvint.lock"} : QStringList{};
        for (const Mode mode : {Mode::Shared, Mode::Exclusive}) {
            { const FolderLock lock(dir.path(), mode, kind); }
            EXPECT_EQ(listing(dir.path()), kept) << int(mode);
        }
        // Of two readers, the last one removes it.
        std::optional<FolderLock> first(std::in_place, dir.path(), Mode::Shared, kind);
        {
            const FolderLock second(dir.path(), Mode::Shared, kind);
            first.reset();
            EXPECT_EQ(listing(dir.path()), QStringList{"korvint.lock"});
        }
        EXPECT_EQ(listing(dir.path()), kept);

        TestFiles files;
        {
            Transaction transaction(dir.path(), files, kind);
            transaction.put(dir.filePath("f0250101.dbf"), "table");
            transaction.commit();
        }
        EXPECT_EQ(listing(dir.path()), QStringList{"f0250101.dbf"} + kept);
    }
}

TEST(FolderLock, AWriterThatOpenedTheLockFileBeforeItsHolderRemovedItStillExcludesTheNext) {
    // Another program's classic POSIX lock on the first byte of whatever the folder's lock file is now.
    const char* probe = R"(import fcntl, os, sys
lock = open(os.path.join(sys.argv[1], "korvint.lock"), "a+")
try:
    fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0, os.SEEK_SET)
    print("free", end="")
except OSError:
    print("busy", end=""))";
    const QTemporaryDir dir;
    std::optional<FolderLock> holder(std::in_place, dir.path(), Mode::Exclusive, Folder::OneExchange);
    std::atomic<bool> holds = false;
    std::atomic<bool> done = false;
    std::thread next([&] {
        const FolderLock lock(dir.path(), Mode::Exclusive, Folder::OneExchange);
        holds = true;
        while (!done) QThread::msleep(1);
    });
    QThread::msleep(300);  // by now the next writer has opened the lock file and waits for its lock
    ASSERT_FALSE(holds);
    holder.reset();
    for (const QDeadlineTimer deadline(10'000); !holds; QThread::msleep(1)) ASSERT_FALSE(deadline.hasExpired());
    EXPECT_EQ(runPython(probe, {dir.path()}), "busy");
    EXPECT_THAT(failureOf([&] { FolderLock(dir.path(), Mode::Shared, Folder::OneExchange); }),
                HasSubstr("заняты другим рабочим местом"));
    done = true;
    next.join();
    EXPECT_EQ(listing(dir.path()), QStringList{});
}

TEST(FolderLock, TwoWritersOfAnExchangeFolderLoseNothingAndAReaderSeesWholeCommits) {
    const QTemporaryDir dir;
    TestFiles files;
    const QStringList paths = {dir.filePath("a"), dir.filePath("b")};
    for (const QString& path : paths) writeFile(path, "");
    const std::array writers = {addMarksInAnExchangeFolder.start(QStringList{"x"} + paths),
                                addMarksInAnExchangeFolder.start(QStringList{"y"} + paths)};
    for (int i = 0; i < 200; ++i) {
        const Snapshot reader(dir.path(), files, Folder::OneExchange);
        ASSERT_EQ(reader.read(paths[0]), reader.read(paths[1]));
    }
    for (const auto& child : writers) EXPECT_EQ(ChildTask::exitCodeOf(*child), 0);
    EXPECT_EQ(readFile(paths[0]).count('x'), 40);
    EXPECT_EQ(readFile(paths[1]).count('y'), 40);
    EXPECT_EQ(listing(dir.path()), QStringList({"a", "b"}));
}

TEST(FolderLock, ALinuxAndAWindowsWriterOfAnExchangeFolderLoseNothing) {
#ifndef _WIN32
    GTEST_SKIP() << "a test of the Windows program beside the Linux one";
#else
    // Under Wine the name of a removed lock file stays until its last Windows handle is closed; on Linux it goes at
    // once. The Linux test program of this file writes beside this one on a folder of the Z: drive.
    const QTemporaryDir dir;
    ChildTask::expectWindowsAndLinuxLoseNothing(addMarksInAnExchangeFolder, readPairsInAnExchangeFolder,
                                                {dir.filePath("a"), dir.filePath("b")});
    EXPECT_EQ(listing(dir.path()), QStringList({"a", "b"}));
#endif
}

TEST(FolderLock, AWindowsReaderOfAReadOnlyViewTakesOnlyWholeSetsThatALinuxWriterExports) {
#ifndef _WIN32
    GTEST_SKIP() << "a Windows program under Wine may write wherever its Unix user may; here another user shows it";
#else
    // Only a Linux user who may mount can make the view, and Wine then sees a write-protected folder.
    const QTemporaryDir dir;
    const QString folder = dir.filePath("post");
    const QString view = dir.filePath("view");
    QDir().mkpath(folder);
    QDir().mkpath(view);
    for (const char* name : {"x", "y", "z"}) writeFile(joinPath(folder, name), "a");
    const char* mount = R"(mount --bind -o ro "$1" "$2" 2>/dev/null; echo $?)";
    if (runTool("sh", {"-c", mount, "sh", folder, view}).trimmed() != "0") GTEST_SKIP() << "no right to mount";
    const struct Unmount {
        QString view;
        ~Unmount() { runTool("umount", {view}); }
    } unmount{view};
    // A Linux writer, as the folder's owner: Windows would not let a Windows one replace a file that the reader has
    // open.
    auto writer = std::async(std::launch::async, [&] { return exportTwoSetsByTurns.runOnLinux({folder, "50"}); });
    EXPECT_EQ(readSets.run({view}), 0);
    writeFile(dir.filePath("stop"), "");
    EXPECT_EQ(writer.get(), 0);
#endif
}

TEST(FolderLock, AnExportKilledAtAnyOperationComesBackWholeOrNotAtAllAndLeavesNothingElse) {
    std::set<QStringList> outcomes;
    for (int n = 1;; ++n) {
        const QTemporaryDir dir;
        writeFile(dir.filePath("f0250101.dbf"), "old");
        const int exitCode = exportWithPowerCut.run({dir.path(), QString::number(n)});
        TestFiles files;
        const auto [table, isNew] = [&] {
            const Snapshot next(dir.path(), files, Folder::OneExchange);
            return std::pair{next.read(dir.filePath("f0250101.dbf")), next.exists(dir.filePath("f0250105.dbf"))};
        }();
        EXPECT_EQ(table, isNew ? "new" : "old") << "operation " << n;
        if (exitCode != TestFiles::exitCodeOfPowerCut) {
            EXPECT_EQ(exitCode, 0);
            EXPECT_TRUE(isNew);
            break;
        }
        outcomes.insert({QString::number(isNew)});
        { const Transaction settled(dir.path(), files, Folder::OneExchange); }
        const QStringList left = isNew ? QStringList{"f0250101.dbf", "f0250105.dbf"} : QStringList{"f0250101.dbf"};
        EXPECT_EQ(listing(dir.path()), left) << "operation " << n;
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST(FolderLock, HoldersOfBothKindsOnOneFolderExcludeEachOther) {
    // A folder that the user names for an exchange may be one that keeps its lock file, such as the shared folder of
    // the publication: there a holder of either kind may find the lock file that it opened removed by the other.
    const QTemporaryDir dir;
    const std::pair<Folder, Mode> holders[] = {{Folder::OneExchange, Mode::Exclusive},
                                               {Folder::OneExchange, Mode::Exclusive},
                                               {Folder::Lasting, Mode::Exclusive},
                                               {Folder::OneExchange, Mode::Shared},
                                               {Folder::Lasting, Mode::Shared}};
    std::vector<std::unique_ptr<QProcess>> children;
    for (const auto& [kind, mode] : holders) {
        children.push_back(
            holdWithAMarker.start({QString::number(int(kind)), QString::number(int(mode)), dir.path(), "500"}));
    }
    for (const auto& child : children) EXPECT_EQ(ChildTask::exitCodeOf(*child), 0);
}

TEST(FolderLock, HoldersThatMakeAndRemoveTheLockFileAllTheTimeAreNeitherRefusedNorLetInTogether) {
    // Every taking of an exchange folder makes its lock file, and the last holder removes it: an opening meets a file
    // that has gone since, or the next holder's new one. A disk in memory meets them most often.
    const QString memory = QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath();
    const QTemporaryDir dir(joinPath(memory, "korvint-XXXXXX"));
    std::vector<std::unique_ptr<QProcess>> children;
    for (const Mode mode : {Mode::Exclusive, Mode::Shared}) {
        for (int i = 0; i < 4; ++i) {
            children.push_back(holdWithAMarker.start(
                {QString::number(int(Folder::OneExchange)), QString::number(int(mode)), dir.path(), "3000"}));
        }
    }
    for (const auto& child : children) EXPECT_EQ(ChildTask::exitCodeOf(*child), 0);
    EXPECT_EQ(listing(dir.path()), QStringList{});
}

TEST(FolderLock, ALinuxAndAWindowsHolderOfEachKindOnOneFolderExcludeEachOther) {
#ifndef _WIN32
    GTEST_SKIP() << "a test of the Windows program beside the Linux one";
#else
    // Windows keeps the two kinds of handle apart by their sharing, Linux does not.
    for (const auto& [windows, linux] :
         {std::pair{Folder::OneExchange, Folder::Lasting}, std::pair{Folder::Lasting, Folder::OneExchange}}) {
        const QTemporaryDir dir;
        const auto arguments = [&](Folder kind, Mode mode, const char* milliseconds) {
            return QStringList{QString::number(int(kind)), QString::number(int(mode)), dir.path(), milliseconds};
        };
        const std::array holders = {holdWithAMarker.start(arguments(windows, Mode::Exclusive, "4000")),
                                    holdWithAMarker.start(arguments(windows, Mode::Shared, "4000"))};
        // The Linux holder starts once a Windows one, which starts much more slowly, has taken the lock.
        for (const QDeadlineTimer deadline(60'000); !QFile::exists(dir.filePath("writer")); QThread::msleep(1)) {
            ASSERT_FALSE(deadline.hasExpired()) << "the Windows holder took no lock";
        }
        EXPECT_EQ(holdWithAMarker.runOnLinux(arguments(linux, Mode::Exclusive, "2000")), 0) << int(linux);
        for (const auto& holder : holders) EXPECT_EQ(ChildTask::exitCodeOf(*holder), 0) << int(windows);
    }
#endif
}

TEST(FolderLock, WindowsAndLinuxHoldersOfAnExchangeFolderAreNeverRefused) {
#ifndef _WIN32
    GTEST_SKIP() << "a test of the Windows program beside the Linux one";
#else
    // Each holder makes the lock file that the last one removed, so a Windows holder meets files that a Linux holder
    // removes under it at every step of its opening.
    const QTemporaryDir dir;
    const auto arguments = [&](Mode mode, const char* milliseconds) {
        return QStringList{QString::number(int(Folder::OneExchange)), QString::number(int(mode)), dir.path(),
                           milliseconds};
    };
    const std::array windows = {holdWithAMarker.start(arguments(Mode::Exclusive, "8000")),
                                holdWithAMarker.start(arguments(Mode::Exclusive, "8000")),
                                holdWithAMarker.start(arguments(Mode::Shared, "8000"))};
    for (const QDeadlineTimer deadline(60'000); !QFile::exists(dir.filePath("writer")); QThread::msleep(1)) {
        ASSERT_FALSE(deadline.hasExpired()) << "the Windows holder took no lock";
    }
    auto linuxReader =
        std::async(std::launch::async, [&] { return holdWithAMarker.runOnLinux(arguments(Mode::Shared, "4000")); });
    EXPECT_EQ(holdWithAMarker.runOnLinux(arguments(Mode::Exclusive, "4000")), 0);
    EXPECT_EQ(linuxReader.get(), 0);
    for (const auto& holder : windows) EXPECT_EQ(ChildTask::exitCodeOf(*holder), 0);
#endif
}

TEST(FolderLock, ALockFileThatIsAFolderIsNamedAndNothingChanges) {
    for (const Folder kind : {Folder::Lasting, Folder::OneExchange}) {
        const QTemporaryDir dir;
        QDir(dir.path()).mkdir("korvint.lock");
        writeFile(dir.filePath("old.dbf"), "old");
        const auto before = filesUnder(dir.path());
        TestFiles files;
        EXPECT_THAT(failureOf([&] { Transaction(dir.path(), files, kind).put(dir.filePath("old.dbf"), "new"); }),
                    AllOf(HasSubstr(shownPath(dir.filePath("korvint.lock")).toStdString()),
                          Not(HasSubstr("недоступна для записи"))));
        EXPECT_EQ(filesUnder(dir.path()), before);
        EXPECT_EQ(listing(dir.path()), QStringList({"korvint.lock", "old.dbf"}));
    }
}

#ifndef _WIN32

constexpr gid_t staff = 23456;
constexpr uid_t firstUser = 23457;
constexpr uid_t secondUser = 23458;

/// Drops to the user in the group `staff`, with the usual umask.
void becomeUser(uid_t user) {
    if (setgroups(1, &staff) != 0 || setgid(staff) != 0 || setuid(user) != 0) std::_Exit(2);
    umask(022);
}

/// USER FOLDER: as this member of the group, replaces `period/old.dbf` and adds a new folder with a new table.
const ChildTask changeAsAMember("change-as-a-member", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    TestFiles files;
    Transaction transaction(arguments[1], files);
    const QString period = joinPath(arguments[1], "period");
    transaction.put(joinPath(period, "old.dbf"), transaction.read(joinPath(period, "old.dbf")) + arguments[0].toUtf8());
    transaction.put(joinPath(arguments[1], arguments[0] + "/new.dbf"), "new");
    transaction.commit();
});

mode_t modeOf(const QString& path) {
    struct stat file {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &file), 0) << path.toStdString();
    return file.st_mode & 07777;
}

/// A folder that the group may change, as an installation is shared.
QString sharedFolder(const QTemporaryDir& dir) {
    runTool("chmod", {"a+x", dir.path(), folderOf(dir.path())});
    const QString folder = dir.filePath("korv");
    QDir().mkpath(joinPath(folder, "period"));
    writeFile(joinPath(folder, "period/old.dbf"), "old");
    runTool("chown", {"-R", QString("0:%1").arg(staff), folder});
    runTool("chmod", {"-R", "g+w", folder});
    runTool("chmod", {"2775", folder, joinPath(folder, "period")});
    return folder;
}

TEST(FolderLock, EveryMemberOfTheGroupLocksAndChangesWhatAnotherMade) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    const QTemporaryDir dir;
    const QString folder = sharedFolder(dir);
    ASSERT_EQ(changeAsAMember.run({QString::number(firstUser), folder}), 0);
    const QString made = joinPath(folder, QString::number(firstUser));
    EXPECT_EQ(modeOf(joinPath(folder, "korvint.lock")), 0664);
    EXPECT_EQ(modeOf(made), 02775);
    EXPECT_EQ(modeOf(joinPath(made, "new.dbf")), 0664);

    ASSERT_EQ(changeAsAMember.run({QString::number(secondUser), folder}), 0);
    EXPECT_EQ(readFile(joinPath(folder, "period/old.dbf")), QString("old%1%2").arg(firstUser).arg(secondUser));
    EXPECT_EQ(modeOf(joinPath(folder, "period/old.dbf")), 0664);
}

/// USER FOLDER ACCESS: ends with 3 unless the access of `period/old.dbf`, "read" or "change", is refused with a message
/// that names the lock file and its mend.
const ChildTask refusedAsAMember("refused-as-a-member", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    TestFiles files;
    const QString table = joinPath(arguments[1], "period/old.dbf");
    const bool reads = arguments[2] == "read";
    const std::string refusal = failureOf([&] {
        if (reads) {
            Snapshot(arguments[1], files).read(table);
            return;
        }
        Transaction transaction(arguments[1], files);
        transaction.put(table, "new");
        transaction.commit();
    });
    // The other member, whom the system does not know by name.
    const std::string lock = shownPath(joinPath(arguments[1], "korvint.lock")).toStdString() + " (владелец — " +
                             std::to_string(firstUser) + ")";
    const std::string expected =
        reads ? "Нет права чтения файла блокировки " + lock +
                    ". Разрешите чтение и запись в него всем пользователям папки."
              : "Нет права записи в файл блокировки " + lock + ". Разрешите запись в него всем пользователям папки.";
    if (refusal != expected) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        std::_Exit(3);
    }
});

/// A lock file of another member that the second may only read, or not even read, is named, whether the second may
/// write the folder or not, and nothing changes.
TEST(FolderLock, ALockFileThatAMemberMayNotUseIsNamedAndNotTheFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // the lock file's rights, the access, the folder's rights
        {"644", "change", "2775"},
        {"600", "read", "2775"},
        {"600", "read", "2755"},
    };
    for (const auto& [lockRights, access, folderRights] : cases) {
        const QTemporaryDir dir;
        const QString folder = sharedFolder(dir);
        writeFile(joinPath(folder, "korvint.lock"), "");
        runTool("chown", {QString::number(firstUser), joinPath(folder, "korvint.lock")});
        runTool("chmod", {lockRights, joinPath(folder, "korvint.lock")});
        runTool("chmod", {folderRights, folder});
        const auto before = filesUnder(folder);
        EXPECT_EQ(refusedAsAMember.run({QString::number(secondUser), folder, access}), 0)
            << access << ' ' << folderRights;
        EXPECT_EQ(filesUnder(folder), before) << access << ' ' << folderRights;
    }
}

/// A folder `post` for exchanges in the temporary folder, which every user may reach.
QString exchangeFolder(const QTemporaryDir& dir) {
    runTool("chmod", {"a+x", dir.path(), folderOf(dir.path())});
    const QString folder = dir.filePath("post");
    QDir().mkpath(folder);
    return folder;
}

/// USER FOLDER: as this user, reads whole sets of the exchange folder, as `readWholeSets` says.
const ChildTask readSetsAsAnotherUser("read-sets-as-another-user", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    readWholeSets(arguments[1]);
});

TEST(FolderLock, AReaderThatMayNotWriteTheFolderTakesOnlyAWholeSet) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    // Between two exports the folder holds no lock file, and one that may not write it cannot make one.
    const QTemporaryDir dir;
    const QString folder = exchangeFolder(dir);
    for (const char* name : {"x", "y", "z"}) writeFile(joinPath(folder, name), "a");
    const auto writer = exportTwoSetsByTurns.start({folder, "5"});
    EXPECT_EQ(readSetsAsAnotherUser.run({QString::number(firstUser), folder}), 0);
    writeFile(dir.filePath("stop"), "");
    EXPECT_EQ(ChildTask::exitCodeOf(*writer), 0);
}

/// USER FOLDER MILLISECONDS: as this user, reads the exchange folder for so long.
const ChildTask readAsAMember("read-as-a-member", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    const FolderLock lock(arguments[1], Mode::Shared, Folder::OneExchange);
    QThread::msleep(arguments[2].toInt());
});

/// USER FOLDER [REFUSAL]: as this user, exports a table to the folder. Ends with 3, saying why, unless the export is
/// done, or with a REFUSAL, refused with that text once the lock's patience has run out.
const ChildTask exportAsAMember("export-as-a-member", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    TestFiles files;
    QElapsedTimer waited;
    waited.start();
    const std::string refusal = failureOf([&] {
        Transaction transaction(arguments[1], files, Folder::OneExchange);
        transaction.put(joinPath(arguments[1], "f0250101.dbf"), "new");
        transaction.commit();
    });
    const std::string expected = arguments.value(2).toStdString();
    if (refusal != expected || (!expected.empty() && waited.elapsed() < 4'000)) {
        std::fprintf(stderr, "after %lld ms: %s\n", static_cast<long long>(waited.elapsed()), refusal.c_str());
        std::_Exit(3);
    }
});

TEST(FolderLock, AWriterInAFolderWhereNobodyMayChangeAnothersFilesWaitsForAnotherUsersReader) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    // Another's lock file may be neither written nor replaced there, but its holder removes it.
    const QTemporaryDir dir;
    const QString folder = exchangeFolder(dir);
    runTool("chmod", {"1777", folder});
    const QString lock = joinPath(folder, "korvint.lock");
    const auto reader = readAsAMember.start({QString::number(firstUser), folder, "1000"});
    for (const QDeadlineTimer deadline(10'000); !QFile::exists(lock); QThread::msleep(1)) {
        ASSERT_FALSE(deadline.hasExpired()) << "the reader took no lock";
    }
    EXPECT_EQ(exportAsAMember.run({QString::number(secondUser), folder}), 0);
    EXPECT_EQ(ChildTask::exitCodeOf(*reader), 0);
    EXPECT_EQ(listing(folder), QStringList{"f0250101.dbf"});

    // One that nobody removes is named, with its owner.
    writeFile(lock, "");
    runTool("chown", {QString::number(firstUser), lock});
    runTool("chmod", {"644", lock});
    const QString refusal = "Нет права записи в файл блокировки " + shownPath(lock) + " (владелец — " +
                            QString::number(firstUser) + "). Разрешите запись в него всем пользователям папки.";
    EXPECT_EQ(exportAsAMember.run({QString::number(secondUser), folder, refusal}), 0);
    EXPECT_EQ(readFile(joinPath(folder, "f0250101.dbf")), "new");
}

TEST(FolderLock, AWriterRemovesWhatAMakerOfTheLockFileThatIsGoneLeftAndNothingElse) {
    const QString gone = runTool("sh", {"-c", "echo $$"}).trimmed();
    const QString living = QString::number(getpid());
    for (const Folder kind : {Folder::Lasting, Folder::OneExchange}) {
        const QTemporaryDir dir;
        const auto plant = [&](const QString& name) { writeFile(dir.filePath("korvint.lock." + name), ""); };
        plant(gone + "-" + gone);
        plant(gone + "-1");
        plant(living + "-" + gone);  // of a thread of this process
        plant(gone);                 // the name that a Windows holder gives the lock file on its way out
        plant(gone + "-x");
        QFile::link(dir.filePath("korvint.lock." + gone + "-1"), dir.filePath("korvint.lock." + gone + "-2"));
        QDir(dir.path()).mkdir("korvint.lock." + gone + "-3");
        const auto left = [&] {
            QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            names.removeAll("korvint.lock");
            return names;
        };
        QStringList kept = left();
        { const FolderLock reader(dir.path(), Mode::Shared, kind); }
        EXPECT_EQ(left(), kept) << "a reader does not have the folder alone";
        { const FolderLock writer(dir.path(), Mode::Exclusive, kind); }
        kept.removeAll("korvint.lock." + gone + "-" + gone);
        kept.removeAll("korvint.lock." + gone + "-1");
        EXPECT_EQ(left(), kept);
    }
}

/// USER PROGRAM ARGUMENT...: runs the program as this member of the group.
const ChildTask runAsAMember("run-as-a-member", [](const QStringList& arguments) {
    becomeUser(arguments[0].toUInt());
    std::vector<QByteArray> words;
    for (const QString& argument : arguments.mid(1)) words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::_Exit(2);
});

int runSetupAsAMember(uid_t user, const QStringList& arguments, const QByteArray& password) {
    const auto child =
        runAsAMember.start(QStringList{QString::number(user), builtProgram("korvint-setup")} + arguments);
    child->write(password);
    child->closeWriteChannel();
    return ChildTask::exitCodeOf(*child);
}

TEST(FolderLock, ASecondMemberChangesThePasswordOfAnInstallationThatTheFirstMade) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    const QTemporaryDir dir;
    runTool("chmod", {"a+x", dir.path(), folderOf(dir.path())});
    const QString root = dir.filePath("shared");
    QDir().mkpath(root);
    runTool("chown", {QString("0:%1").arg(staff), root});
    runTool("chmod", {"2775", root});
    ASSERT_EQ(runSetupAsAMember(firstUser, {"new", root, "--variant", "0", "--period", "2026-1"}, "first\n"), 0);
    const QString korv = joinPath(root, "korv");
    EXPECT_EQ(modeOf(korv), 02775);
    EXPECT_EQ(modeOf(joinPath(korv, "dbf")), 02775);
    for (const char* file : {"korvint.lock", "korvint.ini", "dbf/korvint.lock", "dbf/f0250100.dbf"}) {
        EXPECT_EQ(modeOf(joinPath(korv, file)), 0664) << file;
    }
    EXPECT_EQ(runSetupAsAMember(secondUser, {"password", root}, "second\n"), 0);
}

TEST(FolderLock, WhatIsMadeTakesTheRightsOfItsFolderWhateverTheUmask) {
    // The folder's mode, and what a new folder and a new file in it get.
    const std::tuple<mode_t, mode_t, mode_t> cases[] = {
        {02775, 02775, 0664},
        {0700, 0700, 0600},
        {0755, 0755, 0644},
        {01777, 0755, 0644},  // nobody may replace another's files, so nobody gets to write them either
    };
    const mode_t umaskBefore = umask(022);
    for (const auto& [folderMode, madeFolder, madeFile] : cases) {
        const QTemporaryDir dir;
        chmod(QFile::encodeName(dir.path()).constData(), folderMode);
        FileSystem files;
        files.makeFolder(withClosingSeparator(dir.filePath("new")));
        files.write(dir.filePath("new.dbf"), "new");
        { const FolderLock lock(dir.path(), Mode::Exclusive); }
        EXPECT_EQ(modeOf(dir.filePath("new")), madeFolder) << std::oct << folderMode;
        EXPECT_EQ(modeOf(dir.filePath("new.dbf")), madeFile) << std::oct << folderMode;
        EXPECT_EQ(modeOf(dir.filePath("korvint.lock")), madeFile) << std::oct << folderMode;
    }
    umask(umaskBefore);
}

TEST(FolderLock, ALockFileThatIsALinkIsRefusedAndWhatItNamesIsLeftAlone) {
    const QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    writeFile(outside, "outside");
    QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner);
    for (const QString& target : {dir.filePath("nowhere"), outside}) {
        for (const Folder kind : {Folder::Lasting, Folder::OneExchange}) {
            for (const Mode mode : {Mode::Shared, Mode::Exclusive}) {
                const QString folder = dir.filePath("folder");
                QDir().mkpath(folder);
                QFile::remove(joinPath(folder, "korvint.lock"));
                QFile::link(target, joinPath(folder, "korvint.lock"));
                EXPECT_THAT(
                    failureOf([&] { FolderLock(folder, mode, kind); }),
                    AllOf(HasSubstr("Файл блокировки " + shownPath(joinPath(folder, "korvint.lock")).toStdString()),
                          HasSubstr("Ничего не изменено")))
                    << target.toStdString();
                EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
                EXPECT_EQ(readFile(outside), "outside");
                EXPECT_EQ(modeOf(outside), 0600);
                EXPECT_TRUE(QFileInfo(joinPath(folder, "korvint.lock")).isSymLink());
            }
        }
    }
}

/// FOLDER: with a kernel that refuses every lock of an open file as out of locks, ends with 3 unless the lock is
/// refused at once with the system's reason.
const ChildTask lockWithoutLocks("lock-without-locks", [](const QStringList& arguments) {
    // fcntl(_, F_OFD_SETLK, _) fails with ENOLCK, as on a network mount without its lock service.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fcntl, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_SETLK, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::_Exit(2);
    }
    QElapsedTimer waited;
    waited.start();
    const std::string failure = failureOf([&] { FolderLock(arguments[0], Mode::Exclusive); });
    const std::string expected = "Система не дает заблокировать файл " +
                                 shownPath(joinPath(arguments[0], "korvint.lock")).toStdString() + " (" +
                                 std::strerror(ENOLCK) + ")";
    if (failure.find(expected) != 0 || failure.find("заняты") != std::string::npos || waited.elapsed() > 1'000) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::_Exit(3);
    }
});

TEST(FolderLock, ALockThatTheSystemRefusesIsNamedAtOnce) {
    const QTemporaryDir dir;
    EXPECT_EQ(lockWithoutLocks.run({dir.path()}), 0);
}

#endif

}  // namespace
}  // namespace korvint
