#pragma once

#include "platform/dbf/index_keys.h"
#include "platform/files/transaction.h"

namespace korvint::dbf {

/// The index file beside the table: "f0250101.cdx" for "f0250101.dbf", "F0250101.CDX" for "F0250101.DBF".
QString indexPathOf(const QString& tablePath);

Table load(const Snapshot& snapshot, const QString& path);

/// Stages the table with a new index file; without tags, with the removal of any index file beside it.
void save(Transaction& transaction, const QString& path, Table table, std::span<const Tag> tags = {});

/// Stages the removal of a table and its index file.
void erase(Transaction& transaction, const QString& path);

}  // namespace korvint::dbf
