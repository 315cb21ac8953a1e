#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvint {

/// An exact number with three decimals.
struct Decimal {
    static constexpr int decimals = 3;
    static constexpr std::int64_t one = 1000;

    std::int64_t thousandths = 0;

    static constexpr Decimal whole(std::int64_t number) { return {number * one}; }

    /// "-12.5": without trailing zeros.
    QString text() const;

    friend constexpr auto operator<=>(Decimal, Decimal) = default;
};

/// Reads " -12.50" as a count of units of 10^-decimals; a blank text is 0. Nothing when the text is no number, or
/// when the number cannot be held exactly.
std::optional<std::int64_t> parseScaled(std::string_view text, int decimals);

/// Writes a count of units of 10^-decimals, without trailing zeros after the point.
std::string formatScaled(std::int64_t units, int decimals);

}  // namespace korvint
