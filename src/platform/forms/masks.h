#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace korvint::forms {

/// Says whether a field may hold this text. What it refuses is not typed or pasted at all.
using Mask = std::function<bool(const QString&)>;

/// Up to `length` characters that a table can store.
Mask textMask(int length);

/// A number of `width` positions, sign and point included; blanks may stand anywhere.
Mask numberMask(int width, int decimals = 0);

/// The value of a text that `numberMask` took, in units of 10^-decimals; 0 without digits.
std::int64_t maskedNumber(const QString& text, int decimals = 0);

}  // namespace korvint::forms
