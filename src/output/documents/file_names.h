#pragma once

#include <QString>

// The names under which the documents are shown, and under which other installations look for them in an archive.
namespace korvint {

constexpr auto balanceChangeDocument = "Изменение_валюты.doc";
constexpr auto innovationFundDocument = "Инновационный_фонд.doc";
constexpr auto groupSummaryDocument = "Свод_форм.doc";
constexpr auto fundSummaryDocument = "Свод_ин_фонда.doc";

inline QString formFileName(int number) {
    return QString("_Форма_%1.doc").arg(number);
}

}  // namespace korvint
