#include "support/testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"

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

std::map<QString, QString> filesUnder(const QString& root) {
    std::map<QString, QString> files;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QByteArray bytes = entry.isFile() ? readFile(entry.filePath()) : QByteArray();
        files[QDir(root).relativeFilePath(entry.filePath())] =
            QString::number(bytes.size()) + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }
    return files;
}

namespace {

/// Under Wine a Windows program starts a Linux one by its path on the Z: drive, and hands it the paths of that drive
/// as Linux sees them. Our own programs are Windows ones there, named with their drive.
std::pair<QString, QStringList> asStartedFromHere(const QString& program, const QStringList& arguments) {
#ifdef _WIN32
    if (program.size() < 2 || program[1] != ':') {
        QStringList hostArguments;
        for (const QString& argument : arguments) hostArguments << QString(argument).replace("Z:/", "/");
        return {"Z:" + (program.startsWith('/') ? program : "/usr/bin/" + program), hostArguments};
    }
#endif
    return {program, arguments};
}

}  // namespace

QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input, int exitCode) {
    QProcess process;
    const auto [started, startedWith] = asStartedFromHere(program, arguments);
    process.start(started, startedWith);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(ended && process.exitCode() == exitCode)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString runPython(const QString& script, const QStringList& arguments) {
    return runTool("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

QString builtProgram(const QString& name) {
    return joinPath(QCoreApplication::applicationDirPath(), name);
}

}  // namespace korvint
