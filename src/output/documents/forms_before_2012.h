#pragma once

#include "output/documents/frame.h"

// The documents of the two older editions.
namespace korvint {

// Before 2008.
DocumentDescription p_pw1(const DocumentContext& context, const FormCursor& fa4);
DocumentDescription p_pw2(const DocumentContext& context, const FormCursor& fb4);
DocumentDescription p_pw3(const DocumentContext& context, const FormCursor& fc4);

// From 2008 to 2011.
DocumentDescription p_pw1n(const DocumentContext& context, const FormCursor& fa4);
DocumentDescription p_pw2n(const DocumentContext& context, const FormCursor& fb4);
DocumentDescription p_pw3n(const DocumentContext& context, const FormCursor& fc4);
/// The ministry's own form 6.
DocumentDescription p_pw6(const DocumentContext& context, const FormCursor& fxx);

// In both editions.
DocumentDescription p_pw4(const DocumentContext& context, const FormCursor& fd4);
DocumentDescription p_pw5(const DocumentContext& context, const FormCursor& fe4);

}  // namespace korvint
