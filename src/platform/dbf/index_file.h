#pragma once

#include <QByteArray>

#include <span>

#include "platform/dbf/index_keys.h"

namespace korvint::dbf {

/// The compound index file (.cdx) of a table, built whole. The tags come in the order of their names.
/// It is written for other programs: we never read one.
QByteArray indexFile(const Table& table, std::span<const Tag> tags);

}  // namespace korvint::dbf
