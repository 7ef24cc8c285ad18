// Open Packaging Conventions over libzip.
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/crc32.h"
#include "presentation/ooxml/relationships_scan.h"

#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "standin.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::ooxml {

std::string ascii_lower(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {



std::vector<std::string> segments_of(std::string_view path) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        out.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return out;
}

// Calls `each` with every segment of `path` between slashes, in order (an
// empty one before a leading slash, after a trailing one); stops at the
// first it answers false to, and says whether none did.
template <class Each>
bool all_segments(std::string_view path, const Each& each) {
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        if (!each(path.substr(at, slash - at))) return false;
        at = slash + 1;
    }
    return true;
}

std::string folder_of(std::string_view part) {
    std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string("/") : std::string(part.substr(0, slash + 1));
}

std::string extension_of(std::string_view part) {
    std::size_t dot = part.rfind('.');
    std::size_t slash = part.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return ascii_lower(part.substr(dot + 1));
}

// A part name as a zip entry stores it: no leading slash, no empty, "." or
// ".." segment, no backslash, colon or control character.
bool sound_entry_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return all_segments(name, [](std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; });
}

Bytes relationships_xml(const std::vector<Relationship>& list, std::string_view source) {
    XmlWriter xml;
    xml.open("Relationships").attr("xmlns", ns::rels);
    for (const Relationship& r : list) {
        xml.open("Relationship").attr(prop::Id, r.id).attr(prop::Type, r.type);
        xml.attr("Target", r.external ? r.target : relative_target(source, r.target));
        if (r.external) xml.attr("TargetMode", "External");
        xml.close();
    }
    xml.close();
    return xml.finish();
}

// The archive without bytes after its end record, which other readers
// pass over: the end of the last end record (nearest the data's end) whose
// comment ends within the data; the whole data when there is none.
std::size_t archive_length(const Bytes& data) {
    constexpr std::size_t kEndRecord = 22, kMostComment = 0xffff;
    if (data.size() < kEndRecord) return data.size();
    const std::size_t lowest = data.size() > kEndRecord + kMostComment ? data.size() - kEndRecord - kMostComment : 0;
    for (std::size_t at = data.size() - kEndRecord + 1; at-- > lowest;) {
        if (data[at] != 'P' || data[at + 1] != 'K' || data[at + 2] != 5 || data[at + 3] != 6) continue;
        std::size_t end = at + kEndRecord + (data[at + 20] | (std::size_t{data[at + 21]} << 8));
        if (end <= data.size()) return end;
    }
    return data.size();
}

zip_t* open_archive(const Bytes& data, std::size_t length) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data.data(), length, 0, &error);
    if (!source) corrupt_package("it is not a zip package");
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) zip_source_free(source);
    return archive;
}

[[noreturn]] void zip_failed(const char* what) {
    throw DotNetException{"System.IO.IOException", std::string("The package could not be written: ") + what + "."};
}

}  // namespace

bool is_zip(const Bytes& data) {
    return data.size() >= 4 && data[0] == 'P' && data[1] == 'K' && data[2] == 3 && data[3] == 4;
}

std::string relationships_part_of(std::string_view source) {
    if (source == "/" || source.empty()) return "/_rels/.rels";
    std::size_t slash = source.rfind('/');
    return std::string(source.substr(0, slash + 1)) + "_rels/" + std::string(source.substr(slash + 1)) + ".rels";
}

std::optional<std::string> resolve_target(std::string_view source, std::string_view target) {
    if (target.empty()) return std::nullopt;
    std::size_t hash = target.find('#');
    if (hash != std::string_view::npos) target = target.substr(0, hash);
    std::string joined = !target.empty() && target.front() == '/' ? std::string(target) : folder_of(source) + std::string(target);
    std::vector<std::string_view> out;  // into `joined`
    out.reserve(8);
    const bool within = all_segments(std::string_view(joined).substr(1), [&](std::string_view segment) {
        if (segment.empty() || segment == ".") return true;
        if (segment == "..") {
            if (out.empty()) return false;
            out.pop_back();
            return true;
        }
        out.push_back(segment);
        return true;
    });
    if (!within || out.empty()) return std::nullopt;
    std::string name;
    name.reserve(joined.size());
    for (std::string_view segment : out) name.append("/").append(segment);
    if (!sound_entry_name(std::string_view(name).substr(1))) return std::nullopt;
    return name;
}

std::string relative_target(std::string_view source, std::string_view target) {
    std::vector<std::string> from = segments_of(std::string_view(folder_of(source)).substr(1));
    from.pop_back();  // the empty segment after the folder's slash
    std::vector<std::string> to = segments_of(target.substr(1));
    std::size_t common = 0;
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
    std::string out;
    for (std::size_t i = common; i < from.size(); ++i) out += "../";
    for (std::size_t i = common; i < to.size(); ++i) {
        out += to[i];
        if (i + 1 < to.size()) out += '/';
    }
    return out;
}

// ---------------------------------------------------------------- packed parts

