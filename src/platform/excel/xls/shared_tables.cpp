/*
 * Gives texts and cell styles the numbers by which sheets refer to them, then turns both tables
 * into records. The numbering has to be finished before `records()` is called, since the records
 * hold the totals and the lists as they stand. Styles are split there into fonts and number
 * formats, and equal ones share a place.
 */
#include "platform/excel/xls/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/excel/xls/records.h"

namespace korvint::excel {
namespace {

constexpr int longestText = 32'767;
constexpr int longestFormat = 255;
/// Fonts 0 to 3 are the standard one, and no font has the number 4.
constexpr int firstOwnFont = 5;
constexpr int firstOwnFormat = 164;
constexpr int automaticColor = 0x40;

/// Adds the value where the list lacks it.
template <class Value>
int placeIn(std::vector<Value>& list, const Value& value) {
    // A missing value gets the old size as its place, which is where `push_back` then puts it.
    const int place = static_cast<int>(std::ranges::find(list, value) - list.begin());
    if (place == std::ssize(list)) list.push_back(value);
    return place;
}

int paletteNumberOf(Color color) {
    constexpr std::pair<int, Color> palette[]{
        {8, 0x000000},  {9, 0xFFFFFF},  {10, 0xFF0000}, {11, 0x00FF00}, {12, 0x0000FF},  {13, 0xFFFF00},
        {14, 0xFF00FF}, {15, 0x00FFFF}, {23, 0x808080}, {26, 0xFFFFCC}, {27, 0xCCFFFF},  {31, 0xCCCCFF},
        {42, 0xCCFFCC}, {43, 0xFFFF99}, {44, 0x99CCFF}, {47, 0xFFCC99}, {22, lightGrey},
    };
    // Sums the differences in red, green and blue: 0xFE0000 is 1 away from 0xFF0000 and so becomes
    // 10. On a tie the earlier entry wins.
    const auto distance = [color](const std::pair<int, Color>& entry) {
        int sum = 0;
        for (const int shift : {0, 8, 16})
            sum += std::abs(int(color >> shift & 255) - int(entry.second >> shift & 255));
        return sum;
    };
    return std::ranges::min(palette, {}, distance).first;
}

Bytes fontBody(const Font& font) {
    constexpr int cyrillic = 204;
    Bytes body;
    // Sizes go in twentieths of a point, so 10.5 becomes 210.
    body.u16(std::lround(font.size * 20)).u16(font.italic ? 2 : 0).u16(0x7FFF).u16(font.bold ? 700 : 400);
    return body.zeros(4).u8(cyrillic).u8(0).shortText(font.name);
}

enum XfKind { OfCell = 0x0001, OfNamedStyle = 0xFFF5 };

Bytes xfBody(XfKind kind, const Style& style, int font, int format) {
    const auto [left, top, right, bottom] = style.borders;
    const auto colorOf = [](bool hasLine) { return hasLine ? automaticColor : 0; };
    Bytes body;
    body.u16(font).u16(format).u16(kind);
    // The enumerators go in as they stand, so their values have to stay equal to the format's
    // alignment codes.
    body.u8(static_cast<int>(style.horizontal) | style.wraps << 3 | static_cast<int>(style.vertical) << 4);
    body.u8(0).u8(style.shrinks << 4).u8(kind == OfCell ? 0xFC : 0);  // a cell takes nothing from its named style
    body.u16(left | right << 4 | top << 8 | bottom << 12).u16(colorOf(left) | colorOf(right) << 7);
    // Bit 26 sets pattern 1, a solid fill, which Excel paints in the foreground colour; that is
    // why the fill goes into the low bits of the next number.
    body.u32(colorOf(top) | colorOf(bottom) << 7 | style.fill.has_value() << 26);
    return body.u16((style.fill ? paletteNumberOf(*style.fill) : automaticColor) | (automaticColor + 1) << 7);
}

}  // namespace

int SharedStrings::numberOf(const QString& text) {
    ++uses_;
    // The key is the whole text although only its beginning is stored, so two overlong texts that
    // differ near the end keep separate numbers.
    if (!numbers_.contains(text)) {
        numbers_.insert(text, static_cast<int>(texts_.size()));
        texts_ << text.left(longestText);
    }
    return numbers_.value(text);
}

Bytes SharedStrings::records() const {
    Bytes out;
    Bytes body = Bytes().u32(uses_).u32(texts_.size());
    const auto room = [&] { return Bytes::recordSize - body.size(); };
    const auto flush = [&] { out.record(out.isEmpty() ? biff::Sst : biff::Continue, std::exchange(body, {})); };
    for (QStringView rest : texts_) {
        // A text that fits into a record is kept in one; a longer one repeats its mark in each.
        if (3 + 2 * rest.size() > room()) flush();
        body.u16(rest.size());
        while (!rest.isEmpty()) {
            // One byte goes to the mark and two to each character. A text of 5,000 characters gets
            // 4,110 in its first record, after its length, and the other 890 in the next.
            qsizetype count = std::min(rest.size(), (room() - 1) / 2);
            // The halves of a surrogate pair stay together: the pair moves to the next record.
            if (count < rest.size() && rest[count].isLowSurrogate()) --count;
            body.u8(1).utf16(rest.first(count));
            rest = rest.sliced(count);
            if (!rest.isEmpty()) flush();
        }
    }
    flush();
    return out;
}

int SharedStyles::numberOf(const Style& style) {
    // The default style stands first in the list and gets 15; the next new one gets 16.
    return normal + placeIn(styles_, style);
}

Bytes SharedStyles::records() const {
    std::vector<Font> fonts;
    std::vector<QString> formats;
    Bytes xfs;
    // These take the numbers 0 to 14, so that the first cell format lands on `normal`.
    for (int number = 0; number < normal; ++number) xfs.record(biff::Xf, xfBody(OfNamedStyle, {}, 0, 0));
    for (const Style& style : styles_) {
        const int format = style.numberFormat.isEmpty() ? 0 : firstOwnFormat + placeIn(formats, style.numberFormat);
        xfs.record(biff::Xf, xfBody(OfCell, style, firstOwnFont + placeIn(fonts, style.font), format));
    }

    Bytes out;
    // With four standard fonts in front, the first own font is the fifth record, and as 4 is
    // skipped its number is 5.
    fonts.insert(fonts.begin(), firstOwnFont - 1, Font{});
    for (const Font& font : fonts) out.record(biff::Font, fontBody(font));
    for (int number = firstOwnFormat; const QString& format : formats) {
        out.record(biff::Format, Bytes().u16(number++).text(format.left(longestFormat)));
    }
    out.append(xfs);
    return out.record(biff::Style, Bytes().u16(0x8000).u8(0).u8(0xFF));  // the built-in "Normal"
}

}  // namespace korvint::excel
