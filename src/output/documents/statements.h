#pragma once

#include "output/documents/frame.h"

// The documents of the two statements. Their templates hold the whole table, and each amount has a placeholder.
namespace korvint {

/// The period as the innovation-fund statement and its lists name it (`rrr`): "январь - июнь  ".
QString monthsOf(Period period);

/// The balance-total change statement.
DocumentDescription p_pw21(const DocumentContext& context, const Amounts& fx0);

/// The innovation-fund statement.
DocumentDescription p_pw16(const DocumentContext& context, const Amounts& fx0);

/// The group summary of the innovation-fund statements: a row for each of `fxx`, whose amounts are in stored order.
DocumentDescription p_pw16sv(const DocumentContext& context, std::vector<PrintedLine> fxx);

}  // namespace korvint