namespace {

// A packed part: a tag, then the part (kWhole) or its header and raw deflate
// stream (kDeflated). The serial names the entry of the package read it
// came from, so that what its stream was found to hold is known by it.
constexpr uint8_t kWhole = 0, kDeflated = 1;
struct PackedHeader {
    uint64_t size, max_part_bytes, ratio_from_bytes, max_ratio, serial;
    uint32_t crc;
};
constexpr std::size_t kPackedHead = 1 + sizeof(PackedHeader);

PackedHeader header_of(const Bytes& packed) {
    PackedHeader head;
    std::memcpy(&head, packed.data() + 1, sizeof head);
    return head;
}

std::atomic<uint64_t> next_serial{1};

// The serials of the packed parts whose streams inflated within their
// bounds to the size and CRC their headers say, ending where they do.
struct SoundStreams {
    std::mutex mutex;
    std::unordered_set<uint64_t> serials;
};
SoundStreams& sound_streams() {
    static auto* held = new SoundStreams;  // outlives every saving thread
    return *held;
}

void found_sound(uint64_t serial) {
    SoundStreams& sound = sound_streams();
    std::lock_guard<std::mutex> lock(sound.mutex);
    if (sound.serials.size() >= (std::size_t{1} << 16)) sound.serials.clear();  // checked again when next written
    sound.serials.insert(serial);
}

bool known_sound(uint64_t serial) {
    SoundStreams& sound = sound_streams();
    std::lock_guard<std::mutex> lock(sound.mutex);
    return sound.serials.count(serial) != 0;
}

}  // namespace

// ---------------------------------------------------------------- writing

namespace {

// The raw deflate streams of the packed parts inflated while a StreamReuse
// lives on this thread, each with the bytes it inflated to (ending where it
// does, its CRC checked), by those bytes' size and CRC.
struct Lent {
    Bytes stream;
    Bytes data;
    uint32_t crc;
};
struct LentStreams {
    int scopes = 0;
    std::vector<Lent> lent;
    std::unordered_multimap<uint64_t, std::size_t> by_sum, by_size;  // into `lent`
};
thread_local LentStreams lent_streams;

uint64_t sum_of(uint32_t crc, uint64_t size) { return (uint64_t{crc} << 32) ^ size; }

// `stream` inflated to `data` of CRC `crc` (checked), ending where it does.
void lend_stream(const uint8_t* stream, std::size_t length, const Bytes& data, uint32_t crc) {
    if (lent_streams.scopes == 0) return;
    auto [first, last] = lent_streams.by_sum.equal_range(sum_of(crc, data.size()));
    for (; first != last; ++first) {
        const Bytes& held = lent_streams.lent[first->second].stream;
        if (held.size() == length && std::memcmp(held.data(), stream, length) == 0) return;
    }
    lent_streams.by_sum.emplace(sum_of(crc, data.size()), lent_streams.lent.size());
    lent_streams.by_size.emplace(data.size(), lent_streams.lent.size());
    lent_streams.lent.push_back({Bytes(stream, stream + length), data, crc});
}

// The stream lent for bytes `data` of CRC `crc`: one that inflated to them
// exactly (null: none).
const Bytes* lent_stream(const Bytes& data, uint32_t crc) {
    if (lent_streams.by_sum.empty()) return nullptr;
    auto [first, last] = lent_streams.by_sum.equal_range(sum_of(crc, data.size()));
    for (; first != last; ++first) {
        const Lent& lent = lent_streams.lent[first->second];
        if (lent.data == data) return &lent.stream;
    }
    return nullptr;
}

// The CRC of `data`: that of a lent stream's bytes when they are these, else taken.
uint32_t crc_of(const Bytes& data) {
    auto [first, last] = lent_streams.by_size.equal_range(data.size());
    for (; first != last; ++first) {
        const Lent& lent = lent_streams.lent[first->second];
        if (lent.data == data) return lent.crc;
    }
    return crc32_of(0, data.data(), data.size());
}

}  // namespace

StreamReuse::StreamReuse() { ++lent_streams.scopes; }

StreamReuse::~StreamReuse() {
    if (--lent_streams.scopes == 0) {
        lent_streams.by_sum.clear();
        lent_streams.by_size.clear();
        lent_streams.lent.clear();
    }
}

namespace {

// Pictures whose format compresses them already: stored, as deflate gains
// next to nothing on them.
bool compressed_already(std::string_view content_type) {
    return content_type == "image/jpeg" || content_type == "image/png" || content_type == "image/gif";
}

}  // namespace

PackageWriter::PackageWriter() {
    m_defaults["rels"] = ct::relationships;
    m_defaults["xml"] = ct::xml;
}

void PackageWriter::add_part(std::string_view part_name, std::string_view content_type, Bytes data) {
    if (part_name.empty() || part_name.front() != '/' || !sound_entry_name(part_name.substr(1)))
        throw DotNetException{"System.ArgumentException", "Bad part name '" + std::string(part_name) + "'."};
    if (has_part(part_name))
        throw DotNetException{"System.InvalidOperationException", "The part '" + std::string(part_name) + "' exists."};
    m_parts.push_back({std::string(part_name), std::string(content_type), std::move(data)});
    m_names.insert(ascii_lower(part_name));
}

void PackageWriter::add_packed_part(std::string_view part_name, std::string_view content_type, Bytes packed) {
    // a part stored whole goes as its bytes
    if (!packed_deflated(packed) || compressed_already(content_type)) {
        if (packed.empty() || packed[0] != kWhole) return add_part(part_name, content_type, unpack_part(packed));
        packed.erase(packed.begin());
        return add_part(part_name, content_type, std::move(packed));
    }
    add_part(part_name, content_type, std::move(packed));
    m_parts.back().packed = true;
}

void PackageWriter::add_default(std::string_view extension, std::string_view content_type) {
    m_defaults[ascii_lower(extension)] = std::string(content_type);
}

bool PackageWriter::has_part(std::string_view part_name) const { return m_names.count(ascii_lower(part_name)) != 0; }

