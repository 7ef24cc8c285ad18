// Open Packaging Conventions over zip (libzip): parts with their content
// types and relationships, written to and read from memory. Reading is
// bounded: a ceiling on entries far above what real decks hold, on each
// part's and on all parts' uncompressed size and on how far a part expands
// its compressed bytes, and part names that never leave the package.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::ooxml {

// The bounds of a package read, which every package written keeps too: the
// writer stores a part deflate would shrink past the ratio, and refuses
// (before anything is written) a package past another bound.
struct PackageLimits {
    std::size_t max_entries = std::size_t{1} << 18;
    uint64_t max_part_bytes = uint64_t{256} << 20;
    uint64_t max_total_bytes = uint64_t{1} << 30;
    // A part larger than this expands its compressed bytes at most
    // `max_ratio` times (deflate reaches about 1,030 on uniform data).
    uint64_t ratio_from_bytes = uint64_t{16} << 20;
    uint64_t max_ratio = 500;
    // XML elements of one part, and of all parts of a load.
    uint64_t max_part_elements = kMaxPartElements;
    uint64_t max_load_elements = uint64_t{16} << 20;
};

struct Relationship {
    std::string id;
    std::string type;
    std::string target;  // an absolute part name, or the URI of an external target
    bool external = false;
};

// One entry of a zip that is no OPC package (an OpenDocument package):
// stored as it is when `stored`, else deflated.
struct ZipEntry {
    std::string name;  // no leading slash
    Bytes data;
    bool stored = false;
    // `data` is a packed part (PackageReader::find_packed_part()) holding its
    // bytes deflated, written with its stream as read once that is checked
    bool packed = false;
};
// The zip of `entries` in their order, with fixed times (the same entries
// give the same bytes), within PackageLimits (InvalidOperationException
// past one).
Bytes write_zip(const std::vector<ZipEntry>& entries);

// While one lives, the packed parts inflated (unpack_part()) whose streams
// ended cleanly lend them to the zips written on its thread: an entry of
// bytes a lent stream inflates to is written with that stream rather than
// deflated again.
class StreamReuse {
public:
    StreamReuse();
    StreamReuse(const StreamReuse&) : StreamReuse() {}
    StreamReuse& operator=(const StreamReuse&) { return *this; }
    ~StreamReuse();
};

// Builds a package in memory. Part names are absolute ("/ppt/slides/slide1.xml").
class PackageWriter {
public:
    PackageWriter();

    // A part; its content type goes to [Content_Types].xml as an override
    // unless it is the default of its extension. A part added twice raises.
    void add_part(std::string_view part_name, std::string_view content_type, Bytes data);
    // A part of the bytes `packed` (find_packed_part()) holds, written with
    // its stream as read: inflated at the first save that checks it and not
    // again while the same packed bytes come back (a damaged one raises at
    // every save).
    void add_packed_part(std::string_view part_name, std::string_view content_type, Bytes packed);
    void add_default(std::string_view extension, std::string_view content_type);
    bool has_part(std::string_view part_name) const;

    // A relationship from `source` ("/" for the package) to the part
    // `target`, or to an external URI; its id is returned: `wanted` when
    // given and not taken yet, else the first free one of "rId1", "rId2"...
    std::string relate(std::string_view source, std::string_view target, std::string_view type,
                       std::string_view wanted = {});
    std::string relate_external(std::string_view source, std::string_view target_uri, std::string_view type,
                                std::string_view wanted = {});
    // The relationships of the package read, by source part: a relationship
    // related with no id wanted takes the id one of its type and target had
    // there, and ids are numbered past every id the source part read.
    void keep_ids(std::map<std::string, std::vector<Relationship>> read);
    // The id of a relationship of `type` from `source` to the part `target` (empty: none yet).
    std::string related_id(std::string_view source, std::string_view target, std::string_view type) const;

    // The zip: [Content_Types].xml, the relationship parts, then the parts in the order added.
    Bytes finish();

private:
    struct Part {
        std::string name;
        std::string content_type;
        Bytes data;
        bool packed = false;
    };
    std::vector<Part> m_parts;
    std::unordered_set<std::string> m_names;  // the parts' lowered names
    std::map<std::string, std::string> m_defaults;  // extension -> content type
    std::map<std::string, std::vector<Relationship>> m_relationships;  // by source part
    std::map<std::string, std::unordered_set<std::string>> m_ids;  // the ids taken, by source part
    std::map<std::string, std::vector<Relationship>> m_read;  // the relationships read, by source part
    std::map<std::string, std::unordered_set<std::string>> m_read_ids;  // their ids, by source part
    StreamReuse m_reuse;  // what a save inflates of its packed parts is written as read
    std::string add_relationship(std::string_view source, Relationship relationship, std::string_view wanted);
};

