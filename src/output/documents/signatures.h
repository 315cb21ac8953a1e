#pragma once

#include "output/documents/context.h"
#include "platform/word/blocks.h"

// How the documents end. No page ends within one of these blocks.
namespace korvint {

/// The head, the chief accountant and the report date, with this many empty lines above the head and above the date.
word::Blocks formSignatures(const DocumentContext& context, int aboveHead = 2, int aboveDate = 2);

/// The head, the responsible official and the report date.
word::Blocks innovationFundSignatures(const DocumentContext& context, int aboveHead);

/// The same, and the time of day.
word::Blocks balanceChangeSignatures(const DocumentContext& context);

/// The report date alone.
word::Blocks summaryDate(const DocumentContext& context);

}  // namespace korvint
