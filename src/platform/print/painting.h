#pragma once

#include <QPrinter>

#include "platform/print/pages.h"

namespace korvint::print {

/// Sets the printer to the paper that the pages were made for.
void setUp(QPrinter& printer, const Pages& pages);

/// Prints the printer's range of the pages, scaled to its paper. Fails when the printer or its file refuses them.
void paint(const Pages& pages, QPrinter& printer);

}  // namespace korvint::print
