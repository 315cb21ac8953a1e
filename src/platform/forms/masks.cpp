/*
 * Decides what may stand in a field and reads numbers back. Mask and parser clean the text with
 * the same `bare`, so both judge the same characters.
 */
#include "platform/forms/masks.h"

#include <QRegularExpression>

#include "platform/base/code_page.h"
#include "platform/base/decimal.h"

namespace korvint::forms {
namespace {

/// Spreadsheets hand over numbers with unbreakable blanks, a line end and a decimal comma.
QString bare(const QString& text) {
    // `simplified` comes first, since it turns unbreakable blanks and line ends into the plain
    // blanks removed next: "1 234,50" with a line end becomes "1234.50".
    return text.simplified().remove(' ').replace(',', '.');
}

}  // namespace

Mask textMask(int length) {
    return [length](const QString& text) { return text.size() <= length && isStorable(text); };
}

Mask numberMask(int width, int decimals) {
    const QString fraction = decimals > 0 ? QString("(\\.[0-9]{0,%1})?").arg(decimals) : QString();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern("(-?[0-9]*)" + fraction));
    // Width 8 with 2 decimals leaves 5 positions before the point: "-1234.56" passes, "123456"
    // does not. Unfinished texts such as "-" or "12." pass, or they could not be typed on.
    const int wholePositions = decimals > 0 ? width - decimals - 1 : width;
    return [pattern, wholePositions](const QString& text) {
        const auto match = pattern.match(bare(text));
        return match.hasMatch() && match.capturedLength(1) <= wholePositions;
    };
}

std::int64_t maskedNumber(const QString& text, int decimals) {
    return parseScaled(bare(text).toStdString(), decimals).value_or(0);
}

}  // namespace korvint::forms
