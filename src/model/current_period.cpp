/*
 * Turns a row of the period list into the texts that captions and documents show, and works out
 * which forms the period has. `describePeriod` leaves `formSet` at its default; `formSetOf`
 * computes it separately from the period's tables.
 */
#include "model/current_period.h"

#include "model/unit_of_measure.h"

namespace korvint {
namespace {

struct QuarterEnd {
    const char* r_nmes;
    const char* r_nmesr;
    const char* r_nmesrr;
    const char* datot;
};

// Indexed by quarter minus 1. The trailing blanks belong to the texts and differ between the
// spellings.
constexpr std::array<QuarterEnd, 4> quarterEnds = {{
    {"31 МАРТА ", "31 МАРТА ", "1 АПРЕЛЯ ", ".03.31"},
    {"30 ИЮНЯ  ", "30 ИЮНЯ ", "1 ИЮЛЯ  ", ".06.30"},
    {"30 СЕНТЯБРЯ ", "30 СЕНТЯБРЯ ", "1 ОКТЯБРЯ ", ".09.30"},
    {"31 ДЕКАБРЯ ", "31 ДЕКАБРЯ ", "1 ЯНВАРЯ ", ".12.31"},
}};

// 5 March 2016 gives `" 5 "   марта    2016 г.`. An invalid date has month 0, for which `at`
// throws.
QString dateInWords(QDate date) {
    constexpr std::array months = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                   "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    return QString("\" %1 \"   %2    %3 г.").arg(date.day()).arg(months.at(date.month() - 1)).arg(date.year());
}

}  // namespace

// The annual name follows the year, as in "2016  год"; other names precede it. The name is trimmed
// for the comparison because it is stored with padding.
QString CurrentPeriod::banner() const {
    if (r_nkv.trimmed() == "год") return "Отчетность за " + r_god + "  " + r_nkv;
    return "Отчетность за " + r_nkv + "  " + r_god + " года";
}

CurrentPeriod describePeriod(const PeriodRow& row, Period newest, QDate today) {
    const Period period = row.period;
    const QuarterEnd& end = quarterEnds.at(period.kv - 1);
    return {
        .period = period,
        .r_god = QString::number(period.god),
        .r_godr = QString::number(period.next().god),
        .r_nkv = row.paddedName(),
        .r_shapka0 = row.shapka0,
        .r_shapka1 = row.shapka1,
        .r_shapka3 = row.shapka3,
        .r_nmes = end.r_nmes,
        .r_nmesr = end.r_nmesr,
        .r_nmesrr = end.r_nmesrr,
        .datot = QString::number(period.god) + end.datot,
        .ndatot = dateInWords(today),
        .r_kedi = period.isRedenominated() ? "933" : "408",
        .r_edi = unitName(period),
        .pr_last = period == newest,
    };
}

FormSet formSetOf(const PeriodTables& tables) {
    if (tables.edition() != Edition::From2012) return {};
    constexpr int balanceChange = 6;
    constexpr int innovationFund = 8;
    // Starting at -6 cancels the row of the balance-total change statement. Rows 1, 2, 3, 4, 6 and
    // 8 add up to 18; taking off the 8 below leaves 10, the sum of the main forms.
    FormSet set{-balanceChange, 0};
    for (const FormSetRow& row : tables.rows<FormSetRow>()) {
        if (row.stamp != tables.period().stamp()) continue;
        set.r_sumcheck += row.kform;
        if (row.kform == innovationFund) set.r_sumcheckin = innovationFund;
    }
    set.r_sumcheck -= set.r_sumcheckin;
    return set;
}

}  // namespace korvint
