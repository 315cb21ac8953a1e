/*
 * Builds a compact compound index file in memory. The header of the tag directory is reserved at
 * offset 0; then each tag appends its own header and tree, and the directory's tree comes last,
 * because its entries hold the places of the tag headers. Each tree is written from the leaves up,
 * in pages of 512 bytes. Since appending may move the buffer, places are kept as offsets, and
 * pointers are taken only after the file has grown.
 */
#include "platform/dbf/index_file.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

#include "platform/files/paths.h"

namespace korvint::dbf {
namespace {

constexpr int pageSize = 512;
constexpr int treeHeaderSize = 1024;
constexpr int branchHeaderSize = 12;
constexpr int leafHeaderSize = 24;
constexpr int longestKey = 240;
constexpr int tagNameLength = 10;
constexpr quint8 rootPage = 1;
constexpr quint8 leafPage = 2;
constexpr quint8 tagOptions = 0x60;        // compact, compound
constexpr quint8 directoryOptions = 0xE0;  // the same, of the table's own index

/// A key with its record number; in the tag directory, with the place of the tag's header.
struct Entry {
    // A view, not a copy: the storage of the keys must outlive the writing of the tree.
    std::string_view key;
    quint32 number;
};

/// A finished page with its last entry, which stands for it on the level above.
struct Page {
    quint32 offset;
    Entry last;
};

/// Appends one tree to the file, from the leaves up.
class TreeWriter {
public:
    TreeWriter(QByteArray& file, const IndexKeys& keys) : file_(file), keys_(keys) {}

    /// Returns the place of the root.
    quint32 write(std::span<const Entry> entries) {
        // The loop links each level before building the one above and ends when a level is a
        // single page. That page is the root; if it is a leaf, its type becomes 1 | 2 = 3.
        std::vector<Page> level = writeLeaves(entries);
        for (link(level); level.size() > 1; link(level)) level = writeBranches(level);
        file_[level.front().offset] |= rootPage;
        return level.front().offset;
    }

private:
    quint32 addPage() {
        file_.append(pageSize, '\0');
        return static_cast<quint32>(file_.size() - pageSize);
    }

    std::vector<Page> writeLeaves(std::span<const Entry> entries) {
        // Starts at 1 so that a list without entries still gets a number field of at least one
        // bit.
        quint32 highest = 1;
        for (const Entry& entry : entries) highest = std::max(highest, entry.number);
        countBits_ = static_cast<int>(std::bit_width(unsigned(keys_.length)));
        // An entry packs a record number and two counts of up to the key length into whole bytes,
        // at least three. With keys of 10 characters and 1000 records: 10 + 2 * 4 = 18 bits, so 3
        // bytes, which leaves 24 - 8 = 16 bits for the number.
        entrySize_ = std::max(3, (static_cast<int>(std::bit_width(highest)) + 2 * countBits_ + 7) / 8);
        numberBits_ = std::min(32, entrySize_ * 8 - 2 * countBits_);

        std::vector<Page> leaves;
        // The body runs once even without entries, because `write` needs at least one page. With
        // entries the loop ends, as each page takes at least one: its 488 free bytes exceed the
        // longest key of 240 plus an entry of 6.
        do {
            const quint32 offset = addPage();
            const std::size_t count = fillLeaf(file_.data() + offset, entries);
            leaves.push_back({offset, count ? entries[count - 1] : Entry{}});
            entries = entries.subspan(count);
        } while (!entries.empty());
        return leaves;
    }

    /// Entries grow from the front of the page and the keys from its end, each key without the start that it shares
    /// with the one before and without its filler. Returns how many entries found room.
    std::size_t fillLeaf(char* page, std::span<const Entry> entries) const {
        char* front = page + leafHeaderSize;
        char* back = page + pageSize;
        // Starts empty on each page, so the first key of a leaf is stored without reference to
        // another page.
        std::string_view previous;
        std::size_t count = 0;
        for (; count < entries.size(); ++count) {
            std::string_view key = entries[count].key;
            while (!key.empty() && key.back() == keys_.filler) key.remove_suffix(1);
            // With a key length of 10 and blanks as filler, "ABD" after "ABC" has 2 shared and 7
            // filled characters, and only "D" is stored.
            const quint64 shared = std::ranges::mismatch(key, previous).in1 - key.begin();
            const quint64 filled = keys_.length - key.size();
            const std::string_view rest = key.substr(shared);
            if (back - front < entrySize_ + std::ssize(rest)) break;

            // The number takes the low bits, then come the shared and the filled count. In an
            // entry of 3 bytes with counts of 4 bits they start at bits 16 and 20. The bytes are
            // written lowest first.
            const int sharedAt = entrySize_ * 8 - 2 * countBits_;
            const quint64 bits = entries[count].number | shared << sharedAt | filled << (sharedAt + countBits_);
            for (int byte = 0; byte < entrySize_; ++byte) *front++ = static_cast<char>(bits >> (8 * byte));
            back -= rest.size();
            std::ranges::copy(rest, back);
            previous = key;
        }
        describeLeaf(page, count, back - front);
        return count;
    }