// A package read from memory. Every limit, a malformed zip, a name that
// climbs out of the package or a missing [Content_Types].xml raise the
// corrupt-file exception.
// `plain`: a zip of parts without content types (an OpenDocument package),
// read with the same bounds; content_type() and relationships() give none.
// `either`: opc when the zip holds [Content_Types].xml, plain otherwise
// (opc() tells which), so that one opening tells the two apart.
enum class Packaging { opc, plain, either };
class PackageReader {
public:
    explicit PackageReader(const Bytes& zip, PackageLimits limits = {}, Packaging packaging = Packaging::opc);
    // Reads `zip` where it is, without a copy: it must outlive the reader, unchanged.
    struct InPlace {};
    PackageReader(const Bytes& zip, InPlace, PackageLimits limits = {}, Packaging packaging = Packaging::opc);
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    // Whether its content types were read.
    bool opc() const;
    bool has_part(std::string_view part_name) const;
    std::string content_type(std::string_view part_name) const;  // empty: none
    // The part's bytes; the corrupt-file exception when it is missing or over a limit.
    Bytes part(std::string_view part_name) const;
    std::optional<Bytes> find_part(std::string_view part_name) const;
    // The part as unpack_part() reads it later: a deflated part whose sizes
    // and CRC the directory says stays deflated (its size charged now, as
    // a read charges it), any other is read now.
    std::optional<Bytes> find_packed_part(std::string_view part_name) const;
    std::vector<std::string> part_names() const;

    // The relationships of a part ("/" for the package), from its .rels part
    // (read once; the list lives as long as the reader).
    const std::vector<Relationship>& relationships(std::string_view source) const;
    std::optional<Relationship> relationship(std::string_view source, std::string_view id) const;
    const Relationship* find_relationship(std::string_view source, std::string_view id) const;  // null: none
    // The first relationship of `type` from `source`.
    std::optional<Relationship> first_of_type(std::string_view source, std::string_view type) const;

private:
    struct State;
    std::unique_ptr<State> m;
    void read_directory(PackageLimits limits, Packaging packaging);
};

// The bytes of a part find_packed_part() gave, inflated within the limits of
// its reader, with the errors its reading raises.
Bytes unpack_part(const Bytes& packed);
// How many times a packed part's deflated bytes were inflated whole (by
// unpack_part() or to check its stream at a save), in this process.
uint64_t packed_inflations();
// The size and CRC of a packed part's bytes, as crc_key() gives them of bytes.
std::string packed_key(const Bytes& packed);
std::string crc_key(const Bytes& data);
// The size of a packed part's bytes, and its first `most` of them (fewer
// when it holds fewer, or its stream fails before): a look at its head that
// checks no CRC, as unpack_part() does.
uint64_t packed_size(const Bytes& packed);
Bytes unpack_head(const Bytes& packed, std::size_t most);
// Whether a packed part holds its bytes deflated.
bool packed_deflated(const Bytes& packed);
// Whether two packed parts hold their bytes deflated in the same stream of
// the same size and CRC (then the same bytes, whichever entries they came from).
bool same_stream(const Bytes& a, const Bytes& b);
// `data` as a packed part that holds it whole.
Bytes pack_whole(Bytes data);

// `text` with its ASCII letters in lower case: a part name or extension as the
// package compares them.
std::string ascii_lower(std::string_view name);
// Whether `data` starts as a zip archive does.
bool is_zip(const Bytes& data);
// The relationship part of `source`: "/ppt/slides/_rels/slide1.xml.rels", "/_rels/.rels" for "/".
std::string relationships_part_of(std::string_view source);
// `target` resolved against the folder of `source`; nullopt when it climbs
// above the package root or is no part name.
std::optional<std::string> resolve_target(std::string_view source, std::string_view target);
// `target` written relative to the folder of `source` ("../slideLayouts/slideLayout1.xml").
std::string relative_target(std::string_view source, std::string_view target);

}  // namespace velmora::standin::ooxml
