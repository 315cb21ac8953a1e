#include "platform/dbf/table_file.h"

#include "platform/dbf/index_file.h"

namespace korvint::dbf {

QString indexPathOf(const QString& tablePath) {
    return tablePath.left(tablePath.lastIndexOf('.')) + ".cdx";
}

Table load(const Snapshot& snapshot, const QString& path) {
    return Table::parse(path, snapshot.read(path));
}

void save(Transaction& transaction, const QString& path, Table table, std::span<const Tag> tags) {
    if (tags.empty()) {
        transaction.remove(indexPathOf(path));
    } else {
        transaction.put(indexPathOf(path), indexFile(table, tags));
    }
    transaction.put(path, std::move(table).toFile(!tags.empty()));
}

void erase(Transaction& transaction, const QString& path) {
    transaction.remove(path);
    transaction.remove(indexPathOf(path));
}

}  // namespace korvint::dbf
