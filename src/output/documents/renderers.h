#pragma once

#include "output/documents/group_summary.h"

namespace korvint {

/// The document of the cursor's form in the edition of the period.
DocumentDescription describeForm(const DocumentContext& context, const FormCursor& cursor);

/// The document of the balance-total change or the innovation-fund statement.
DocumentDescription describeStatement(const DocumentContext& context, Form statement, const Amounts& fx0);

/// The group summary of the forms in the edition of the period.
DocumentDescription describeSummary(const DocumentContext& context, std::span<const SummaryForm> fxx);

}  // namespace korvint
