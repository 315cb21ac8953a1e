/*
 * Converts between QString and single-byte text through one 128-character table for each code
 * page. Bytes below 0x80 are ASCII in both pages; the others are positions in the table, shifted
 * by 0x80.
 */
#include "platform/base/code_page.h"

#include <algorithm>

namespace korvint {
namespace {

// The characters of the bytes 0x80 to 0xFF.
constexpr std::u16string_view windows1251 =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x0098"
    u"™љ›њќћџ"
    u"\x00a0"
    u"ЎўЈ¤Ґ¦§Ё©Є«¬\x00ad"
    u"®Ї°±Ііґµ¶·ё№є»јЅѕї"
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
constexpr std::u16string_view dos866 =
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдежзийклмноп░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\x00a0";
// decode indexes the tables without a range check, which holds only while each has exactly 128
// characters.
static_assert(windows1251.size() == 128 && dos866.size() == 128);

std::u16string_view upperHalf(CodePage page) {
    return page == CodePage::Dos866 ? dos866 : windows1251;
}

// The Cyrillic capital А is at position 64 in windows1251 and so becomes 0xC0; in dos866 it is at
// position 0 and becomes 0x80.
std::optional<char> byteOf(char16_t character, CodePage page) {
    if (character < 0x80) return static_cast<char>(character);
    const auto at = upperHalf(page).rfind(character);
    if (at == std::u16string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + at);
}

}  // namespace

QString decode(std::string_view bytes, CodePage page) {
    QString text(std::ssize(bytes), Qt::Uninitialized);
    // The parameter is unsigned because a plain char may be negative from 0x80 on, which would
    // spoil both the comparison and the index.
    std::ranges::transform(bytes, text.begin(), [upper = upperHalf(page)](unsigned char byte) {
        return QChar(byte < 0x80 ? char16_t{byte} : upper[byte - 0x80]);
    });
    return text;
}

std::optional<std::string> encode(QStringView text, CodePage page) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const auto byte = byteOf(character.unicode(), page);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

bool isStorable(QStringView text, CodePage page) {
    // encode accepts both control characters as ASCII, hence the separate tests.
    return !text.contains(u'\0') && !text.contains(u'\x1a') && encode(text, page).has_value();
}

}  // namespace korvint