std::string PackageWriter::add_relationship(std::string_view source, Relationship relationship,
                                           std::string_view wanted) {
    auto& list = m_relationships[std::string(source)];
    auto& taken = m_ids[std::string(source)];
    auto read = m_read.find(std::string(source));
    if (wanted.empty() && read != m_read.end())
        for (const Relationship& r : read->second)
            if (r.external == relationship.external && r.type == relationship.type && r.target == relationship.target &&
                !taken.count(r.id)) {
                wanted = r.id;
                break;
            }
    if (!wanted.empty() && !taken.count(std::string(wanted))) {
        relationship.id = std::string(wanted);
    } else {
        const auto reserved = m_read_ids.find(std::string(source));
        for (std::size_t n = list.size() + 1;; ++n)
            if (!taken.count(relationship.id = "rId" + std::to_string(n)) &&
                (reserved == m_read_ids.end() || !reserved->second.count(relationship.id)))
                break;
    }
    taken.insert(relationship.id);
    list.push_back(std::move(relationship));
    return list.back().id;
}

void PackageWriter::keep_ids(std::map<std::string, std::vector<Relationship>> read) {
    for (const auto& [source, list] : read)
        for (const Relationship& r : list) m_read_ids[source].insert(r.id);
    m_read = std::move(read);
}

std::string PackageWriter::relate(std::string_view source, std::string_view target, std::string_view type,
                                  std::string_view wanted) {
    return add_relationship(source, {{}, std::string(type), std::string(target), false}, wanted);
}

std::string PackageWriter::related_id(std::string_view source, std::string_view target, std::string_view type) const {
    auto found = m_relationships.find(std::string(source));
    if (found == m_relationships.end()) return {};
    for (const Relationship& r : found->second)
        if (!r.external && r.target == target && r.type == type) return r.id;
    return {};
}

std::string PackageWriter::relate_external(std::string_view source, std::string_view target_uri, std::string_view type,
                                           std::string_view wanted) {
    return add_relationship(source, {{}, std::string(type), std::string(target_uri), true}, wanted);
}

Bytes PackageWriter::finish() {
    XmlWriter types;
    types.open("Types").attr("xmlns", ns::types);
    for (const auto& [extension, type] : m_defaults)
        types.open("Default").attr("Extension", extension).attr(prop::ContentType, type).close();
    for (const Part& p : m_parts) {
        auto found = m_defaults.find(extension_of(p.name));
        if (found == m_defaults.end() || found->second != p.content_type)
            types.open("Override").attr("PartName", p.name).attr(prop::ContentType, p.content_type).close();
    }
    types.close();

    std::vector<ZipEntry> zipped;
    zipped.reserve(1 + m_relationships.size() + m_parts.size());
    zipped.push_back({"[Content_Types].xml", types.finish(), false});
    for (const auto& [source, list] : m_relationships)
        zipped.push_back({relationships_part_of(source).substr(1), relationships_xml(list, source), false});
    for (Part& p : m_parts)
        zipped.push_back({p.name.substr(1), std::move(p.data), compressed_already(p.content_type), p.packed});
    m_parts.clear();
    m_names.clear();
    m_ids.clear();
    return write_zip(zipped);
}

namespace {

[[noreturn]] void unreadable(const std::string& why) {
    throw DotNetException{"System.InvalidOperationException",
                          "The package cannot be saved: " + why + ", more than a package read may hold."};
}

bool is_xml_entry(const std::string& name) {
    auto ends = [&](std::string_view end) { return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0; };
    return ends(".xml") || ends(".rels");
}

// The elements of an XML part as a reader counts them: each start tag.
uint64_t elements_of(const Bytes& data) {
    uint64_t count = 0;
    const uint8_t* at = data.data();
    const uint8_t* end = at + data.size();
    while (at + 1 < end) {
        at = static_cast<const uint8_t*>(std::memchr(at, '<', static_cast<std::size_t>(end - 1 - at)));
        if (!at) break;
        ++at;
        if (*at != '/' && *at != '?' && *at != '!') ++count;
    }
    return count;
}

// Refuses entries a reader would refuse.
void check_readable(const std::vector<ZipEntry>& entries) {
    const PackageLimits limits;
    if (entries.size() > limits.max_entries) unreadable("it holds " + std::to_string(entries.size()) + " parts");
    uint64_t total = 0, elements = 0;
    for (const ZipEntry& entry : entries) {
        const uint64_t size = entry.packed ? packed_size(entry.data) : entry.data.size();
        if (size > limits.max_part_bytes)
            unreadable("the part /" + entry.name + " holds " + std::to_string(size) + " bytes");
        total += size;
        if (!is_xml_entry(entry.name)) continue;
        uint64_t own = elements_of(entry.packed ? unpack_part(entry.data) : entry.data);
        if (own > limits.max_part_elements)
            unreadable("the part /" + entry.name + " holds " + std::to_string(own) + " elements");
        elements += own;
    }
    if (total > limits.max_total_bytes) unreadable("its parts hold " + std::to_string(total) + " bytes");
    if (elements > limits.max_load_elements) unreadable("its parts hold " + std::to_string(elements) + " elements");
}

// The zip of `entries`, each deflated unless `stored` or past the ratio a
// reader takes once deflated.
Bytes zip_of(const std::vector<ZipEntry>& entries);
// Whether a packed part's stream is known sound, checked now when it is not
// yet known (a damaged one raises).
bool checked_sound(const Bytes& packed);

}  // namespace

Bytes write_zip(const std::vector<ZipEntry>& entries) {
    check_readable(entries);
    return zip_of(entries);
}

