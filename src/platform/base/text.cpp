/*
 * Small helpers that trim, pad and group text for output.
 */
#include "platform/base/text.h"

namespace korvint {

QString trimmedRight(QString text) {
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

QString blanks(int count) {
    return QString(count, ' ');
}

QString rightAligned(std::int64_t number, int width) {
    return QString::number(number).rightJustified(width);
}

QString groupedDigits(std::int64_t number) {
    QString text = QString::number(number);
    const qsizetype firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 gets blanks at 4 and 1.
    // Stopping at the first digit keeps "-123 456" free of a blank after the sign.
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3) text.insert(at, ' ');
    return text;
}

}  // namespace korvint
