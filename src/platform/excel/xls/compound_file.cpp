#include "platform/excel/xls/compound_file.h"

#include <algorithm>

#include "platform/excel/xls/bytes.h"

namespace korvint::excel {
namespace {

constexpr int sectorSize = 512;
constexpr int linksInSector = sectorSize / 4;
constexpr int linksInHeader = 109;
/// A shorter stream would belong in the mini stream.
constexpr int shortestStream = 4096;

// What stands in place of a sector's number.
constexpr int none = -1;
constexpr int endOfChain = -2;
constexpr int fatMark = -3;
constexpr int difatMark = -4;

int wholeParts(qsizetype count, int part) {
    return static_cast<int>((count + part - 1) / part);
}

/// The sectors in their order: the stream, one of directory, the allocation table (FAT), and the list of the FAT's
/// sectors (DIFAT) as far as the header cannot hold it.
struct Sectors {
    int stream, fat = 1, difat = 0;

    explicit Sectors(qsizetype streamSize)
        : stream(wholeParts(std::max<qsizetype>(streamSize, shortestStream), sectorSize)) {
        while (fat * linksInSector < end()) difat = wholeParts(std::max(++fat - linksInHeader, 0), linksInSector - 1);
    }

    int directory() const { return stream; }
    int firstFat() const { return stream + 1; }
    int firstDifat() const { return firstFat() + fat; }
    int end() const { return firstDifat() + difat; }
    int fatSector(int place) const { return place < fat ? firstFat() + place : none; }

    int following(int sector) const {
        if (sector < stream - 1) return sector + 1;
        if (sector < firstFat()) return endOfChain;
        if (sector < firstDifat()) return fatMark;
        return sector < end() ? difatMark : none;
    }
};

Bytes header(const Sectors& sectors) {
    Bytes out;
    out.u32(0xE011CFD0).u32(0xE11AB1A1).zeros(16).u16(0x3E).u16(3);  // signature, class, version
    out.u16(0xFFFE).u16(9).u16(6).zeros(10);                         // byte order, sector sizes as powers of two
    out.u32(sectors.fat).u32(sectors.directory()).u32(0);
    out.u32(shortestStream).u32(endOfChain).u32(0);  // no mini stream
    out.u32(sectors.difat > 0 ? sectors.firstDifat() : endOfChain).u32(sectors.difat);
    for (int place = 0; place < linksInHeader; ++place) out.u32(sectors.fatSector(place));
    return out;
}

enum EntryType { Unused = 0, Stream = 2, Root = 5 };

Bytes entry(EntryType type, const QString& name = {}, int child = none, int firstSector = 0, int size = 0) {
    const bool isUsed = type != Unused;
    Bytes out;
    out.utf16(name).zeros(64 - 2 * name.size()).u16(isUsed ? 2 * name.size() + 2 : 0);
    out.u8(type).u8(isUsed).u32(none).u32(none).u32(child);  // a black node without siblings
    return out.zeros(36).u32(firstSector).u32(size).u32(0);
}

Bytes allocationTables(const Sectors& sectors) {
    Bytes out;
    for (int sector = 0; sector < sectors.fat * linksInSector; ++sector) out.u32(sectors.following(sector));
    int place = linksInHeader;
    for (int sector = sectors.firstDifat(); sector < sectors.end(); ++sector) {
        for (int link = 1; link < linksInSector; ++link) out.u32(sectors.fatSector(place++));
        out.u32(sector + 1 < sectors.end() ? sector + 1 : endOfChain);
    }
    return out;
}

}  // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream) {
    const Sectors sectors(stream.size());
    const int size = sectors.stream * sectorSize;
    const QByteArray directory = entry(Root, "Root Entry", 1, endOfChain) + entry(Stream, streamName, none, 0, size) +
                                 entry(Unused) + entry(Unused);
    return header(sectors) + stream.leftJustified(size, '\0') + directory + allocationTables(sectors);
}

}  // namespace korvint::excel
