#include "exchange/zip/entry_names.h"

#include <QRegularExpression>

#include "platform/base/text.h"

namespace korvint::zip {
namespace {

constexpr int longestName = 100;

bool matches(const QString& name, const char* pattern) {
    return name.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

}  // namespace

bool isPlainFileName(const QString& name) {
    constexpr auto unfitCharacter = R"([\x00-\x1f<>:"/\\|?*])";
    constexpr auto endingThatWindowsDrops = R"([. ]$)";
    constexpr auto device = R"(^(con|conin\$|conout\$|prn|aux|nul|(com|lpt)[0-9¹²³]) *(\.|$))";
    return !name.isEmpty() && !matches(name, unfitCharacter) && !matches(name, endingThatWindowsDrops) &&
           !matches(name, device);
}

QString extractedName(const QString& stored) {
    constexpr auto ownWorkFile = R"(^korvint\.|\.korvint-)";
    QString name = stored.left(longestName).replace('\\', '/');
    if (const qsizetype colon = name.indexOf(':'); colon >= 0) name = name.mid(colon + 2);
    name = trimmedRight(name.section('/', -1));
    return isPlainFileName(name) && !matches(name, ownWorkFile) ? name : QString();
}

}  // namespace korvint::zip
