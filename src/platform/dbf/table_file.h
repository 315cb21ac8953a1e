#pragma once

#include "platform/dbf/index_keys.h"
#include "platform/files/transaction.h"

namespace korvint::dbf {

QString indexPathOf(const QString& tablePath);

Table load(const Snapshot& snapshot, const QString& path);

/// Stages the table with a new index file; without tags, with the removal of any index file beside it.
void save(Transaction& transaction, const QString& path, Table table, std::span<const Tag> tags = {});

/// Stages the removal of a table and its index file.
void erase(Transaction& transaction, const QString& path);

}  // namespace korvint::dbf
