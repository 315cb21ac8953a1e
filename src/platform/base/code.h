#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>

#include "platform/base/code_page.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace korvint {

/// A key of N characters, filled with blanks on the right, that compares as it is stored (in Windows-1251).
template <std::size_t N>
class Code {
    static_assert(N <= 8);

public:
    static constexpr int width = N;

    constexpr Code() { bytes_.fill(' '); }

    /// From an ASCII literal: `LineCode total = "300"`.
    template <std::size_t M>
    constexpr Code(const char (&literal)[M]) : Code(fromBytes({literal, M - 1})) {
        static_assert(M - 1 <= N);
    }

    /// Fails when the text does not fit. Leading blanks are part of a code.
    explicit Code(const QString& text) : Code() {
        const auto bytes = encode(trimmedRight(text), CodePage::Windows1251);
        if (!bytes || bytes->size() > N) throw Failure("Код «" + text + "» недопустим. Введите другой код.");
        *this = fromBytes(*bytes);
    }

    static constexpr Code fromBytes(std::string_view bytes) {
        Code code;
        for (std::size_t i = 0; i < N && i < bytes.size(); ++i) code.bytes_[i] = bytes[i];
        return code;
    }

    constexpr std::string_view bytes() const { return {bytes_.data(), N}; }
    constexpr char operator[](std::size_t at) const { return bytes_[at]; }
    constexpr bool isBlank() const { return *this == Code(); }

    /// All N characters.
    QString padded() const { return decode(bytes(), CodePage::Windows1251); }
    /// Without the trailing blanks.
    QString text() const { return trimmedRight(padded()); }

    /// A number that orders and identifies the code.
    constexpr std::uint64_t packed() const {
        std::uint64_t value = 0;
        for (const char byte : bytes_) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    friend constexpr bool operator==(Code a, Code b) { return a.packed() == b.packed(); }
    friend constexpr auto operator<=>(Code a, Code b) { return a.packed() <=> b.packed(); }

private:
    std::array<char, N> bytes_{};
};

}  // namespace korvint

template <std::size_t N>
struct std::hash<korvint::Code<N>> {
    std::size_t operator()(korvint::Code<N> code) const noexcept { return code.packed(); }
};
