/*
 * Reads and edits a text of `name = value` lines and builds the program's settings from it.
 * `value` and `setValue` both find their line through `lineOf`, and a change stays in memory until
 * a caller stores `bytes()`. `readSettings` treats a missing file as an empty one, which leaves
 * the texts empty and the repair folder at its default.
 */
#include "shell/settings_file.h"

#include "platform/files/paths.h"

namespace korvint {
namespace {

/// Older editors of Windows save in its own code page.
QString textOf(const QByteArray& bytes) {
    // UTF-8 is tried first because text in the Windows code page is seldom valid UTF-8, whereas
    // the reverse test would tell nothing.
    QString text = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : decode(bytes.toStdString(), CodePage::Windows1251);
    return text.remove(QChar::ByteOrderMark).remove('\r');
}

ReportHeader ministryHeader(const SettingsFile& file) {
    const auto value = [&](const QString& name) { return file.value("ministry." + name); };
    return {
        .key = {Code<5>(value("nopr")), {}},
        .r_npr = value("npr"),
        .r_vdeyt = value("vdeyt"),
        .r_kvdeyt = value("kvdeyt"),
        .r_formm = value("formm"),
        .r_kformm = value("kformm"),
        .r_noypr = value("noypr"),
        .r_koypr = value("koypr"),
        .r_unn = value("unn"),
        .r_fio1 = value("fio1"),
        .r_fio = value("fio"),
        .r_adress = value("adress"),
    };
}

QString defaultRepairFolder(const Paths& paths) {
    return QSysInfo::productType() == "windows" ? "c:\\korv\\sv" : joinPath(paths.installation(), "sv");
}

}  // namespace

QString SettingsFile::pathIn(const Paths& paths) {
    return joinPath(paths.installation(), "korvint.ini");
}

// Trimming drops the closing line break, which `bytes()` puts back; otherwise an empty line would
// be added on each save.
SettingsFile::SettingsFile(const QByteArray& bytes) : lines_(textOf(bytes).trimmed().split('\n')) {}

qsizetype SettingsFile::lineOf(const QString& name) const {
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        // The first line with the name wins, and letter case counts.
        if (lines_[line].section('=', 0, 0).trimmed() == name) return line;
    }
    return -1;
}

QString SettingsFile::value(const QString& name) const {
    // For an unknown name the index is -1, for which `QStringList::value` gives an empty text.
    // Only the first `=` divides, so "a = b=c" yields "b=c".
    return lines_.value(lineOf(name)).section('=', 1).trimmed();
}

void SettingsFile::setValue(const QString& name, const QString& value) {
    // The bare name is appended so that the second `lineOf` finds it. The name must therefore hold
    // no `=` and no outer blanks.
    if (lineOf(name) < 0) lines_ << name;
    lines_[lineOf(name)] = name + " = " + value;
}

QByteArray SettingsFile::bytes() const {
    return (lines_.join('\n') + '\n').toUtf8();
}

QString passwordSetting(Variant variant) {
    return variant == Variant::Ministry ? "password.ministry" : "password.enterprise";
}

Settings readSettings(const Paths& paths, Variant variant) {
    const QString path = SettingsFile::pathIn(paths);
    const SettingsFile file(fileExists(path) ? readFile(path) : QByteArray());
    const QString repairFolder = file.value("repair.folder");
    return {
        .fullMenu = file.value("menu") == "o",
        .supportPhone = file.value("support.phone"),
        .repairFolder = repairFolder.isEmpty() ? defaultRepairFolder(paths) : repairFolder,
        .passwordHashes = file.value(passwordSetting(variant)),
        .ministry = ministryHeader(file),
        .ministryFormCode = file.value("ministry.koypr.form"),
    };
}

}  // namespace korvint
