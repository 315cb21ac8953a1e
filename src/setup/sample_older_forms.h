#pragma once

#include "setup/sample_books.h"

namespace korvint {

/// The annual report of these books in the lines and columns of an edition before 2012. The edition before 2008 lacks
/// some of the lines, which the caller leaves out.
Sheet olderReport(const SampleBooks& books, Form form, Period period);

}  // namespace korvint
