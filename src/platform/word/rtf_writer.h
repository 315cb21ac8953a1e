#pragma once

#include <QByteArray>

#include "platform/word/blocks.h"

namespace korvint::word {

/// The text as RTF in which no character has a meaning of its own. It needs "\uc1" in force.
QByteArray escaped(const QString& text);

/// Valid RTF from RTF whose letters stand as plain UTF-8, which is how the shipped templates are kept.
QByteArray rtfFromUtf8(const QByteArray& source);

/// The block as RTF, for a page with `width` twips between its margins.
QByteArray rtfOf(const Block& block, int width);

}  // namespace korvint::word
