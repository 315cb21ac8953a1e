/*
 * Checks file names against patterns and reduces a stored archive path to a bare name fit for
 * extraction.
 */
#include "exchange/zip/entry_names.h"

#include <QRegularExpression>

#include "platform/base/text.h"

namespace korvint::zip {
namespace {

constexpr int longestName = 100;
constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;

}  // namespace

bool isPlainFileName(const QString& name) {
    static const QRegularExpression unfitCharacter(R"([\x00-\x1f<>:"/\\|?*])");
    static const QRegularExpression endingThatWindowsDrops(R"([. ]$)");
    // Device names are matched in any case and with an extension too: CON.txt is refused,
    // console.txt passes.
    static const QRegularExpression device(R"(^(con|conin\$|conout\$|prn|aux|nul|(com|lpt)[0-9¹²³]) *(\.|$))", anyCase);
    return !name.isEmpty() && !name.contains(unfitCharacter) && !name.contains(endingThatWindowsDrops) &&
           !name.contains(device);
}

QString extractedName(const QString& stored) {
    static const QRegularExpression ownWorkFile(R"(^korvint\.|\.korvint-)", anyCase);
    QString name = stored.left(longestName).replace('\\', '/');
    // A drive, with or without the separator after it: the separator goes with the folders.
    if (const qsizetype colon = name.indexOf(':'); colon >= 0) name = name.mid(colon + 1);
    // For C:\docs\a.txt the slashes are turned, the drive is cut and the last section taken, which
    // leaves a.txt. A path that ends in a slash leaves an empty name, which is refused below.
    name = trimmedRight(name.section('/', -1));
    return isPlainFileName(name) && !name.contains(ownWorkFile) ? name : QString();
}

}  // namespace korvint::zip