    // Records the widths and masks with which a reader unpacks the entries. It sets the page type
    // outright, so the root flag may be added only afterwards.
    void describeLeaf(char* page, std::size_t count, std::ptrdiff_t freeBytes) const {
        page[0] = leafPage;
        qToLittleEndian<quint16>(count, page + 2);
        qToLittleEndian<quint16>(freeBytes, page + 12);
        // The 64-bit one matters when the number has 32 bits, a shift that a 32-bit type could not
        // make.
        qToLittleEndian<quint32>((quint64{1} << numberBits_) - 1, page + 14);
        page[18] = page[19] = static_cast<char>((1 << countBits_) - 1);
        page[20] = static_cast<char>(numberBits_);
        page[21] = page[22] = static_cast<char>(countBits_);
        page[23] = static_cast<char>(entrySize_);
    }

    std::vector<Page> writeBranches(std::span<const Page> children) {
        // Each entry is a whole key and two 4-byte numbers: 500 / 18 = 27 entries for keys of 10.
        // Even keys of 240 leave room for two, so every level is shorter than the one below and
        // the tree comes to a single root.
        const std::size_t capacity = (pageSize - branchHeaderSize) / (keys_.length + 8);
        std::vector<Page> branches;
        while (!children.empty()) {
            const auto own = children.first(std::min(capacity, children.size()));
            const quint32 offset = addPage();
            qToLittleEndian<quint16>(own.size(), file_.data() + offset + 2);
            char* at = file_.data() + offset + branchHeaderSize;
            for (const Page& child : own) {
                at = std::ranges::copy(child.last.key, at).out;
                // The record number and the child's place are big-endian, unlike the other numbers
                // of the page.
                qToBigEndian(child.last.number, at);
                qToBigEndian(child.offset, at + 4);
                at += 8;
            }
            branches.push_back({offset, own.back().last});
            children = children.subspan(own.size());
        }
        return branches;
    }

    // Joins the pages of one level to their left and right neighbours; the missing neighbour at
    // either end is marked with all bits set.
    void link(const std::vector<Page>& level) {
        constexpr quint32 none = 0xFFFF'FFFF;
        for (std::size_t i = 0; i < level.size(); ++i) {
            char* page = file_.data() + level[i].offset;
            qToLittleEndian(i > 0 ? level[i - 1].offset : none, page + 4);
            qToLittleEndian(i + 1 < level.size() ? level[i + 1].offset : none, page + 8);
        }
    }

    QByteArray& file_;
    const IndexKeys& keys_;
    // The three widths are set by writeLeaves for the whole tree and must be in place before
    // fillLeaf runs.
    int countBits_ = 0;
    int numberBits_ = 0;
    int entrySize_ = 0;
};

/// Writes the tree and fills in its header, for which the file already has room at `headerAt`.
void writeTree(QByteArray& file, qsizetype headerAt, const IndexKeys& keys, std::span<const Entry> entries) {
    // The tree goes first: it makes the file grow, and a header pointer taken earlier could
    // dangle.
    const quint32 root = TreeWriter(file, keys).write(entries);
    char* header = file.data() + headerAt;
    qToLittleEndian(root, header);
    qToLittleEndian<quint16>(keys.length, header + 12);
    header[14] = static_cast<char>(headerAt == 0 ? directoryOptions : tagOptions);
    header[15] = 1;
    // The added one counts the zero byte that ends the expression, which the zero-filled header
    // already supplies. An expression of 9 characters gives 10 here and at 510.
    qToLittleEndian<quint16>(keys.expression.size() + 1, header + 504);  // where the empty filter expression starts
    qToLittleEndian<quint16>(1, header + 506);
    qToLittleEndian<quint16>(keys.expression.size() + 1, header + 510);
    std::ranges::copy(keys.expression, header + pageSize);
}

quint32 appendTag(QByteArray& file, const Table& table, const Tag& tag) {
    const IndexKeys keys = keysOf(table, tag);
    if (keys.length > longestKey) {
        throw Failure("Ключевые поля таблицы " + shownPath(table.path()) +
                      " слишком широки. Восстановите файл из копии.");
    }
    std::vector<Entry> entries;
    entries.reserve(table.recordCount());
    // Entries must reach the tree in key order. Records count from 0 in the table and from 1 in
    // the index.
    for (const Record record : keys.sorted()) entries.push_back({keys[record], quint32(record + 1)});

    // The header's place is fixed before the tree is appended behind it; the directory stores this
    // place as the tag's number.
    const qsizetype headerAt = file.size();
    file.append(treeHeaderSize, '\0');
    writeTree(file, headerAt, keys, entries);
    return static_cast<quint32>(headerAt);
}

}  // namespace

QByteArray indexFile(const Table& table, std::span<const Tag> tags) {
    IndexKeys names{.length = tagNameLength};
    for (const Tag& tag : tags) {
        // Directory keys are upper-case names padded to 10 characters. All are gathered before an
        // Entry views one.
        names.bytes += QByteArray(tag.name.data(), std::ssize(tag.name)).toUpper().leftJustified(tagNameLength).data();
    }
    QByteArray file(treeHeaderSize, '\0');
    std::vector<Entry> directory;
    for (const Tag& tag : tags) {
        // The size before the insertion is the position of this tag's name. The directory keeps
        // the order of `tags`, so they must come ordered by name.
        directory.push_back({names[static_cast<Record>(directory.size())], appendTag(file, table, tag)});
    }
    writeTree(file, 0, names, directory);
    return file;
}

}  // namespace korvint::dbf
