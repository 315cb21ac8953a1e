/*
 * Reads and writes decimal numbers as scaled 64-bit integers, so no binary rounding ever takes
 * place.
 */
#include "platform/base/decimal.h"

namespace korvint {
namespace {

constexpr std::int64_t limit = 100'000'000'000'000'000;  // one more digit still fits 64 bits

bool isFiller(char byte) {
    return byte == ' ' || byte == '\0';
}

// The limit is tested before multiplying: a value below 10^17 stays below 10^18 after one more
// digit. Zeros that pad the decimals count as digits too.
bool pushDigit(std::int64_t& value, char digit) {
    if (digit < '0' || digit > '9' || value >= limit) return false;
    value = value * 10 + (digit - '0');
    return true;
}

}  // namespace

QString Decimal::text() const {
    return QString::fromStdString(formatScaled(thousandths, decimals));
}

std::optional<std::int64_t> parseScaled(std::string_view text, int decimals) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end && isFiller(*at)) ++at;
    while (at != end && isFiller(end[-1])) --end;
    if (at == end) return 0;

    const bool negative = *at == '-';
    // Steps over the sign; a sign with nothing after it is no number.
    if ((negative || *at == '+') && ++at == end) return std::nullopt;

    std::int64_t value = 0;
    for (; at != end && *at != '.'; ++at) {
        if (!pushDigit(value, *at)) return std::nullopt;
    }
    if (at != end) ++at;
    for (int i = 0; i < decimals; ++i) {
        // Missing decimals are filled with zeros: "-12.5" with three decimals gathers 12500 and
        // returns -12500.
        if (!pushDigit(value, at != end ? *at++ : '0')) return std::nullopt;
    }
    // Surplus decimals must be zeros: with three decimals "1.2340" gives 1234, while "1.2345" is
    // refused rather than rounded.
    for (; at != end; ++at) {
        if (*at != '0') return std::nullopt;
    }
    return negative ? -value : value;
}

std::string formatScaled(std::int64_t units, int decimals) {
    std::string text = std::to_string(units);
    // Returns before the zeros are stripped, or 100 would turn into 1.
    if (decimals == 0) return text;

    // Zeros go in after the sign until a digit stands before the point: -5 with three decimals
    // becomes "-0005", then "-0.005".
    const int sign = units < 0 ? 1 : 0;
    while (std::ssize(text) - sign <= decimals) text.insert(text.begin() + sign, '0');
    text.insert(text.end() - decimals, '.');
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace korvint
