#include "platform/files/transaction.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/base/failure.h"
#include "platform/files/lock_file.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"
#include "support/child.h"
#include "support/full_disk.h"
#include "support/test_files.h"
#include "support/testing.h"

namespace korvint {
namespace {

/// The commit of a scene: it replaces, removes and adds files, one of them in a new folder.
void commitScene(const QString& folder, FileSystem& disk) {
    Transaction transaction(folder, disk);
    for (const char* name : {"b1/one.dbf", "B1/two.dbf", "B2/ivs/new.dbf"}) {
        transaction.put(joinPath(folder, name), "the new contents");
    }
    transaction.remove(joinPath(folder, "gone.dbf"));
    transaction.commit();
}

/// A folder before its commit.
struct Scene {
    Scene() {
        for (const char* name : {"B1/ONE.DBF", "B1/two.dbf", "gone.dbf"}) writeFile(dir.filePath(name), "old contents");
    }

    void commit() { commit(files); }
    void commit(FileSystem& disk) const { commitScene(dir.path(), disk); }

    /// What the next access leaves on the disk.
    auto settled() {
        files.failAt(0);
        const Snapshot access(dir.path(), files);
        return filesUnder(dir.path());
    }

    QTemporaryDir dir;
    TestFiles files;
};

auto committedFiles() {
    Scene scene;
    scene.commit();
    return filesUnder(scene.dir.path());
}

/// FOLDER N: the scene's commit, during which the power is cut at the Nth file operation.
const ChildTask commitWithPowerCut("commit-with-power-cut", [](const QStringList& arguments) {
    TestFiles files;
    files.cutPowerAt(arguments[1].toInt());
    commitScene(arguments[0], files);
});

/// MARK FILE...: 40 commits, each of which adds the mark to every file.
const ChildTask addMarks("add-marks", [](const QStringList& arguments) {
    TestFiles files;
    const QStringList paths = arguments.mid(1);
    for (int i = 0; i < 40; ++i) {
        Transaction transaction(folderOf(paths[0]), files);
        for (const QString& path : paths) transaction.put(path, transaction.read(path) + arguments[0].toUtf8());
        transaction.commit();
    }
});

/// SIZE FILE...: reads the files while others commit, until the first is SIZE bytes long; ends with 3 when they differ.
const ChildTask readPairs("read-pairs", [](const QStringList& arguments) {
    TestFiles files;
    const QStringList paths = arguments.mid(1);
    for (const QDeadlineTimer deadline(120'000); !deadline.hasExpired();) {
        const Snapshot reader(folderOf(paths[0]), files);
        const QByteArray first = reader.read(paths[0]);
        for (const QString& path : paths) {
            if (reader.read(path) != first) std::_Exit(3);
        }
        if (first.size() >= arguments[0].toInt()) return;
    }
    std::_Exit(4);
});

/// FILE OUT: reads the file as a reader of its folder does, and writes what that fails with to OUT.
const ChildTask readAFile("read-a-file", [](const QStringList& arguments) {
    TestFiles files;
    const std::string failure = failureOf([&] { Snapshot(folderOf(arguments[0]), files).read(arguments[0]); });
    writeFile(arguments[1], QByteArray::fromStdString(failure));
});

#ifndef _WIN32
/// In a child that runs as root, as CI does: gives up its rights for those of a user who owns nothing.
bool becomeNobody() {
    constexpr uid_t nobody = 65534;
    return geteuid() != 0 || setuid(nobody) == 0;
}

/// FOLDER [held]: as a user who may not write there, reads the scene and is refused its commit, or, while a writer
/// holds the folder, is refused the read.
const ChildTask guestOfAReadOnlyFolder("guest-of-a-read-only-folder", [](const QStringList& arguments) {
    if (!becomeNobody()) std::_Exit(2);
    TestFiles files;
    const auto read = [&] { Snapshot(arguments[0], files).read(joinPath(arguments[0], "b1/one.dbf")); };
    if (arguments.size() > 1) {
        if (failureOf(read).find("заняты другим рабочим местом") == std::string::npos) std::_Exit(4);
        return;
    }
    read();
    if (failureOf([&] { commitScene(arguments[0], files); }).find("недоступна для записи") == std::string::npos) {
        std::_Exit(3);
    }
});

/// FOLDER: as a user who may not write there, reads the scene beside another reader; ends with 3 when it sees half a
/// commit.
const ChildTask guestReadsWholeCommits("guest-reads-whole-commits", [](const QStringList& arguments) {
    if (!becomeNobody()) std::_Exit(2);
    TestFiles files;
    const Snapshot reader(arguments[0], files);
    const FolderLock another(arguments[0], FolderLock::Mode::Shared);
    const bool isNew = !reader.exists(joinPath(arguments[0], "gone.dbf"));
    for (const char* name : {"B1/one.dbf", "B1/two.dbf"}) {
        if (reader.read(joinPath(arguments[0], name)) != (isNew ? "the new contents" : "old contents")) std::_Exit(3);
    }
});

/// FOLDER TABLE OUT: as a user who may not write the folder, reads the table as one set, and writes what that fails
/// with to OUT.
const ChildTask guestReadsATableAsOne("guest-reads-a-table-as-one", [](const QStringList& arguments) {
    if (!becomeNobody()) std::_Exit(2);
    TestFiles files;
    const std::string failure = failureOf([&] {
        readAsOne(arguments[0], files, FolderLock::Folder::Lasting,
                  [&](const Snapshot& snapshot) { snapshot.read(arguments[1]); });
    });
    writeFile(arguments[2], QByteArray::fromStdString(failure));
});

/// FOLDER OUT: as a user who may not write everywhere in it, reads the folder, and writes what that fails with to OUT.
const ChildTask guestReadsAFolder("guest-reads-a-folder", [](const QStringList& arguments) {
    if (!becomeNobody()) std::_Exit(2);
    TestFiles files;
    writeFile(arguments[1], QByteArray::fromStdString(failureOf([&] { Snapshot(arguments[0], files); })));
});
#endif

constexpr auto wineLetsWrite = "Wine does not keep a Windows program from writing where its Unix user may";

TEST(Transaction, KeepsTheCaseOfNamesAndLeavesNothingElse) {
    QStringList names;
    for (const auto& [name, digest] : committedFiles()) names << name;
    EXPECT_THAT(names, ElementsAre("B1", "B1/ONE.DBF", "B1/two.dbf", "B2", "B2/ivs", "B2/ivs/new.dbf"));
}

TEST(Transaction, AFailureAtAnyOperationLeavesAllOrNothingAndSaysWhich) {
    for (const auto fault : {&TestFiles::failAt, &TestFiles::failFrom}) {
        for (int n = 1;; ++n) {
            Scene scene;
            const auto before = filesUnder(scene.dir.path());
            (scene.files.*fault)(n);
            const std::string failure = failureOf([&] { scene.commit(); });
            if (!scene.files.hasFailed()) {
                EXPECT_GT(n, 15);
                break;
            }
            const bool accepted = failure.empty() || failure.find("Изменения приняты") != std::string::npos;
            EXPECT_EQ(scene.settled(), accepted ? committedFiles() : before) << "operation " << n;
        }
    }
}

TEST(Transaction, ASwitchThatIsMadeButReportedAsFailedIsCarriedOut) {
    struct LostReply : FileSystem {
        void replace(const QString& from, const QString& to) override {
            FileSystem::replace(from, to);
            if (to.endsWith("korvint.commit")) throw Failure("Сеть недоступна");
        }
    } files;
    Scene scene;
    scene.commit(files);
    EXPECT_EQ(scene.settled(), committedFiles());
}

TEST(Transaction, APowerCutAtAnyOperationLeavesAllOrNothing) {
    std::set<bool> outcomes;
    for (int n = 1;; ++n) {
        Scene scene;
        const auto before = filesUnder(scene.dir.path());
        scene.files.cutPowerAt(n);
        const int exitCode = commitWithPowerCut.run({scene.dir.path(), QString::number(n)});
        if (exitCode != TestFiles::exitCodeOfPowerCut) {
            EXPECT_EQ(exitCode, 0);
            break;
        }
        const auto after = scene.settled();
        EXPECT_TRUE(after == before || after == committedFiles()) << "operation " << n;
        outcomes.insert(after == before);
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST(Transaction, AReaderThatCannotWriteNeverSeesHalfACommit) {
#ifdef _WIN32
    GTEST_SKIP() << wineLetsWrite;
#else
    for (int n = 1;; ++n) {
        Scene scene;
        scene.files.failFrom(n);
        failureOf([&] { scene.commit(); });
        if (!scene.files.hasFailed()) break;
        runTool("chmod", {"-R", "a=rX", scene.dir.path()});
        runTool("chmod", {"a+x", folderOf(scene.dir.path())});
        EXPECT_EQ(guestReadsWholeCommits.run({scene.dir.path()}), 0) << "operation " << n;
        runTool("chmod", {"-R", "u+w", scene.dir.path()});
    }
#endif
}

TEST(Transaction, TwoProcessesLoseNothingAndAReaderSeesWholeCommits) {
    const QTemporaryDir dir;
    TestFiles files;
    const QStringList paths = {dir.filePath("a"), dir.filePath("b")};
    for (const QString& path : paths) writeFile(path, "");
    const std::array writers = {addMarks.start(QStringList{"x"} + paths), addMarks.start(QStringList{"y"} + paths)};
    for (int i = 0; i < 200; ++i) {
        const Snapshot reader(dir.path(), files);
        ASSERT_EQ(reader.read(paths[0]), reader.read(paths[1]));
    }
    for (const auto& child : writers) EXPECT_EQ(ChildTask::exitCodeOf(*child), 0);
    EXPECT_EQ(readFile(paths[0]).count('x'), 40);
    EXPECT_EQ(readFile(paths[1]).count('y'), 40);
}

TEST(Transaction, AReadOnlyFolderIsReadAndRefusesChanges) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine does not keep a Windows program from writing where its Unix user may";
#else
    // Without a lock file, which nobody may make there, or with one that the guest may only read.
    for (const bool locked : {false, true}) {
        Scene scene;
        const auto before = filesUnder(scene.dir.path());
        if (locked) FolderLock(scene.dir.path(), FolderLock::Mode::Shared);
        runTool("chmod", {"-R", "a=rX", scene.dir.path()});
        runTool("chmod", {"a+x", folderOf(scene.dir.path())});
        EXPECT_EQ(guestOfAReadOnlyFolder.run({scene.dir.path()}), 0) << locked;
        if (locked) {
            const FolderLock writer(scene.dir.path(), FolderLock::Mode::Exclusive);
            EXPECT_EQ(guestOfAReadOnlyFolder.run({scene.dir.path(), "held"}), 0);
        }
        runTool("chmod", {"-R", "u+w", scene.dir.path()});
        EXPECT_EQ(filesUnder(scene.dir.path()), before);
    }
#endif
}

TEST(Transaction, AHeldLockEndsInAMessage) {
    Scene scene;
    const Transaction holder(scene.dir.path(), scene.files);
    EXPECT_THAT(failureOf([&] { scene.commit(); }), HasSubstr("заняты другим рабочим местом"));
}

TEST(Transaction, AByteRangeLockOfAnotherProgramKeepsASaveWaitingUntilItIsLetGo) {
#ifdef _WIN32
    GTEST_SKIP() << "a Linux program's lock; the Windows one meets a Linux writer below";
#else
    // A classic POSIX lock on the first byte of the lock file, held until its input ends.
    const char* holder = R"(import fcntl, os, sys
lock = open(os.path.join(sys.argv[1], "korvint.lock"), "a+")
fcntl.lockf(lock, getattr(fcntl, sys.argv[2]), 1, 0, os.SEEK_SET)
print("held", flush=True)
sys.stdin.read())";
    for (const char* kind : {"LOCK_EX", "LOCK_SH"}) {
        Scene scene;
        const auto before = filesUnder(scene.dir.path());
        QProcess other;
        other.start("/usr/bin/python3", {"-c", holder, scene.dir.path(), kind});
        while (!other.canReadLine()) ASSERT_TRUE(other.waitForReadyRead(30'000)) << kind;
        ASSERT_EQ(other.readLine(), "held\n");

        const QString reading = failureOf([&] { Snapshot(scene.dir.path(), scene.files); }).c_str();
        EXPECT_EQ(reading.isEmpty(), kind == std::string("LOCK_SH")) << kind << " " << reading.toStdString();
        QElapsedTimer waited;
        waited.start();
        EXPECT_THAT(
            failureOf([&] { scene.commit(); }),
            HasSubstr("Данные в папке " + shownPath(scene.dir.path()).toStdString() + " заняты другим рабочим местом"))
            << kind;
        EXPECT_GE(waited.elapsed(), 4'500) << kind;
        EXPECT_EQ(filesUnder(scene.dir.path()), before) << kind;

        other.closeWriteChannel();
        ASSERT_TRUE(other.waitForFinished(30'000));
        scene.commit();
        EXPECT_EQ(filesUnder(scene.dir.path()), committedFiles()) << kind;
    }
#endif
}

TEST(Transaction, AnotherProgramMeetsTheLockOnTheFirstByteOfTheLockFile) {
    // What a Linux program that tries a classic POSIX lock of either kind finds while a reader or a writer holds the
    // folder; under Wine the holder is a Windows program.
    const char* probe = R"(import fcntl, os, sys
lock = open(os.path.join(sys.argv[1], "korvint.lock"), "a+")
for kind in (fcntl.LOCK_SH, fcntl.LOCK_EX):
    try:
        fcntl.lockf(lock, kind | fcntl.LOCK_NB, 1, 0, os.SEEK_SET)
        fcntl.lockf(lock, fcntl.LOCK_UN, 1, 0, os.SEEK_SET)
        print("free", end=" ")
    except OSError:
        print("busy", end=" "))";
    const QTemporaryDir dir;
    const std::pair<FolderLock::Mode, QString> cases[] = {
        {FolderLock::Mode::Shared, "free busy "},
        {FolderLock::Mode::Exclusive, "busy busy "},
    };
    for (const auto& [mode, found] : cases) {
        const FolderLock held(dir.path(), mode);
        EXPECT_EQ(runPython(probe, {dir.path()}), found);
    }
    EXPECT_EQ(runPython(probe, {dir.path()}), "free free ");
}

TEST(Transaction, ALinuxAndAWindowsWriterLoseNothing) {
#ifndef _WIN32
    GTEST_SKIP() << "a test of the Windows program beside the Linux one";
#else
    // The Linux test program of this file, whose own writer meets this one's on a folder of the Z: drive.
    const QTemporaryDir dir;
    ChildTask::expectWindowsAndLinuxLoseNothing(addMarks, readPairs, {dir.filePath("a"), dir.filePath("b")});
#endif
}

/// Each of these steps, in a record of either kind left in the scene's folder B1, has the record refused untouched.
void expectRefused(Scene& scene, const QByteArrayList& steps) {
    const QString folder = scene.dir.filePath("B1");
    writeFile(scene.dir.filePath("gone.dbf.korvint-new"), "staged outside");
    for (const char* record : {"korvint.commit", "korvint.plan"}) {
        for (const QByteArray& step : steps) {
            writeFile(joinPath(folder, record), "+two.dbf\n" + step + "\n");
            writeFile(joinPath(folder, "two.dbf.korvint-new"), "staged inside");
            const auto before = filesUnder(scene.dir.path());
            EXPECT_THAT(failureOf([&] { const Transaction access(folder, scene.files); }),
                        AllOf(HasSubstr(record), HasSubstr("вне папки"), HasSubstr("Ничего не изменено")))
                << step.toStdString();
            EXPECT_EQ(filesUnder(scene.dir.path()), before) << step.toStdString();
        }
        QFile::remove(joinPath(folder, record));
    }
}

/// Wine makes no symbolic links or junctions of Windows, and there `QFile::link` makes a shortcut, which no file
/// operation follows.
constexpr auto noLinksOnWindows = "Wine makes no Windows symbolic links or junctions";

TEST(Transaction, AForeignRecordCannotReachOutsideItsFolder) {
    Scene scene;
    expectRefused(scene, {"-../gone.dbf", "-" + scene.dir.filePath("gone.dbf").toUtf8()});
}

TEST(Transaction, AForeignRecordCannotReachOutsideThroughALink) {
#ifdef _WIN32
    GTEST_SKIP() << noLinksOnWindows;
#endif
    Scene scene;
    const QString folder = scene.dir.filePath("B1");
    QFile::link(scene.dir.path(), joinPath(folder, "up"));
    QFile::link(scene.dir.filePath("nowhere"), joinPath(folder, "dangling"));
    // A link to its own folder, followed more often than the system follows links in one path.
    QFile::link(folder, joinPath(folder, "self"));
    const QByteArray tooDeep = QByteArray("self/").repeated(50) + "x";
    expectRefused(scene, {"-up/gone.dbf", "+up/gone.dbf", "+gone.dbf\n-up", "dup/new", "ddangling", "-dangling/x",
                          "-" + tooDeep, "+" + tooDeep});
}

TEST(Transaction, AForeignRecordWhoseStagedFileIsAHardLinkIsRefused) {
    Scene scene;
    const QString folder = scene.dir.filePath("B1");
    const QString outside = scene.dir.filePath("gone.dbf");
    QFile::setPermissions(joinPath(folder, "two.dbf"), QFile::ReadOwner | QFile::WriteOwner);
    const auto permissions = QFile::permissions(outside);
    for (const char* record : {"korvint.commit", "korvint.plan"}) {
        runTool("ln", {"-f", outside, joinPath(folder, "two.dbf.korvint-new")});
        writeFile(joinPath(folder, record), "+two.dbf\n");
        const auto before = filesUnder(scene.dir.path());
        EXPECT_THAT(failureOf([&] { const Transaction access(folder, scene.files); }),
                    AllOf(HasSubstr(record), HasSubstr("two.dbf"), HasSubstr("Ничего не изменено")));
        EXPECT_EQ(filesUnder(scene.dir.path()), before) << record;
        EXPECT_EQ(QFile::permissions(outside), permissions) << record;
        QFile::remove(joinPath(folder, record));
    }
}

using Tree = std::map<QString, QString>;

/// Whether a file can be made immutable here, which needs root and a file system that has it.
bool canMakeImmutableFiles() {
    const QTemporaryDir dir;
    writeFile(dir.filePath("probe"), "");
    const char* probe = R"(import subprocess, sys
made = subprocess.run(["chattr", "+i", sys.argv[1]], capture_output=True).returncode == 0
subprocess.run(["chattr", "-i", sys.argv[1]], capture_output=True)
print(made, end=""))";
    return runPython(probe, {dir.filePath("probe")}) == "True";
}

/// Who meets a planted case first: a reader, as every operation is first, a writer, or a reader that runs as a user who
/// owns nothing (on Linux only, where the test runs as root).
enum class Meets { Reader, Writer, Guest };

/// A case planted in the scene's folder B1: the lines of a record beside a staged copy of two.dbf (neither when there
/// are no lines), and what else stands there.
struct PlantedRecord {
    std::string_view lines;
    std::function<void(const QString& folder)> setUp = {};
    const char* record = nullptr;  // either kind when none
    /// How the tree changes; unchanged when none.
    std::function<void(Tree& tree)> outcome = {};
    /// What the failure of the first access, and of every later one, holds. When none: a refusal of a record without
    /// an outcome, and no failure with an outcome or without a record.
    std::vector<std::string> says = {};
    Meets meets = Meets::Writer;
    FolderLock::Folder kind = FolderLock::Folder::Lasting;
    /// Once the accesses are over, whatever they did: a check of what the tree does not show, or the undoing of what
    /// the scene's folder could not otherwise be removed with.
    std::function<void(const QString& folder)> after = {};
    /// What the row plants, where it plants no record.
    std::string what = {};
};

auto makeFolderWithAFile(const char* name) {
    return [name](const QString& folder) { writeFile(joinPath(folder, QString(name) + "/a.dbf"), "a table"); };
}

/// The staged copy of two.dbf, replaced by what `make` makes under its name.
auto stageInstead(const std::function<void(const QString& path)>& make) {
    return [make](const QString& folder) {
        QFile::remove(joinPath(folder, "two.dbf.korvint-new"));
        make(joinPath(folder, "two.dbf.korvint-new"));
    };
}

/// Whether another writer could take the folder's lock now.
bool aSecondWriterGetsIn(const QString& folder) {
    const system_calls::LockOpening opening =
        system_calls::openLock(QFileInfo(folder).filesystemFilePath(), true, false);
    if (opening.handle == system_calls::noHandle) return false;
    std::error_code error;
    const bool locked = system_calls::tryLock(opening.handle, true, error) == system_calls::LockTaking::Taken;
    system_calls::closeLock(opening.handle);
    return locked;
}

/// The failure of an access of the folder as the plant says; a writer's commits nothing of its own.
std::string failureOfAccess(const PlantedRecord& plant, Meets meets, const QString& folder, FileSystem& files) {
#ifndef _WIN32
    if (meets == Meets::Guest) {
        const QTemporaryDir outside;
        runTool("chmod", {"a+rwx", outside.path()});
        const QString out = joinPath(outside.path(), "failure");
        EXPECT_EQ(guestReadsAFolder.run({folder, out}), 0);
        return readFile(out).toStdString();
    }
#endif
    return failureOf([&] {
        if (meets == Meets::Reader) {
            const Snapshot reader(folder, files, plant.kind);
        } else {
            Transaction(folder, files, plant.kind).commit();
        }
    });
}

/// One planted case with a record of this kind, or without any.
void expectPlanted(const PlantedRecord& plant, const char* record) {
    std::string row = plant.lines.empty() ? plant.what : record + std::string(": ") + std::string(plant.lines);
    row += plant.meets == Meets::Writer ? ", met by a writer" : ", met by a reader";
    if (plant.kind == FolderLock::Folder::OneExchange) row += " of an exchange folder";
    std::replace_if(
        row.begin(), row.end(), [](char c) { return c >= 0 && c < ' '; }, '|');
    Scene scene;
    const QString folder = scene.dir.filePath("B1");
    if (!plant.lines.empty()) {
        writeFile(joinPath(folder, record), QByteArray(plant.lines.data(), qsizetype(plant.lines.size())));
        writeFile(joinPath(folder, "two.dbf.korvint-new"), "staged inside");
    }
    if (plant.setUp) plant.setUp(folder);
    // The scene holds B1 and what stands beside it, so the tree shows what changed outside the folder too.
    Tree expected = filesUnder(scene.dir.path());
    if (plant.outcome) plant.outcome(expected);
    std::vector<std::string> says = plant.says;
    if (says.empty() && !plant.outcome && !plant.lines.empty()) says = {record, "Ничего не изменено"};

    QElapsedTimer waited;
    waited.start();
    const std::string failure = failureOfAccess(plant, plant.meets, folder, scene.files);
    EXPECT_LT(waited.elapsed(), 2'000) << row;  // never after the lock's patience
    const auto expectSaid = [&](const std::string& failure, const char* access) {
        if (says.empty()) {
            EXPECT_EQ(failure, "") << access << " of " << row;
        } else {
            for (const std::string& part : says) EXPECT_THAT(failure, HasSubstr(part)) << access << " of " << row;
        }
    };
    expectSaid(failure, "the first access");
    EXPECT_EQ(filesUnder(scene.dir.path()), expected) << row;
    const Meets later = plant.meets == Meets::Guest ? Meets::Guest : Meets::Reader;
    if (!failure.empty()) expectSaid(failureOfAccess(plant, later, folder, scene.files), "a later reader");
    EXPECT_EQ(filesUnder(scene.dir.path()), expected) << row;
    if (!plant.lines.empty()) {
        const FolderLock holder(folder, FolderLock::Mode::Exclusive, plant.kind);
        EXPECT_FALSE(aSecondWriterGetsIn(folder)) << row;
    }
    if (plant.after) plant.after(folder);
}

/// Each plant is refused with nothing of it done, carried out whole, or stopped where the system refuses a step, and
/// says so to every access while its record stands. Either way no table is lost, nothing outside the folder changes,
/// and whoever holds the folder keeps every other writer out.
void expectWholeOrRefused(const std::vector<PlantedRecord>& plants) {
    for (const PlantedRecord& plant : plants) {
        for (const char* record : {"korvint.commit", "korvint.plan"}) {
            if (plant.record && plant.record != std::string_view(record)) continue;
            expectPlanted(plant, record);
            if (plant.lines.empty()) break;
        }
    }
}

/// Records of which a step is refused by the system once the record is under way, met first by a reader. Each names
/// the record, the step and what to do, and so does every later access while the record stands. What cannot be made
/// here goes to `unmade`, with its reason.
void addStepsThatTheSystemRefuses([[maybe_unused]] std::vector<PlantedRecord>& plants,
                                  std::vector<std::string>& unmade) {
#ifdef _WIN32
    unmade.push_back("an immutable table: Wine reports its removal as done and leaves it in place");
#else
    const auto firstStepDone = [](Tree& tree) { tree.erase("B1/ONE.DBF"); };
    const auto stopsAt = [](const char* step) {
        return std::vector<std::string>{"korvint.commit", "внесены не полностью", step, "Устраните причину"};
    };
    const auto immutable = [](const char* flag) {
        return [flag](const QString& b1) { runTool("chattr", {flag, joinPath(b1, "two.dbf")}); };
    };
    if (canMakeImmutableFiles()) {
        plants.push_back({"-ONE.DBF\n-two.dbf\n", immutable("+i"), "korvint.commit", firstStepDone,
                          stopsAt("«-two.dbf»"), Meets::Reader, FolderLock::Folder::Lasting, immutable("-i")});
    } else {
        unmade.push_back("an immutable table: chattr +i needs root and a file system that has it");
    }
#endif
}

/// Records met by a guest that holds the lock but may not write where they change names. It reads the staged files,
/// as a reader without the lock does, and changes nothing; only a staged file that it cannot read stops it, named
/// with the record and the step. What cannot be made here goes to `unmade`, with its reason.
void addRecordsThatAGuestMayNotCarryOut([[maybe_unused]] std::vector<PlantedRecord>& plants,
                                        std::vector<std::string>& unmade) {
#ifdef _WIN32
    unmade.push_back("a folder that only another user may write: " + std::string(wineLetsWrite));
#else
    if (geteuid() != 0) {
        unmade.push_back("a folder that only another user may write: the test runs as root to make one");
        return;
    }
    const auto unchanged = [](Tree&) {};
    const auto guestMaySee = [](const QString& b1) {
        runTool("chmod", {"a+x", folderOf(folderOf(b1))});
        runTool("chmod", {"a+rx", folderOf(b1)});
    };
    // The folder is the guest's to change, its subfolder root's alone.
    const auto guestMayWriteAllButSub = [guestMaySee](const QString& b1) {
        makeFolderWithAFile("sub")(b1);
        guestMaySee(b1);
        runTool("chmod", {"a+rwx", b1});
    };
    // The folder is root's alone, its lock file everybody's, as the refusal of one that a user may not write asks.
    const auto guestMayWriteTheLockFileAlone = [guestMaySee](const QString& b1) {
        guestMaySee(b1);
        runTool("chmod", {"755", b1});
        writeFile(joinPath(b1, "korvint.lock"), "");
        runTool("chmod", {"666", joinPath(b1, "korvint.lock")});
    };
    // Everybody may add names to the folder, and nobody change another's, as in a shared folder for exchanges.
    const auto guestMayChangeNoNameOfRoots = [guestMaySee](const QString& b1) {
        guestMaySee(b1);
        runTool("chmod", {"1777", b1});
        writeFile(joinPath(b1, "korvint.lock"), "");
        runTool("chmod", {"666", joinPath(b1, "korvint.lock")});
    };
    const auto withAStagedFileThatItMayNotRead = [guestMayWriteTheLockFileAlone](const QString& b1) {
        guestMayWriteTheLockFileAlone(b1);
        runTool("chmod", {"600", joinPath(b1, "two.dbf.korvint-new")});
    };
    plants.push_back({"-ONE.DBF\n-sub/a.dbf\n", guestMayWriteAllButSub, "korvint.commit", unchanged, {}, Meets::Guest});
    plants.push_back({"+two.dbf\n-ONE.DBF\n", guestMayWriteTheLockFileAlone, nullptr, unchanged, {}, Meets::Guest});
    plants.push_back({"+two.dbf\n-ONE.DBF\n", guestMayChangeNoNameOfRoots, nullptr, unchanged, {}, Meets::Guest});
    plants.push_back({"+two.dbf\n-ONE.DBF\n",
                      withAStagedFileThatItMayNotRead,
                      "korvint.commit",
                      {},
                      {"two.dbf.korvint-new", "korvint.commit", "внесены не полностью", "«+two.dbf»"},
                      Meets::Guest});
#endif
}

/// What stands as the lock file of B1 instead of a plain file, made by a Linux program also under Wine: it is named by
/// its kind at once, to a reader and a writer of either kind of folder, and nothing is made, changed or removed through
/// it, in the folder or beside it.
void addLockFilesOfEveryKind(std::vector<PlantedRecord>& plants) {
    using Make = std::function<void(const QString& lock)>;
    // A link to what the path names beside B1, or to itself.
    const auto link = [](const char* target) -> Make {
        return [target](const QString& lock) {
            const QString scene = folderOf(folderOf(lock));
            runTool("ln", {"-s", target ? joinPath(scene, target) : "korvint.lock", lock});
        };
    };
    const std::tuple<const char*, Make, const char*> lockFiles[] = {
        {"a socket",
         [](const QString& lock) {
             runPython("import socket, sys\nsocket.socket(socket.AF_UNIX).bind(sys.argv[1])", {lock});
         },
         "это канал или сокет"},
        {"a folder", [](const QString& lock) { QDir().mkdir(lock); }, "это папка"},
        {"a FIFO", [](const QString& lock) { runTool("mkfifo", {lock}); }, "это канал или сокет"},
        {"a link to a file outside", link("gone.dbf"), "это ссылка"},
        {"a link to a table of the folder", link("B1/two.dbf"), "это ссылка"},
        {"a link to the folder itself", link("B1"), "это ссылка"},
        {"a link to nothing, which would be made outside", link("nowhere.dbf"), "это ссылка"},
        {"a link to itself", link(nullptr), "это ссылка"},
    };
    for (const auto& [what, make, kind] : lockFiles) {
        for (const Meets meets : {Meets::Reader, Meets::Writer}) {
            for (const FolderLock::Folder folder : {FolderLock::Folder::Lasting, FolderLock::Folder::OneExchange}) {
                plants.push_back(
                    {{},
                     [make](const QString& b1) { make(joinPath(b1, "korvint.lock")); },
                     nullptr,
                     {},
                     {"Файл блокировки", std::string("не является обычным файлом: ") + kind, "Ничего не изменено"},
                     meets,
                     folder,
                     {},
                     std::string("a lock file that is ") + what});
            }
        }
    }
}

TEST(Transaction, APlantedRecordIsCarriedOutWholeOrRefusedWhole) {
    using namespace std::string_view_literals;
    const auto fifo = [](const QString& path) { runTool("mkfifo", {path}); };
    const auto folder = [](const QString& path) { QDir().mkdir(path); };
    const auto discarded = [](Tree& tree) {
        tree.erase("B1/korvint.plan");
        tree.erase("B1/two.dbf.korvint-new");
    };
    const auto hidden = [](const QString& path) { writeFile(path, "a hidden file"); };
    const auto dangling = [](const QString& path) { runTool("ln", {"-s", "nowhere", path}); };
    const auto socket = [](const QString& path) {
        runPython("import socket, sys\nsocket.socket(socket.AF_UNIX).bind(sys.argv[1])", {path});
    };
    const auto holdingOnly = [](const char* path, const std::function<void(const QString& path)>& make) {
        return [path, make](const QString& b1) {
            QDir(b1).mkpath(folderOf(joinPath(b1, path)));
            make(joinPath(b1, path));
        };
    };
    // A link in the folder to what NAME names there, beside an empty folder `empty`.
    const auto linkInside = [](const char* target, const char* name) {
        return [target, name](const QString& b1) {
            QDir(b1).mkdir("empty");
            runTool("ln", {"-s", target, joinPath(b1, name)});
        };
    };
    // The record `+two.dbf` and a removal of what the path names, carried out.
    const auto carriedOut = [](const char* removed) {
        return [removed](Tree& tree) {
            tree["B1/two.dbf"] = tree["B1/two.dbf.korvint-new"];
            for (const char* gone : {"B1/two.dbf.korvint-new", removed, "B1/korvint.commit"}) tree.erase(gone);
        };
    };
#ifdef _WIN32
    // Wine lets a Windows program remove a link to a folder only with what it leads to: the record is refused whole.
    const std::pair<std::function<void(Tree&)>, std::vector<std::string>> linkToAFolderRemoved = {
        {}, {"korvint.commit", "требует удалить ссылку ld на папку", "Ничего не изменено"}};
#else
    const std::pair<std::function<void(Tree&)>, std::vector<std::string>> linkToAFolderRemoved = {carriedOut("B1/ld"),
                                                                                                  {}};
#endif
    std::vector<PlantedRecord> plants = {
        // A folder to make where a table stands, which the undo of a plan would take for an empty folder.
        {"dtwo.dbf\n"},
        {"+two.dbf\ndONE.DBF\n"},
        // The files of the lock and of the journal, and staged ones, in any letter case.
        {"-korvint.lock\n"},
        {"+korvint.lock\n", [](const QString& b1) { writeFile(joinPath(b1, "korvint.lock.korvint-new"), ""); }},
        {"dkorvint.lock\n"},
        {"-KORVINT.PLAN\n"},
        {"+two.dbf\n-Korvint.Commit\n"},
        {"-korvint.lock.\n"},
        {"-two.dbf.korvint-new\n"},
        {"+ONE.DBF.Korvint-New\n",
         [](const QString& b1) { writeFile(joinPath(b1, "ONE.DBF.Korvint-New.korvint-new"), ""); }},
        // The system would see these names cut at the NUL, and would put or remove two.dbf itself.
        {"+two.dbf\0x\n"sv},
        {"-two.dbf\0x\n"sv},
        {"-ONE\1.DBF\n"},
        // Steps that would fail once the first one is done.
        {"+two.dbf\n-sub\n", makeFolderWithAFile("sub")},
        {"+two.dbf\n+sub\n",
         [](const QString& b1) {
             makeFolderWithAFile("sub")(b1);
             writeFile(joinPath(b1, "sub.korvint-new"), "staged inside");
         }},
        // A folder to remove, or one that a plan made, which holds only what a plain listing passes over.
        {"-ONE.DBF\n-hidden\n", holdingOnly("hidden/.x", hidden)},
        {"-ONE.DBF\n-fifo\n", holdingOnly("fifo/x", fifo)},
        {"-ONE.DBF\n-dangling\n", holdingOnly("dangling/x", dangling)},
        {"-ONE.DBF\n-socket\n", holdingOnly("socket/x", socket)},
        {"dhidden\n+two.dbf\n", holdingOnly("hidden/.x", hidden), "korvint.plan", discarded},
        {"ddangling\n+two.dbf\n", holdingOnly("dangling/x", dangling), "korvint.plan", discarded},
        // A link inside to a table or to a folder: a removal takes the link alone, and a plan makes no folder there.
        {"-lf\n+two.dbf\n", linkInside("ONE.DBF", "lf"), "korvint.commit", carriedOut("B1/lf")},
        {"+two.dbf\n-ld\n", linkInside("empty", "ld"), "korvint.commit", linkToAFolderRemoved.first,
         linkToAFolderRemoved.second},
        {"dld\n+two.dbf\n", linkInside("empty", "ld"), "korvint.plan"},
        // A step of no known kind.
        {"+two.dbf\n*ONE.DBF\n"},
        // A staged file that is no plain file.
        {"+two.dbf\n", stageInstead(fifo)},
        {"+two.dbf\n", stageInstead(folder)},
        // A last line cut short, which a power cut leaves only in a plan, before anything is staged.
        {"+two.dbf\n-ONE.DBF", {}, "korvint.commit"},
        {"+two.dbf\n-ONE.DBF", {}, "korvint.plan", discarded},
        // What is carried out.
        {"+two.dbf\n-ONE.DBF\n",
         {},
         "korvint.commit",
         [](Tree& tree) {
             tree["B1/two.dbf"] = tree["B1/two.dbf.korvint-new"];
             for (const char* gone : {"B1/two.dbf.korvint-new", "B1/ONE.DBF", "B1/korvint.commit"}) tree.erase(gone);
         }},
        // Steps in a folder that does not exist, which find no file there.
        {"-ONE.DBF\n-nosuch/x\n+nosuch/y.dbf\n",
         {},
         "korvint.commit",
         [](Tree& tree) {
             for (const char* gone : {"B1/ONE.DBF", "B1/korvint.commit"}) tree.erase(gone);
         }},
        {"dnew\n+new/a.dbf\ndsub\n+sub/b.dbf\n+two.dbf\n",
         [](const QString& b1) {
             QDir(b1).mkdir("new");
             makeFolderWithAFile("sub")(b1);
         },
         "korvint.plan",
         [&](Tree& tree) {
             discarded(tree);
             tree.erase("B1/new");
         }},
    };
#ifndef _WIN32
    plants.push_back({"+two.dbf\n", stageInstead([](const QString& path) {
                          QFile::link(joinPath(folderOf(path), "ONE.DBF"), path);
                      })});
#endif
    std::vector<std::string> unmade;
    addStepsThatTheSystemRefuses(plants, unmade);
    addRecordsThatAGuestMayNotCarryOut(plants, unmade);
    addLockFilesOfEveryKind(plants);
    expectWholeOrRefused(plants);
    for (const std::string& reason : unmade) std::cout << "[  SKIPPED ROW ] " << reason << '\n';
}

/// What a reader of the folder that holds no lock, since none can be made there, fails with when it reads the table
/// as one set: on Linux a user who may not write the folder, under Wine a program in a folder that nobody may
/// change, which root alone can make.
std::string failureOfAReaderWithoutTheLock(const QString& folder, const QString& table) {
#ifdef _WIN32
    runTool("chattr", {"+i", folder});
    TestFiles files;
    const std::string failure = failureOf([&] {
        readAsOne(folder, files, FolderLock::Folder::Lasting, [&](const Snapshot& snapshot) { snapshot.read(table); });
    });
    runTool("chattr", {"-i", folder});
    return failure;
#else
    const QTemporaryDir outside;
    runTool("chmod", {"a+rwx", outside.path()});
    const QString out = joinPath(outside.path(), "failure");
    EXPECT_EQ(guestReadsATableAsOne.run({folder, table, out}), 0);
    return readFile(out).toStdString();
#endif
}

TEST(Transaction, AReaderWithoutTheLockIsToldAtOnceWhyATableCannotBeRead) {
#ifdef _WIN32
    if (!canMakeImmutableFiles()) GTEST_SKIP() << "a folder that nobody may change needs root and chattr";
#else
    if (geteuid() != 0) GTEST_SKIP() << "the test runs as root to act as a user who may not write the folder";
#endif
    std::vector<std::tuple<const char*, const char*, std::function<void(const QString& b1)>>> cases = {
        {"a link to itself", "self.dbf",
         [](const QString& b1) {
             runTool("ln", {"-s", "self.dbf", joinPath(b1, "self.dbf")});
         }},
    };
#ifndef _WIN32
    // Root, as whom a Windows program runs under Wine here, may search any folder.
    cases.emplace_back("a folder that it may not search", "sub/a.dbf", [](const QString& b1) {
        makeFolderWithAFile("sub")(b1);
        runTool("chmod", {"744", joinPath(b1, "sub")});
    });
#endif
    for (const auto& [what, name, setUp] : cases) {
        Scene scene;
        const QString folder = scene.dir.filePath("B1");
        runTool("chmod", {"a+x", scene.dir.path(), folderOf(scene.dir.path())});
        setUp(folder);
        const QString table = joinPath(folder, name);
        QElapsedTimer waited;
        waited.start();
        EXPECT_THAT(failureOfAReaderWithoutTheLock(folder, table),
                    HasSubstr("Не удалось прочитать файл " + shownPath(table).toStdString()))
            << what;
        EXPECT_LT(waited.elapsed(), 2'000) << what;  // never after the lock's patience
    }
}

TEST(Transaction, AReaderWithoutTheLockSeesAFileAddedInOtherLetters) {
    if (!canMakeImmutableFiles()) GTEST_SKIP() << "a folder that nobody may change needs root and chattr";
    Scene scene;
    const QString folder = scene.dir.filePath("B1");
    runTool("chattr", {"+i", folder});
    const Snapshot reader(folder, scene.files);
    EXPECT_FALSE(reader.exists(joinPath(folder, "new.dbf")));
    runTool("chattr", {"-i", folder});
    EXPECT_TRUE(reader.stoodStill());
    writeFile(joinPath(folder, "NEW.DBF"), "the new contents");
    EXPECT_FALSE(reader.stoodStill());
}

TEST(Transaction, AStepThatStillFailsNamesItsRecordAndIsDoneByTheNextAccess) {
    // It cannot remove ONE.DBF or a staged two.dbf, nor sync the folder sub.
    struct Failing : FileSystem {
        void remove(const QString& path) override {
            if (path.endsWith("ONE.DBF") || path.endsWith("two.dbf.korvint-new")) throw Failure("Нет доступа.");
            FileSystem::remove(path);
        }
        void sync(const QString& path) override {
            if (path.endsWith("/sub")) throw Failure("Нет доступа.");
            FileSystem::sync(path);
        }
    };
    const std::tuple<const char*, const char*, const char*, QStringList> cases[] = {
        {"korvint.commit",
         "+two.dbf\n-ONE.DBF\n",
         "«-ONE.DBF»",
         {"B1", "B1/sub", "B1/sub/a.dbf", "B1/two.dbf", "gone.dbf"}},
        {"korvint.plan",
         "+two.dbf\n-ONE.DBF\n",
         "«+two.dbf»",
         {"B1", "B1/ONE.DBF", "B1/sub", "B1/sub/a.dbf", "B1/two.dbf", "gone.dbf"}},
        {"korvint.commit",
         "+two.dbf\n-sub/a.dbf\n",
         "«-sub/a.dbf»",
         {"B1", "B1/ONE.DBF", "B1/sub", "B1/two.dbf", "gone.dbf"}},
    };
    for (const auto& [record, lines, step, left] : cases) {
        Scene scene;
        const QString folder = scene.dir.filePath("B1");
        writeFile(joinPath(folder, record), lines);
        writeFile(joinPath(folder, "two.dbf.korvint-new"), "staged inside");
        writeFile(joinPath(folder, "sub/a.dbf"), "a table");
        Failing files;
        EXPECT_THAT(failureOf([&] { const Transaction access(folder, files); }),
                    AllOf(HasSubstr("Нет доступа."), HasSubstr(shownPath(joinPath(folder, record)).toStdString()),
                          HasSubstr(step), HasSubstr("Устраните причину и повторите действие")));
        { const Transaction access(folder, scene.files); }
        QStringList names;
        for (const auto& [name, digest] : filesUnder(scene.dir.path())) names << name;
        EXPECT_EQ(names, left) << record;
    }
}

TEST(Transaction, AFifoOrADeviceUnderATablesNameIsNamedAndNeverWaitedFor) {
    const QTemporaryDir dir;
    const std::pair<QString, const char*> cases[] = {
        {dir.filePath("f0250100.dbf"), "стоит именованный канал"},
        {dir.filePath("f0250101.dbf"), "стоит устройство"},
    };
    runTool("mkfifo", {cases[0].first});
    runTool("ln", {"-s", "/dev/null", cases[1].first});
    for (const auto& [table, failure] : cases) {
        const QString out = dir.filePath("failure");
        const auto child = readAFile.start({table, out});
        if (!child->waitForFinished(20'000)) {
            child->kill();
            child->waitForFinished();
            ADD_FAILURE() << "a reader of " << table.toStdString() << " waits";
            continue;
        }
        EXPECT_THAT(readFile(out).toStdString(), AllOf(HasSubstr(shownPath(table).toStdString()), HasSubstr(failure)));
    }
}

TEST(Transaction, ALinkThatStaysInsideIsFollowedAndOneThatLeadsOutIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << noLinksOnWindows;
#endif
    Scene scene;
    const QString folder = scene.dir.filePath("B1");
    QDir(folder).mkdir("sub");
    QFile::link(joinPath(folder, "sub"), joinPath(folder, "inner"));
    QFile::link(scene.dir.path(), joinPath(folder, "up"));
    writeFile(joinPath(folder, "korvint.commit"), "-inner/old.dbf\n");
    writeFile(joinPath(folder, "sub/old.dbf"), "old contents");
    { const Snapshot access(folder, scene.files); }
    EXPECT_FALSE(fileExists(joinPath(folder, "sub/old.dbf")));

    Transaction change(folder, scene.files);
    change.put(joinPath(folder, "up/gone.dbf"), "the new contents");
    EXPECT_THAT(failureOf([&] { change.commit(); }), HasSubstr("вне папки"));
    EXPECT_EQ(readFile(scene.dir.filePath("gone.dbf")), "old contents");
}

TEST(Transaction, AFullDiskIsNamed) {
    // Some room, but not for the file; none at all.
    for (const auto& [room, size] : {std::pair{65'536, 200'000}, {0, 10}}) {
        const QTemporaryDir disk;
        FileSystem files;
        const auto outcome = onASmallDisk(disk.path(), Disk::Tmpfs, room, [&] {
            Transaction transaction(disk.path(), files);
            transaction.put(joinPath(disk.path(), "f0250101.dbf"), QByteArray(size, 'x'));
            transaction.commit();
        });
        if (!outcome) GTEST_SKIP() << "no disk of its own can be mounted here";
        EXPECT_THAT(outcome->failure,
                    HasSubstr("на диске " + shownPath(disk.path()).toStdString() + " нет свободного места"));
    }
}

}  // namespace
}  // namespace korvint