namespace {

// An entry's data deflated here, handed to libzip as its compressed stream
// with its sizes and CRC, where libzip sets up its own deflate state for each
// entry at memory level 9 and clears its 128 KB hash table every time.
struct Deflated {
    Bytes own;  // deflated here
    // the stream written: `own`, or one that outlives the archive (an
    // earlier entry's, a packed part's)
    const uint8_t* stream = nullptr;
    std::size_t length = 0;
    void hold(Bytes packed) {
        own = std::move(packed);
        view(own.data(), own.size());
    }
    void view(const uint8_t* at, std::size_t n) {
        stream = at;
        length = n;
    }
    zip_uint64_t size = 0;
    uint32_t crc = 0;
    zip_uint64_t at = 0;
    zip_error_t error;
};

// Level 6 through libdeflate, which deflates an entry whole (the writer
// holds each): about a third fewer instructions than zlib's level 6 on a
// deck's parts, to about as many bytes.
class Deflater {
public:
    Deflater() : m_compressor(libdeflate_alloc_compressor(kLevel)) {
        if (!m_compressor) zip_failed("no memory");
    }
    ~Deflater() { libdeflate_free_compressor(m_compressor); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void deflate_into(const Bytes& data, uint32_t crc, Deflated& out) {
        const std::size_t bound = libdeflate_deflate_compress_bound(m_compressor, data.size());
        if (m_packed.size() < bound) m_packed.resize(bound);
        const std::size_t written =
            libdeflate_deflate_compress(m_compressor, data.data(), data.size(), m_packed.data(), bound);
        if (written == 0) zip_failed("an entry could not be deflated");
        out.hold(Bytes(m_packed.begin(), m_packed.begin() + static_cast<std::ptrdiff_t>(written)));
        out.size = data.size();
        out.crc = crc;
    }

private:
    static constexpr int kLevel = 6;
    libdeflate_compressor* m_compressor;
    Bytes m_packed;  // the entry being deflated, as large as the largest so far
};

zip_int64_t deflated_source(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* entry = static_cast<Deflated*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        zip_uint64_t n = std::min<zip_uint64_t>(length, entry->length - entry->at);
        if (n) std::memcpy(data, entry->stream + entry->at, n);
        entry->at += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &entry->error);
        if (!stat) return -1;
        zip_stat_init(stat);
        stat->size = entry->size;
        stat->comp_size = entry->length;
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = entry->crc;
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entry->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&entry->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

Bytes zip_of(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) zip_failed("no memory");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_failed("no archive");
    }
    zip_source_keep(buffer);
    auto discard = [&] {
        zip_discard(archive);
        zip_source_free(buffer);
    };
    // each entry's deflated stream lives until the archive is closed
    std::vector<Deflated> deflated(entries.size());
    for (Deflated& packed : deflated) zip_error_init(&packed.error);
    std::optional<Deflater> deflater;
    // the entries deflated so far by size and CRC: the same bytes again (a
    // chart's workbook that every chart holds alike) take the same stream
    std::unordered_multimap<uint64_t, std::size_t> deflated_by_sum;
    // Packed entries are written with their streams once these are known
    // sound, inflated (`inflated`) only where their bytes are compared with
    // others' of the same size and CRC or must be stored.
    std::vector<Bytes> inflated(entries.size());
    std::vector<char> streamed(entries.size());
    std::unordered_multimap<uint64_t, std::size_t> packed_by_sum;
    for (std::size_t at = 0; at < entries.size(); ++at)
        if (entries[at].packed && !entries[at].stored) {
            const PackedHeader head = header_of(entries[at].data);
            packed_by_sum.emplace(sum_of(head.crc, head.size), at);
        }
    auto content = [&](std::size_t at) -> const Bytes& {
        if (!entries[at].packed) return entries[at].data;
        if (inflated[at].empty()) inflated[at] = unpack_part(entries[at].data);
        return inflated[at];
    };
    const PackageLimits limits;
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const ZipEntry& entry = entries[at];
        const std::string& name = entry.name;
        bool store = entry.stored;
        // checked once: a damaged one raises
        streamed[at] = entry.packed && !store && checked_sound(entry.data);
        if (!store) {
            Deflated& packed = deflated[at];
            const PackedHeader head = streamed[at] ? header_of(entry.data) : PackedHeader{};
            const uint64_t size = streamed[at] ? head.size : content(at).size();
            const uint32_t crc = streamed[at] ? head.crc : crc_of(content(at));
            const uint64_t sum = sum_of(crc, size);
            auto same = [&](std::size_t other) {
                if (streamed[at] && streamed[other] && same_stream(entries[other].data, entry.data)) return true;
                const Bytes& mine = content(at);
                const Bytes& theirs = content(other);
                return theirs.size() == mine.size() && std::memcmp(theirs.data(), mine.data(), mine.size()) == 0;
            };
            auto [first, last] = deflated_by_sum.equal_range(sum);
            for (; first != last; ++first) {
                const Deflated& earlier = deflated[first->second];
                if (earlier.size == size && earlier.crc == crc && same(first->second)) {
                    packed.view(earlier.stream, earlier.length);
                    packed.size = earlier.size;
                    packed.crc = crc;
                    break;
                }
            }
            if (first == last) {
                const Bytes* lent = nullptr;
                std::size_t read = entries.size();  // a sound packed entry of these bytes
                if (streamed[at]) {
                    read = at;
                } else if (!(lent = lent_stream(content(at), crc))) {
                    // bytes a packed part read inflated to: its stream as read
                    auto [from, to] = packed_by_sum.equal_range(sum);
                    for (; from != to && read == entries.size(); ++from)
                        if (known_sound(header_of(entries[from->second].data).serial) && same(from->second))
                            read = from->second;
                }
                if (lent || read < entries.size()) {
                    if (lent)
                        packed.view(lent->data(), lent->size());
                    else
                        packed.view(entries[read].data.data() + kPackedHead, entries[read].data.size() - kPackedHead);
                    packed.size = size;
                    packed.crc = crc;
                } else {
                    if (!deflater) deflater.emplace();
                    deflater->deflate_into(content(at), crc, packed);
                }
                deflated_by_sum.emplace(sum, at);
            }
            // a reader refuses a large part that expands past its ratio: stored
            store = size > limits.ratio_from_bytes && size > packed.length * limits.max_ratio;
            if (store) packed.view(nullptr, 0);
        }
        const Bytes& data = store ? content(at) : entry.data;
        zip_source_t* source = nullptr;
        if (store)
            source = zip_source_buffer(archive, data.data(), data.size(), 0);
        else
            source = zip_source_function(archive, &deflated_source, &deflated[at]);
        zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            discard();
            zip_failed("an entry was refused");
        }
        // Fixed times keep the same document's package byte for byte the same.
        zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, (1 << 5) | 1, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 6);
    }
    if (zip_close(archive) != 0) {
        discard();
        for (Deflated& packed : deflated) zip_error_fini(&packed.error);
        zip_failed("the archive did not close");
    }
    for (Deflated& packed : deflated) zip_error_fini(&packed.error);
    Bytes out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<std::size_t>(size));
            if (zip_source_read(buffer, out.data(), out.size()) != size) out.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (out.empty()) zip_failed("the archive could not be read back");
    return out;
}

}  // namespace

