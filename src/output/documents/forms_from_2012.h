#pragma once

#include "output/documents/frame.h"

// The documents of the edition from 2012.
namespace korvint {

DocumentDescription p_pw1nn(const DocumentContext& context, const FormCursor& fa4);
DocumentDescription p_pw2nn(const DocumentContext& context, const FormCursor& fb4);
DocumentDescription p_pw3nn(const DocumentContext& context, const FormCursor& fc4);
DocumentDescription p_pw4nn(const DocumentContext& context, const FormCursor& fd4);

/// The ministry's own form, printed as form 5.
DocumentDescription p_pw6_nn(const DocumentContext& context, const FormCursor& fxx);

/// The print orders with which the second and third pages of forms 2 to 4 begin.
std::vector<Code<3>> pageStartsFrom2012(Form form);

/// The headings of the form's amounts.
std::vector<AmountColumn> columnsFrom2012(Form form, const CurrentPeriod& current);

}  // namespace korvint
