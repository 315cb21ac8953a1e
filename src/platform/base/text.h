#pragma once

#include <QString>

#include <cstdint>

namespace korvint {

QString trimmedRight(QString text);

QString blanks(int count);

/// The number with leading blanks up to `width`; a longer number is written whole.
QString rightAligned(std::int64_t number, int width);

/// "-1 234 567": groups of three digits with single blanks.
QString groupedDigits(std::int64_t number);

}  // namespace korvint
