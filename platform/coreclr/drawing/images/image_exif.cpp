// The metadata of image files as .NET's property items: the entries of a
// JPEG file's EXIF block (APP1 "Exif") and of a TIFF file's first
// directory, with the EXIF and GPS directories they point to; values in
// little-endian order whatever the file's.
#include <cstring>
#include <set>

#include "drawing/images/image_load.h"

namespace velmora::standin::drawing {

namespace {

// Entries taken from one file at the most, and the depth of linked directories.
constexpr std::size_t kMaxItems = 4096;
constexpr int kMaxDepth = 4;
constexpr uint16_t kExifDirectory = 0x8769, kGpsDirectory = 0x8825, kInteropDirectory = 0xA005;

class DirectoryReader {
public:
    DirectoryReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The entries of the file's first directory and the directories linked from it.
    std::vector<ObjectPtr> items() {
        std::vector<ObjectPtr> out;
        if (m_size < 8) return out;
        if (std::memcmp(m_data, "II*\0", 4) == 0) {
            m_big_endian = false;
        } else if (std::memcmp(m_data, "MM\0*", 4) == 0) {
            m_big_endian = true;
        } else {
            return out;
        }
        read_directory(u32(4), 0, out);
        return out;
    }

private:
    uint32_t u16(std::size_t at) const {
        return m_big_endian ? (m_data[at] << 8) | m_data[at + 1] : m_data[at] | (m_data[at + 1] << 8);
    }
    uint32_t u32(std::size_t at) const {
        return m_big_endian ? (u16(at) << 16) | u16(at + 2) : u16(at) | (u16(at + 2) << 16);
    }

    static std::size_t unit_size(uint32_t type) {
        switch (type) {
        case 1: case 2: case 6: case 7: return 1;  // byte, ASCII, signed byte, undefined
        case 3: case 8: return 2;                  // short, signed short
        case 4: case 9: case 11: case 13: return 4;  // long, signed long, float, directory
        case 5: case 10: case 12: return 8;        // rational, signed rational, double
        default: return 0;
        }
    }
    // The `count` values of `type` at `at`, each number little-endian (a
    // rational's two longs each).
    void put_value(std::vector<uint8_t>& out, std::size_t at, std::size_t count, uint32_t type) const {
        const std::size_t unit = unit_size(type);
        const std::size_t part = type == 5 || type == 10 ? 4 : unit;  // the width byte order applies to
        for (std::size_t i = 0; i < count * unit; i += part)
            for (std::size_t b = 0; b < part; ++b)
                out.push_back(m_data[at + i + (m_big_endian ? part - 1 - b : b)]);
    }

    void read_directory(std::size_t at, int depth, std::vector<ObjectPtr>& out) {
        if (depth > kMaxDepth || at < 8 || at + 2 > m_size || !m_seen.insert(at).second) return;
        const std::size_t count = u16(at);
        for (std::size_t i = 0; i < count && out.size() < kMaxItems; ++i) {
            const std::size_t entry = at + 2 + 12 * i;
            if (entry + 12 > m_size) return;
            const uint32_t tag = u16(entry), type = u16(entry + 2), values = u32(entry + 4);
            const std::size_t unit = unit_size(type);
            if (unit == 0 || values > m_size / unit) continue;
            const std::size_t bytes = unit * values;
            const std::size_t where = bytes <= 4 ? entry + 8 : u32(entry + 8);
            if (where > m_size || bytes > m_size - where) continue;
            // entries may share one value: all of them together hold no more than the block
            if (bytes > m_value_budget) return;
            m_value_budget -= bytes;
            if ((tag == kExifDirectory || tag == kGpsDirectory || tag == kInteropDirectory) && (type == 4 || type == 13)) {
                read_directory(u32(entry + 8), depth + 1, out);
                continue;
            }
            auto item = std::make_shared<gen::GenObject>("System.Drawing.Imaging.PropertyItem");
            std::vector<uint8_t> value;
            value.reserve(bytes);
            put_value(value, where, values, type);
            item->set("Id", int64_t{tag});
            item->set("Len", static_cast<int64_t>(bytes));
            item->set("Type", int64_t{type});
            item->set("Value", std::move(value));
            out.push_back(std::move(item));
        }
    }

    const uint8_t* m_data;
    std::size_t m_size;
    bool m_big_endian = false;
    std::set<std::size_t> m_seen;  // directories read: a loop is read once
    std::size_t m_value_budget = m_size;
};

// The TIFF structure inside a JPEG file's APP1 "Exif" segment (before the image data).
std::pair<std::size_t, std::size_t> jpeg_exif_block(const Bytes& data) {
    std::size_t at = 2;
    while (at + 4 <= data.size() && data[at] == 0xFF) {
        const uint8_t marker = data[at + 1];
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image, start of scan
        const std::size_t length = (data[at + 2] << 8) | data[at + 3];
        if (length < 2 || at + 2 + length > data.size()) break;
        if (marker == 0xE1 && length >= 8 && std::memcmp(data.data() + at + 4, "Exif\0\0", 6) == 0)
            return {at + 10, length - 8};
        at += 2 + length;
    }
    return {0, 0};
}

}  // namespace

std::vector<ObjectPtr> property_items_of(const Bytes& data) {
    switch (sniff(data)) {
    case RawFormat::jpeg: {
        auto [at, size] = jpeg_exif_block(data);
        return size ? DirectoryReader(data.data() + at, size).items() : std::vector<ObjectPtr>{};
    }
    case RawFormat::tiff: return DirectoryReader(data.data(), data.size()).items();
    default: return {};
    }
}

}  // namespace velmora::standin::drawing
