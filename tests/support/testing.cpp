#include "support/testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/files/system_calls.h"

namespace korvint {

std::string failureOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(folderOf(path));
    FileSystem().write(path, bytes);
}

void patchFile(const QString& path, const QByteArray& from, const QByteArray& to) {
    QByteArray bytes = readFile(path);
    ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
    writeFile(path, bytes.replace(bytes.indexOf(from), from.size(), to));
}

QStringList listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::map<QString, QString> filesUnder(const QString& root) {
    std::map<QString, QString> files;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.fileName() == "korvint.lock") continue;  // the file of a folder's lock, left by any access
        // Under Wine a FIFO passes for a file.
        const bool isPlain = system_calls::kindOf(entry.filesystemFilePath(), true) == system_calls::FileKind::Plain;
        const QByteArray bytes = isPlain ? readFile(entry.filePath()) : QByteArray();
        files[QDir(root).relativeFilePath(entry.filePath())] =
            QString::number(bytes.size()) + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }
    return files;
}

namespace {

struct Output {
    bool ended = false;
    int exitCode = -1;
    QByteArray standard;
    QByteArray errors;
};

Output run(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit;
    return {ended, process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

#ifdef _WIN32
/// Under Wine a Windows program starts a Linux one by its path on the Z: drive, and hands it the paths of that drive
/// as Linux sees them. The Linux program gets neither the Windows program's pipes nor a handle that waits for it, so
/// it reads and writes files, and the shell leaves its exit code in one more when it has ended.
Output runOnLinux(const QString& program, const QStringList& arguments, const QByteArray& input) {
    const QTemporaryDir io;
    const auto linuxPath = [](QString path) {
        if (path.startsWith("Z:\\", Qt::CaseInsensitive)) return QDir::fromNativeSeparators(path.mid(2));
        return path.replace("Z:/", "/", Qt::CaseInsensitive);
    };
    writeFile(io.filePath("in"), input);
    // Its own temporary folder, as Linux names it, in place of the Windows names that it inherits.
    const char* script = R"(in=$1 out=$2 errors=$3 ended=$4; export TMPDIR=$5 TMP=$5 TEMP=$5; shift 5
LC_ALL=C.UTF-8 "$@" <"$in" >"$out" 2>"$errors"; echo $? >"$ended.part" && mv "$ended.part" "$ended")";
    QStringList command = {"-c", script, "sh"};
    for (const char* name : {"in", "out", "errors", "ended"}) command << linuxPath(io.filePath(name));
    command << linuxPath(io.path());
    command << (program.contains('/') ? program : "/usr/bin/" + program);
    for (const QString& argument : arguments) command << linuxPath(argument);
    run("Z:/bin/sh", command, {});
    Output output;
    for (const QDeadlineTimer deadline(300'000); !output.ended && !deadline.hasExpired(); QThread::msleep(10)) {
        output.ended = QFile::exists(io.filePath("ended"));
    }
    if (!output.ended) return output;
    output.exitCode = readFile(io.filePath("ended")).trimmed().toInt();
    output.standard = readFile(io.filePath("out"));
    output.errors = readFile(io.filePath("errors"));
    return output;
}
#endif

}  // namespace

QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input, int exitCode) {
#ifdef _WIN32
    // Our own programs are Windows ones there, named with their drive.
    const bool onLinux = program.size() < 2 || program[1] != ':';
    const Output output = onLinux ? runOnLinux(program, arguments, input) : run(program, arguments, input);
#else
    const Output output = run(program, arguments, input);
#endif
    EXPECT_TRUE(output.ended && output.exitCode == exitCode)
        << program.toStdString() << " " << arguments.join(' ').left(200).toStdString() << ": exit code "
        << output.exitCode << ", " << output.errors.toStdString();
#ifdef _WIN32
    if (!onLinux) return QString::fromLocal8Bit(output.standard);  // the system's code page, as a pipe gets it
#endif
    return output.standard;
}

QString runPython(const QString& script, const QStringList& arguments) {
    return runTool("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

QString builtProgram(const QString& name) {
    return joinPath(QCoreApplication::applicationDirPath(), name);
}

}  // namespace korvint