// ---------------------------------------------------------------- reading

struct PackageReader::State {
    Bytes copy;  // the package read, unless read in place
    const Bytes* data = &copy;  // libzip reads from this
    zip_t* archive = nullptr;
    PackageLimits limits;
    bool opc = false;
    struct Entry {
        zip_uint64_t index;
        uint64_t compressed;  // its stored size, 0 when not said
        uint64_t size;        // its size as the directory says, 0 when not said
        std::optional<uint64_t> checked_size;  // the size and CRC its data must have, when said
        std::optional<uint32_t> crc;
        // stored or deflated without encryption: read raw and inflated here
        bool plain = false, deflated = false;
        mutable uint64_t serial = 0;  // given when it is first packed
    };
    struct Relationships {
        std::vector<Relationship> list;
        std::unordered_map<std::string, std::size_t> by_id;  // the first of each id
    };
    std::unordered_map<std::string, Entry> entries;  // lowered part name -> entry
    std::vector<std::string> names;
    std::unordered_map<std::string, std::string> defaults;   // extension -> type
    std::unordered_map<std::string, std::string> overrides;  // lowered part name -> type
    mutable uint64_t total_read = 0;
    mutable std::unordered_map<std::string, Relationships> relationships;  // by lowered source
    // One raw inflate stream for every entry read, reset between them, and
    // the compressed bytes it takes in.
    mutable z_stream inflater{};
    mutable bool inflater_ready = false;
    mutable Bytes packed;
    // Inflates a whole entry at once (made at its first).
    mutable libdeflate_decompressor* decompressor = nullptr;

    const Relationships& relationships_of(const PackageReader& reader, std::string_view source) const;
    z_stream& reset_inflater() const;
    std::optional<Bytes> inflate_whole(const Entry& entry) const;

    ~State() {
        if (decompressor) libdeflate_free_decompressor(decompressor);
        if (inflater_ready) inflateEnd(&inflater);
        if (archive) zip_discard(archive);
    }
};

z_stream& PackageReader::State::reset_inflater() const {
    if (!inflater_ready) {
        if (inflateInit2(&inflater, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
        inflater_ready = true;
    } else if (inflateReset(&inflater) != Z_OK) {
        corrupt_package("a part's data is damaged");
    }
    return inflater;
}

PackageReader::PackageReader(const Bytes& zip, PackageLimits limits, Packaging packaging)
    : m(std::make_unique<State>()) {
    m->copy = zip;
    read_directory(limits, packaging);
}

PackageReader::PackageReader(const Bytes& zip, InPlace, PackageLimits limits, Packaging packaging)
    : m(std::make_unique<State>()) {
    m->data = &zip;
    read_directory(limits, packaging);
}

void PackageReader::read_directory(PackageLimits limits, Packaging packaging) {
    const Bytes& data = *m->data;
    m->limits = limits;
    if (!is_zip(data)) corrupt_package("it is not a zip package");
    // Checked for consistency whole; failing that, without what follows its end record.
    m->archive = open_archive(data, data.size());
    if (!m->archive)
        if (std::size_t length = archive_length(data); length < data.size())
            m->archive = open_archive(data, length);
    if (!m->archive) corrupt_package("its zip directory is damaged");
    zip_int64_t count = zip_get_num_entries(m->archive, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.max_entries) corrupt_package("it holds too many entries");
    uint64_t claimed = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m->archive, i, 0, &stat) != 0 || !stat.name) corrupt_package("an entry is damaged");
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder entry
        if (!sound_entry_name(name)) corrupt_package("an entry's name leaves the package");
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limits.max_part_bytes) corrupt_package("a part is too large");
        claimed += (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (claimed > limits.max_total_bytes) corrupt_package("its parts are too large");
        std::string key = "/" + ascii_lower(name);
        uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        uint64_t size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        State::Entry entry{i, compressed, size};
        if (stat.valid & ZIP_STAT_SIZE) entry.checked_size = stat.size;
        if (stat.valid & ZIP_STAT_CRC) entry.crc = stat.crc;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method == ZIP_EM_NONE &&
            (stat.valid & ZIP_STAT_COMP_METHOD) && (stat.valid & ZIP_STAT_COMP_SIZE)) {
            entry.plain = stat.comp_method == ZIP_CM_STORE;
            entry.deflated = stat.comp_method == ZIP_CM_DEFLATE;
        }
        if (!m->entries.emplace(key, std::move(entry)).second) corrupt_package("a part name is held twice");
        m->names.push_back("/" + name);
    }
    if (packaging == Packaging::plain) return;
    auto types = find_part("/[Content_Types].xml");
    if (!types && packaging == Packaging::either) return;
    if (!types) corrupt_package("it has no content types");
    m->opc = true;
    XmlDocument doc(*types, "[Content_Types].xml");
    XmlNode root = doc.root();
    if (!root.is(ns::types, "Types")) corrupt_package("its content types are damaged");
    for (XmlNode d : root.children(ns::types, "Default"))
        if (auto e = d.attr("Extension"), t = d.attr(prop::ContentType); e && t) m->defaults[ascii_lower(*e)] = *t;
    for (XmlNode o : root.children(ns::types, "Override"))
        if (auto n = o.attr("PartName"), t = o.attr(prop::ContentType); n && t) m->overrides[ascii_lower(*n)] = *t;
}

