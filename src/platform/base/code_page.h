#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace korvint {

enum class CodePage { Windows1251, Dos866 };

QString decode(std::string_view bytes, CodePage page);

/// Nothing when the code page lacks one of the characters: none is ever replaced.
std::optional<std::string> encode(QStringView text, CodePage page);

/// Whether a table can hold the text: the code page has every character, and none is NUL or the end-of-file mark.
bool isStorable(QStringView text, CodePage page = CodePage::Windows1251);

}  // namespace korvint
