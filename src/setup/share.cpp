/*
 * Reads the files built into the program as Qt resources, whole or as rows of trimmed cells.
 */
#include "setup/share.h"

#include "platform/files/paths.h"

namespace korvint {
namespace {

QString resource(const QString& name) {
    return ":/share/" + name;
}

}  // namespace

QByteArray sharedFile(const QString& name) {
    return readFile(resource(name));
}

QStringList sharedFilesIn(const QString& folder) {
    return filesIn(resource(folder));
}

std::vector<QStringList> sharedRows(const QString& name) {
    std::vector<QStringList> rows;
    if (!fileExists(resource(name))) return rows;
    for (const QString& line : QString::fromUtf8(sharedFile(name)).split('\n')) {
        // Only a # in the very first column marks a comment; an indented one is read as a row.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        rows.push_back(line.split('|'));
        for (QString& cell : rows.back()) cell = cell.trimmed();
    }
    return rows;
}

}  // namespace korvint