PackageReader::~PackageReader() = default;

bool PackageReader::opc() const { return m->opc; }

bool PackageReader::has_part(std::string_view part_name) const { return m->entries.count(ascii_lower(part_name)) != 0; }

std::string PackageReader::content_type(std::string_view part_name) const {
    if (auto found = m->overrides.find(ascii_lower(part_name)); found != m->overrides.end()) return found->second;
    if (auto found = m->defaults.find(extension_of(part_name)); found != m->defaults.end()) return found->second;
    return {};
}

namespace {

// A part's bytes as they come in, a piece at a time (empty: no more).
using Pieces = std::function<std::pair<const uint8_t*, std::size_t>()>;

// What a part read is held to.
struct PartBounds {
    uint64_t max_part_bytes;
    uint64_t ratio_from_bytes;
    uint64_t most;          // what its compressed bytes may expand to
    uint64_t charged = 0;   // what the read budget was charged for it before
    uint64_t* total = nullptr;  // what the package's parts read so far hold (null: not counted)
    uint64_t max_total = 0;
};

// The part `next` gives: inflated through `stream` (a raw deflate stream,
// reset) or as it comes when null, `reserve` bytes taken at once. Every byte
// counts against `bounds` and the read budget as it comes; the CRC of the
// bytes goes to `crc`; `ended` (when given) to whether the stream came to
// its end with no input left over; the bytes are returned when `keep`, their
// count goes to `length` (when given). A
// damaged stream or a bound passed raises the corrupt-file exception.
Bytes read_within(z_stream* stream, const Pieces& next, const PartBounds& bounds, std::size_t reserve, uLong& crc,
                  bool* ended_cleanly = nullptr, bool keep = true, uint64_t* length = nullptr) {
    Bytes out;
    if (keep) out.reserve(reserve);
    uint64_t filled = 0;
    crc = crc32_z(0, nullptr, 0);
    if (stream) stream->avail_in = 0;
    uint8_t chunk[1 << 16];
    bool input_ended = false, ended = false;
    while (!ended) {
        const uint8_t* data = chunk;
        std::size_t n = 0;
        if (stream) {
            if (stream->avail_in == 0 && !input_ended) {
                auto [in, size] = next();
                input_ended = size == 0;
                stream->next_in = const_cast<Bytef*>(in);
                stream->avail_in = static_cast<uInt>(size);
            }
            stream->next_out = chunk;
            stream->avail_out = sizeof chunk;
            const int status = inflate(stream, Z_NO_FLUSH);
            n = sizeof chunk - stream->avail_out;
            // a stream cut short ends where its input does (its CRC tells)
            if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && input_ended))
                corrupt_package("a part's data is damaged");
            ended = status == Z_STREAM_END || (n == 0 && input_ended);
            if (ended_cleanly) *ended_cleanly = status == Z_STREAM_END && stream->avail_in == 0;
        } else {
            std::tie(data, n) = next();
            ended = n == 0;
        }
        crc = crc32_of(static_cast<uint32_t>(crc), data, n);
        const uint64_t now = filled + n;
        if (bounds.total) *bounds.total += n;
        if (now > bounds.charged) ReadBudget::charge_bytes(now - std::max(filled, bounds.charged));
        if (now > bounds.max_part_bytes || (bounds.total && *bounds.total > bounds.max_total))
            corrupt_package("a part is too large");
        if (keep) out.insert(out.end(), data, data + n);
        filled = now;
        if (now > bounds.ratio_from_bytes && now > bounds.most) corrupt_package("a part expands too far");
    }
    if (length) *length = filled;
    return out;
}

}  // namespace

// A deflated entry of the sizes and CRC the directory says, inflated at once
// into the size said where the limits and the read budget admit it whole;
// nullopt where it does not inflate to exactly that size (read as it comes
// then, which decides). A CRC that differs raises.
std::optional<Bytes> PackageReader::State::inflate_whole(const Entry& entry) const {
    // within this no part expands past the ratio
    const uint64_t most = std::min(limits.ratio_from_bytes, limits.max_part_bytes);
    if (!entry.deflated || !entry.checked_size || !entry.crc || entry.size == 0 || entry.size > most ||
        entry.compressed == 0 || entry.compressed > most || total_read + entry.size > limits.max_total_bytes ||
        !ReadBudget::admits(entry.size))
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive, entry.index, ZIP_FL_COMPRESSED);
    if (!file) return std::nullopt;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> open(file, zip_fclose);
    if (packed.size() < entry.compressed) packed.resize(static_cast<std::size_t>(entry.compressed));
    const zip_int64_t n = zip_fread(file, packed.data(), entry.compressed);
    if (n < 0 || static_cast<uint64_t>(n) != entry.compressed || zip_fclose(open.release()) != 0) return std::nullopt;
    if (!decompressor && !(decompressor = libdeflate_alloc_decompressor())) throw std::bad_alloc();
    Bytes out(static_cast<std::size_t>(entry.size));
    std::size_t length = 0;
    if (libdeflate_deflate_decompress(decompressor, packed.data(), static_cast<std::size_t>(n), out.data(), out.size(),
                                      &length) != LIBDEFLATE_SUCCESS ||
        length != out.size())
        return std::nullopt;
    if (crc32_of(0, out.data(), out.size()) != *entry.crc) corrupt_package("a part's data is damaged");
    total_read += entry.size;
    ReadBudget::charge_bytes(entry.size);
    return out;
}

