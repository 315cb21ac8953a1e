#pragma once

#include <string>
#include <vector>

#include "platform/dbf/table.h"

namespace korvint::dbf {

struct KeyPart {
    std::string_view field;
    /// Not 0: the field is a number, which enters the key as a right-aligned text of this width.
    int asText = 0;
};

/// One order of an index file: its key is the parts joined.
struct Tag {
    std::string_view name;
    std::vector<KeyPart> parts;
};

/// The keys of a tag for every record, the deleted ones too, as an index file holds them.
struct IndexKeys {
    std::string expression;
    int length = 0;
    char filler = ' ';  ///< the byte whose runs at a key's end are not stored
    std::string bytes;  ///< the keys one after another, in record order

    std::string_view operator[](Record record) const {
        return {bytes.data() + std::size_t(record) * length, std::size_t(length)};
    }
    /// The records by key; equal keys in record order.
    std::vector<Record> sorted() const;
};

IndexKeys keysOf(const Table& table, const Tag& tag);

}  // namespace korvint::dbf
