/*
 * Loads tables from a snapshot and, within a transaction, keeps a table and its index in step:
 * save writes the index anew or removes it when there are no tags, and erase removes both.
 */
#include "platform/dbf/table_file.h"

#include "platform/dbf/index_file.h"
#include "platform/files/paths.h"

namespace korvint::dbf {

QString indexPathOf(const QString& tablePath) {
    return tablePath.left(tablePath.lastIndexOf('.')) + (tablePath.endsWith(".DBF") ? ".CDX" : ".cdx");
}

Table load(const Snapshot& snapshot, const QString& path) {
    return Table::parse(path, snapshot.read(path));
}

void save(Transaction& transaction, const QString& path, Table table, std::span<const Tag> tags) {
    const QString index = indexPathOf(findPath(path));  // a new index takes the letter case of its table
    if (tags.empty()) {
        transaction.remove(index);
    } else {
        transaction.put(index, indexFile(table, tags));
    }
    // Comes after indexFile, which still needs the records that toFile moves out.
    transaction.put(path, std::move(table).toFile(!tags.empty()));
}

void erase(Transaction& transaction, const QString& path) {
    transaction.remove(path);
    transaction.remove(indexPathOf(path));
}

}  // namespace korvint::dbf