std::optional<Bytes> PackageReader::find_part(std::string_view part_name) const {
    auto found = m->entries.find(ascii_lower(part_name));
    if (found == m->entries.end()) return std::nullopt;
    const State::Entry& entry = found->second;
    if (auto whole = m->inflate_whole(entry)) return whole;
    // Stored and deflated entries are read raw and inflated through the one
    // stream, checked against the directory as libzip checks them; other
    // methods and encrypted entries go through libzip.
    const bool raw = entry.plain || entry.deflated;
    zip_file_t* file = zip_fopen_index(m->archive, entry.index, raw ? ZIP_FL_COMPRESSED : 0);
    if (!file) corrupt_package("a part cannot be opened");
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> open(file, zip_fclose);
    const uint64_t most = entry.compressed * m->limits.max_ratio;
    const PartBounds bounds{m->limits.max_part_bytes, m->limits.ratio_from_bytes, most, 0, &m->total_read,
                            m->limits.max_total_bytes};
    // the size the directory says in one allocation, within what the limits let it grow to
    const uint64_t expected =
        std::min({entry.size, m->limits.max_part_bytes, std::max(most, m->limits.ratio_from_bytes)});
    if (m->packed.size() < (std::size_t{1} << 16)) m->packed.resize(std::size_t{1} << 16);
    Pieces next = [&]() -> std::pair<const uint8_t*, std::size_t> {
        zip_int64_t in = zip_fread(file, m->packed.data(), m->packed.size());
        if (in < 0) corrupt_package("a part's data is damaged");
        return {m->packed.data(), static_cast<std::size_t>(in)};
    };
    uLong crc = 0;
    Bytes out = read_within(entry.deflated ? &m->reset_inflater() : nullptr, next, bounds,
                            static_cast<std::size_t>(expected), crc);
    if (zip_fclose(open.release()) != 0) corrupt_package("a part's data is damaged");
    // libzip holds a stored entry to its size, a deflated one to its CRC alone
    if (raw && ((entry.crc && crc != *entry.crc) || (entry.plain && entry.checked_size && out.size() != *entry.checked_size)))
        corrupt_package("a part's data is damaged");
    if (out.size() < expected) out.shrink_to_fit();  // the directory claimed more
    return out;
}

std::optional<Bytes> PackageReader::find_packed_part(std::string_view part_name) const {
    auto found = m->entries.find(ascii_lower(part_name));
    if (found == m->entries.end()) return std::nullopt;
    const State::Entry& entry = found->second;
    if (!entry.deflated || !entry.checked_size || !entry.crc || entry.compressed > m->limits.max_part_bytes ||
        entry.size == 0) {
        return pack_whole(*find_part(part_name));
    }
    zip_file_t* file = zip_fopen_index(m->archive, entry.index, ZIP_FL_COMPRESSED);
    if (!file) corrupt_package("a part cannot be opened");
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> open(file, zip_fclose);
    if (!entry.serial) entry.serial = next_serial.fetch_add(1, std::memory_order_relaxed);
    const PackedHeader head{entry.size, m->limits.max_part_bytes, m->limits.ratio_from_bytes, m->limits.max_ratio,
                            entry.serial, *entry.crc};
    Bytes out(kPackedHead + entry.compressed);
    out[0] = kDeflated;
    std::memcpy(out.data() + 1, &head, sizeof head);
    zip_int64_t n = entry.compressed ? zip_fread(file, out.data() + kPackedHead, entry.compressed) : 0;
    if (n < 0 || static_cast<uint64_t>(n) != entry.compressed) corrupt_package("a part's data is damaged");
    if (zip_fclose(open.release()) != 0) corrupt_package("a part's data is damaged");
    // charged as read at its size; unpack_part() charges what it holds past that
    m->total_read += entry.size;
    ReadBudget::charge_bytes(entry.size);
    if (m->total_read > m->limits.max_total_bytes) corrupt_package("a part is too large");
    if (entry.size > m->limits.ratio_from_bytes && entry.size > entry.compressed * m->limits.max_ratio)
        corrupt_package("a part expands too far");
    return out;
}

std::string crc_key(const Bytes& data) {
    return "crc:" + std::to_string(data.size()) + ":" + std::to_string(crc_of(data));
}

std::string packed_key(const Bytes& packed) {
    if (packed.size() < kPackedHead || packed[0] != kDeflated)
        return crc_key(packed.empty() ? packed : Bytes(packed.begin() + 1, packed.end()));
    const PackedHeader head = header_of(packed);
    return "crc:" + std::to_string(head.size) + ":" + std::to_string(head.crc);
}

uint64_t packed_size(const Bytes& packed) {
    if (!packed_deflated(packed)) return packed.empty() ? 0 : packed.size() - 1;
    const PackedHeader head = header_of(packed);
    return head.size;
}

bool packed_deflated(const Bytes& packed) { return packed.size() >= kPackedHead && packed[0] == kDeflated; }

bool same_stream(const Bytes& a, const Bytes& b) {
    if (!packed_deflated(a) || !packed_deflated(b) || a.size() != b.size()) return false;
    const PackedHeader one = header_of(a), other = header_of(b);
    return one.size == other.size && one.crc == other.crc &&
           std::memcmp(a.data() + kPackedHead, b.data() + kPackedHead, a.size() - kPackedHead) == 0;
}

