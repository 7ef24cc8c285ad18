// WOFF and EOT packages of TrueType and OpenType files. A WOFF file keeps
// each table uncompressed (its stored length equal to its own length, as
// the format allows); an EOT header takes its PANOSE, weight, ranges and
// style from the font's OS/2 and head tables and carries no names.
#include "presentation/web/font_packaging.h"

#include <cstddef>

namespace velmora::standin::web {

namespace {

uint32_t be32(const FontBytes& d, std::size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}
uint16_t be16(const FontBytes& d, std::size_t at) { return static_cast<uint16_t>(d[at] << 8 | d[at + 1]); }

void put_be32(FontBytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
void put_be16(FontBytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
void put_le32(FontBytes& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
void put_le16(FontBytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

struct Table {
    uint32_t tag, checksum, offset, length;
};

// The table directory; false when the file is not a whole sfnt.
bool tables_of(const FontBytes& sfnt, std::vector<Table>& tables) {
    if (sfnt.size() < 12) return false;
    const uint32_t flavour = be32(sfnt, 0);
    if (flavour != 0x00010000 && flavour != 0x4F54544F && flavour != 0x74727565) return false;  // 1.0, OTTO, true
    const uint16_t count = be16(sfnt, 4);
    if (sfnt.size() < 12 + std::size_t{count} * 16) return false;
    for (uint16_t i = 0; i < count; ++i) {
        const std::size_t at = 12 + std::size_t{i} * 16;
        Table t{be32(sfnt, at), be32(sfnt, at + 4), be32(sfnt, at + 8), be32(sfnt, at + 12)};
        if (std::size_t{t.offset} + t.length > sfnt.size()) return false;
        tables.push_back(t);
    }
    return true;
}

const Table* find(const std::vector<Table>& tables, const char* tag) {
    const uint32_t wanted = uint32_t(uint8_t(tag[0])) << 24 | uint32_t(uint8_t(tag[1])) << 16 |
                            uint32_t(uint8_t(tag[2])) << 8 | uint8_t(tag[3]);
    for (const Table& t : tables)
        if (t.tag == wanted) return &t;
    return nullptr;
}

uint32_t padded(uint32_t n) { return (n + 3) & ~3u; }

}  // namespace

FontBytes woff_of(const FontBytes& sfnt) {
    std::vector<Table> tables;
    if (!tables_of(sfnt, tables)) return {};
    const uint32_t count = static_cast<uint32_t>(tables.size());
    uint32_t total_sfnt = 12 + 16 * count, length = 44 + 20 * count;
    for (const Table& t : tables) {
        total_sfnt += padded(t.length);
        length += padded(t.length);
    }
    FontBytes out;
    out.reserve(length);
    put_be32(out, 0x774F4646);  // wOFF
    put_be32(out, be32(sfnt, 0));
    put_be32(out, length);
    put_be16(out, static_cast<uint16_t>(count));
    put_be16(out, 0);
    put_be32(out, total_sfnt);
    put_be16(out, 1);  // the font's version, 1.0
    put_be16(out, 0);
    for (int i = 0; i < 5; ++i) put_be32(out, 0);  // no metadata, no private data
    uint32_t offset = 44 + 20 * count;
    for (const Table& t : tables) {
        put_be32(out, t.tag);
        put_be32(out, offset);
        put_be32(out, t.length);  // stored as it is
        put_be32(out, t.length);
        put_be32(out, t.checksum);
        offset += padded(t.length);
    }
    for (const Table& t : tables) {
        out.insert(out.end(), sfnt.begin() + t.offset, sfnt.begin() + t.offset + t.length);
        out.resize(out.size() + (padded(t.length) - t.length), 0);
    }
    return out;
}

FontBytes eot_of(const FontBytes& sfnt) {
    std::vector<Table> tables;
    if (!tables_of(sfnt, tables)) return {};
    const Table* os2 = find(tables, "OS/2");
    const Table* head = find(tables, "head");
    FontBytes out;
    put_le32(out, 0);  // EOTSize, set below
    put_le32(out, static_cast<uint32_t>(sfnt.size()));
    put_le32(out, 0x00020001);
    put_le32(out, 0);  // no flags: the font data is plain
    const bool has_os2 = os2 && os2->length >= 86;
    for (int i = 0; i < 10; ++i) out.push_back(has_os2 ? sfnt[os2->offset + 32 + i] : 0);  // PANOSE
    out.push_back(1);  // DEFAULT_CHARSET
    out.push_back(has_os2 && (be16(sfnt, os2->offset + 62) & 1) ? 1 : 0);  // italic
    put_le32(out, has_os2 ? be16(sfnt, os2->offset + 4) : 400);            // weight
    put_le16(out, has_os2 ? be16(sfnt, os2->offset + 8) : 0);              // fsType
    put_le16(out, 0x504C);
    for (int i = 0; i < 4; ++i) put_le32(out, has_os2 ? be32(sfnt, os2->offset + 42 + 4 * i) : 0);
    for (int i = 0; i < 2; ++i) put_le32(out, has_os2 && os2->length >= 86 ? be32(sfnt, os2->offset + 78 + 4 * i) : 0);
    put_le32(out, head && head->length >= 12 ? be32(sfnt, head->offset + 8) : 0);  // checkSumAdjustment
    for (int i = 0; i < 4; ++i) put_le32(out, 0);
    put_le16(out, 0);  // padding
    for (int name = 0; name < 4; ++name) {  // family, style, version and full names: none
        put_le16(out, 0);
        put_le16(out, 0);  // its size, then the padding before the next
    }
    put_le16(out, 0);  // the root string's size: no restriction
    out.insert(out.end(), sfnt.begin(), sfnt.end());
    const uint32_t size = static_cast<uint32_t>(out.size());
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(size >> (8 * i));
    return out;
}

}  // namespace velmora::standin::web
