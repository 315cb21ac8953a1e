#pragma once

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QStringList>

#include <map>

#include "model/keys.h"

// What every test needs: readable values in failures, the text of a `Failure`, files, and other programs.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvint {

template <std::size_t N>
void PrintTo(Code<N> code, std::ostream* out) {
    *out << '"' << code.padded().toStdString() << '"';
}

inline void PrintTo(OrgKey key, std::ostream* out) {
    *out << (key.nopr.text() + '/' + key.noprv.text()).toStdString();
}

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A text in which the Perl-like regular expression finds a match; GoogleTest's own expressions are only simple ones on
/// Windows.
MATCHER_P(ContainsPattern, pattern, "contains a match of " + std::string(pattern)) {
    return QRegularExpression(pattern).match(QString::fromStdString(arg)).hasMatch();
}

/// The text of the `Failure` that the action throws; empty when it throws none.
std::string failureOf(const std::function<void()>& action);

void writeFile(const QString& path, const QByteArray& bytes);
/// Overwrites the first occurrence of `from` in the file.
void patchFile(const QString& path, const QByteArray& from, const QByteArray& to);
/// The size and digest of every plain file and the name of every other entry under the root, hidden and special ones
/// included, to tell whether anything changed.
std::map<QString, QString> filesUnder(const QString& root);
/// Every name directly in the folder, hidden ones and the lock file too.
QStringList listing(const QString& folder);

/// The program's output; the test fails unless it ends with `exitCode`.
QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {}, int exitCode = 0);
/// Runs a script with Debian's Python, which has the packaged readers.
QString runPython(const QString& script, const QStringList& arguments);
/// The path of one of our own programs.
QString builtProgram(const QString& name);

}  // namespace korvint