Bytes unpack_head(const Bytes& packed, std::size_t most) {
    most = static_cast<std::size_t>(std::min<uint64_t>(most, packed_size(packed)));
    if (!packed_deflated(packed))
        return packed.empty() ? Bytes{} : Bytes(packed.begin() + 1, packed.begin() + 1 + static_cast<std::ptrdiff_t>(most));
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    std::unique_ptr<z_stream, int (*)(z_stream*)> held(&stream, inflateEnd);
    Bytes out(most);
    stream.next_in = const_cast<uint8_t*>(packed.data() + kPackedHead);
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(packed.size() - kPackedHead, UINT32_MAX));
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(most);
    while (stream.avail_out > 0) {
        int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK) break;
    }
    out.resize(most - stream.avail_out);
    return out;
}

Bytes pack_whole(Bytes data) {
    data.insert(data.begin(), kWhole);
    return data;
}

namespace {

std::atomic<uint64_t> inflations{0};

// A packed part's bytes (when `keep`), checked as unpack_part() checks them.
Bytes inflate_packed(const Bytes& packed, bool keep) {
    if (packed.empty()) corrupt_package("a part's data is damaged");
    if (packed[0] == kWhole) return keep ? Bytes(packed.begin() + 1, packed.end()) : Bytes{};
    if (packed[0] != kDeflated || packed.size() < kPackedHead) corrupt_package("a part's data is damaged");
    inflations.fetch_add(1, std::memory_order_relaxed);
    const PackedHeader head = header_of(packed);
    const uint64_t compressed = packed.size() - kPackedHead;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    std::unique_ptr<z_stream, int (*)(z_stream*)> held(&stream, inflateEnd);
    // its size was charged when it was packed
    const PartBounds bounds{head.max_part_bytes, head.ratio_from_bytes, compressed * head.max_ratio, head.size};
    bool given = false;
    Pieces whole = [&]() -> std::pair<const uint8_t*, std::size_t> {
        if (std::exchange(given, true)) return {nullptr, 0};
        return {packed.data() + kPackedHead, static_cast<std::size_t>(compressed)};
    };
    uLong crc = 0;
    bool ended = false;
    uint64_t size = 0;
    Bytes out = read_within(&stream, whole, bounds, static_cast<std::size_t>(std::min(head.size, head.max_part_bytes)),
                            crc, &ended, keep, &size);
    if (static_cast<uint32_t>(crc) != head.crc) corrupt_package("a part's data is damaged");
    if (ended && size == head.size) {
        if (keep) lend_stream(packed.data() + kPackedHead, static_cast<std::size_t>(compressed), out, head.crc);
        found_sound(head.serial);
    }
    return out;
}

bool checked_sound(const Bytes& packed) {
    if (!packed_deflated(packed)) return false;
    const uint64_t serial = header_of(packed).serial;
    if (!known_sound(serial)) inflate_packed(packed, false);
    return known_sound(serial);
}

}  // namespace

Bytes unpack_part(const Bytes& packed) { return inflate_packed(packed, true); }

uint64_t packed_inflations() { return inflations.load(std::memory_order_relaxed); }

Bytes PackageReader::part(std::string_view part_name) const {
    auto data = find_part(part_name);
    if (!data) corrupt_package("the part " + std::string(part_name) + " is missing");
    return std::move(*data);
}

std::vector<std::string> PackageReader::part_names() const { return m->names; }

const PackageReader::State::Relationships& PackageReader::State::relationships_of(const PackageReader& reader,
                                                                                 std::string_view source) const {
    std::string key = ascii_lower(source);
    if (auto cached = relationships.find(key); cached != relationships.end()) return cached->second;
    Relationships read;
    std::string rels_part = relationships_part_of(source);
    if (auto data = reader.find_part(rels_part)) {
        auto add = [&](const auto& id, const auto& type, const auto& target, const auto& mode) {
            if (!id || !type || !target) corrupt_package("a relationship of " + rels_part + " is incomplete");
            Relationship entry{std::string(*id), std::string(*type), std::string(*target), mode && *mode == "External"};
            if (!entry.external) {
                // A target that leaves the package is kept as no target at all.
                auto resolved = resolve_target(source, *target);
                entry.target = resolved.value_or("");
            }
            read.by_id.emplace(entry.id, read.list.size());
            read.list.push_back(std::move(entry));
        };
        if (auto scanned = scan_relationships(*data)) {
            charge_part(*data, rels_part);  // as the tree reader's parse is charged
            read.list.reserve(scanned->size());
            for (const ScannedRelationship& r : *scanned) add(r.id, r.type, r.target, r.target_mode);
        } else {
            XmlDocument doc(*data, rels_part);
            XmlNode root = doc.root();
            if (!root.is(ns::rels, "Relationships")) corrupt_package("the part " + rels_part + " is damaged");
            for (XmlNode r : root.children(ns::rels, "Relationship"))
                add(r.attr(prop::Id), r.attr(prop::Type), r.attr("Target"), r.attr("TargetMode"));
        }
    }
    return relationships.emplace(std::move(key), std::move(read)).first->second;
}

const std::vector<Relationship>& PackageReader::relationships(std::string_view source) const {
    return m->relationships_of(*this, source).list;
}

const Relationship* PackageReader::find_relationship(std::string_view source, std::string_view id) const {
    const State::Relationships& held = m->relationships_of(*this, source);
    auto found = held.by_id.find(std::string(id));
    return found == held.by_id.end() ? nullptr : &held.list[found->second];
}

std::optional<Relationship> PackageReader::relationship(std::string_view source, std::string_view id) const {
    const Relationship* found = find_relationship(source, id);
    if (!found) return std::nullopt;
    return *found;
}

std::optional<Relationship> PackageReader::first_of_type(std::string_view source, std::string_view type) const {
    for (const Relationship& r : relationships(source))
        if (r.type == type) return r;
    return std::nullopt;
}

}  // namespace velmora::standin::ooxml
