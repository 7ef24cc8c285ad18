// Packages: parts, content types and relationships written and read back;
// hostile archives refused with the corrupt-file exception.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "presentation/ooxml/crc32.h"
#include "presentation/ooxml/markup_scan.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/relationships_scan.h"
#include "standin.h"

namespace ox = velmora::standin::ooxml;
using velmora::standin::DotNetException;

namespace {

// Copies by length, not up to a terminator, so a string holding NUL bytes comes through whole;
// text() below does the same on the way back.
ox::Bytes bytes(const std::string& text) { return ox::Bytes(text.begin(), text.end()); }
std::string text(const ox::Bytes& data) { return std::string(data.begin(), data.end()); }

// Declares a default for the xml extension alone and no override for a named part, so an archive
// built on it can type its .xml entries and nothing else.
const std::string kTypes =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";

// A zip written entry by entry, as a hostile producer could.
ox::Bytes raw_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // With a null pointer and size zero this is an empty in-memory buffer that grows as the
    // archive is written into it.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // The archive owns one reference to the buffer and gives it up in zip_close. This second
    // reference keeps the bytes alive for reading them back, and is the one zip_source_free drops
    // at the end.
    zip_source_keep(buffer);
    // libzip reads entry data only when the archive is closed, and a source made with a last
    // argument of 0 neither copies nor frees its bytes. The strings must therefore outlive the
    // loop, up to zip_close.
    std::vector<std::string> kept;
    // Without the reserve, push_back could move the strings to new storage. A short string keeps
    // its characters inside the object itself, so pointers already handed to libzip would then
    // dangle.
    kept.reserve(entries.size());
    for (const auto& [name, data] : entries) {
        kept.push_back(data);
        zip_source_t* source = zip_source_buffer(archive, kept.back().data(), kept.back().size(), 0);
        // Added without the overwrite flag, so libzip compares names byte by byte and takes both
        // "a.xml" and "A.XML". The case of a name held twice further down relies on this.
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Compression and writing happen here, which is why the buffer is measured after this call and
    // not before.
    zip_close(archive);
    zip_source_open(buffer);
    // Seeking to the end and asking for the position gives the length, from which the output is
    // sized; the second seek goes back to the start to read it.
    zip_source_seek(buffer, 0, SEEK_END);
    ox::Bytes out(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

// Reads everything an archive offers and returns the message of the first refusal, or an empty
// string when it all reads. Callers compare with the empty string, so a refusal has to carry some
// message to count as one.
std::string corrupt_reason(const ox::Bytes& zip, ox::PackageLimits limits = {}) {
    try {
        ox::PackageReader reader(zip, limits);
        // Opening the archive is not enough to find damage in an entry's data; asking for each
        // part makes the reader unpack it. Relationships follow in a second pass, once all the
        // parts have been read.
        for (const std::string& name : reader.part_names()) reader.part(name);
        for (const std::string& name : reader.part_names()) reader.relationships(name);
        // The source "/" stands for the package itself, as in the relate("/") calls of the round
        // trip test, and covers a malformed _rels/.rels.
        reader.relationships("/");
    } catch (const DotNetException& e) {
        // An EXPECT and not an ASSERT: a wrong exception type fails the test but the message still
        // goes back to the caller. An exception of another C++ class is not caught here at all.
        EXPECT_EQ(e.type, "Velmora.Dudeze.PptxCorruptFileException");
        return e.message;
    }
    return "";
}

}  // namespace

TEST(Package, PartsTypesAndRelationshipsRoundTrip) {
    ox::PackageWriter writer;
    writer.add_default("png", "image/png");
    writer.add_part("/ppt/presentation.xml", "application/vnd.test.main+xml", bytes("<p/>"));
    writer.add_part("/ppt/slides/slide1.xml", "application/vnd.test.slide+xml", bytes("<s/>"));
    writer.add_part("/ppt/media/image1.png", "image/png", bytes("PNG"));
    // Ids count from one for each source. The package, the presentation and the slide each give
    // rId1 for their first relationship, while the slide's external link takes rId2, so internal
    // and external ones share the sequence of their source.
    EXPECT_EQ(writer.relate("/", "/ppt/presentation.xml", ox::rel::office_document), "rId1");
    EXPECT_EQ(writer.relate("/ppt/presentation.xml", "/ppt/slides/slide1.xml", ox::rel::slide), "rId1");
    EXPECT_EQ(writer.relate("/ppt/slides/slide1.xml", "/ppt/media/image1.png", ox::rel::image), "rId1");
    // The ampersand has to be escaped in the relationships markup and unescaped on reading; the
    // reader's target is compared with this same text below.
    EXPECT_EQ(writer.relate_external("/ppt/slides/slide1.xml", "https://example.com/?a=1&b=2", ox::rel::hyperlink), "rId2");
    // Differs from the slide added above in letter case alone, so the writer has to compare names
    // without regard to case to refuse it.
    EXPECT_THROW(writer.add_part("/PPT/Slides/Slide1.xml", "x", {}), DotNetException);  // names ignore case

    ox::PackageReader reader(writer.finish());
    EXPECT_EQ(reader.content_type("/ppt/slides/slide1.xml"), "application/vnd.test.slide+xml");
    // Asked for in capitals although the part was added in lower case: the reader's lookup ignores
    // case as the writer's does.
    EXPECT_EQ(reader.content_type("/ppt/media/IMAGE1.PNG"), "image/png");
    EXPECT_EQ(text(reader.part("/ppt/media/image1.png")), "PNG");
    auto main = reader.first_of_type("/", ox::rel::office_document);
    // Stops the test before the optional is dereferenced on the next line.
    ASSERT_TRUE(main);
    EXPECT_EQ(main->target, "/ppt/presentation.xml");
    auto rels = reader.relationships("/ppt/slides/slide1.xml");
    ASSERT_EQ(rels.size(), 2u);
    EXPECT_EQ(rels[0].target, "/ppt/media/image1.png");
    EXPECT_TRUE(rels[1].external);
    EXPECT_EQ(rels[1].target, "https://example.com/?a=1&b=2");
    // Asking for a part that is not there through find_part gives an empty result and no
    // exception.
    EXPECT_FALSE(reader.find_part("/ppt/slides/slide2.xml"));
}

// Text of `size` bytes like a part's markup: repeated names, varying numbers.
std::string markup_of(std::size_t size, unsigned seed) {
    // Gives the same text for the same size and seed, so a part can be rebuilt exactly. Two seeds
    // give parts of equal length but different numbers. Size 0 skips the loop and returns an empty
    // string.
    std::string out;
    while (out.size() < size) {
        // A linear congruential step; the unsigned arithmetic wraps by definition. The low bits of
        // such a sequence repeat soon, hence the shift by 12 before the number is written.
        seed = seed * 1103515245u + 12345u;
        out += "<a:p><a:r><a:t>" + std::to_string(seed >> 12) + "</a:t></a:r></a:p>";
    }
    // Cuts to the exact size, often in the middle of a tag, so the result need not be well-formed.
    // That does no harm where parts are packed and compared as bytes without being parsed.
    out.resize(size);
    return out;
}

// `data` deflated whole by libdeflate at level 6, raw.
std::string level_6_of(const std::string& data) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The bound is the largest size the data can take when deflated, so the call below cannot run
    // out of room and return 0. The string is then cut to the size really written.
    std::string out(libdeflate_deflate_compress_bound(compressor, data.size()), '\0');
    out.resize(libdeflate_deflate_compress(compressor, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

// Compares the writer's compressed bytes, not merely the unpacked text, with a fresh libdeflate
// run over the same data. State carried from one entry to the next, or an entry packed in pieces,
// would show as a difference.
TEST(Package, EntriesOfEverySizeDeflateAtLevel6Whole) {
    // Sizes small and large, a small one after a larger one;
    // then parts of the same bytes as earlier ones, and of the same size only.
    const std::size_t sizes[] = {0, 1, 63, 64, 200, 1000, 130, 2047, 2048, 4095, 4096, 9000, 700, 70000, 3000, 65};
    ox::PackageWriter writer;
    std::vector<std::string> parts;
    // The index serves as the seed, so parts generated here differ in their numbers as well as in
    // size.
    for (std::size_t i = 0; i < std::size(sizes); ++i) parts.push_back(markup_of(sizes[i], static_cast<unsigned>(i)));
    // These are indexes into the list, not sizes: 5 is the part of 1000 bytes, 13 the one of
    // 70000, and 0 the empty one. Part 5 comes back twice.
    for (std::size_t again : {5, 13, 5, 0}) parts.push_back(parts[again]);
    // Again 1000 bytes, but from seed 99 and not 5. A writer that took equal sizes for equal
    // content would give this part the wrong data. With it the package has 16 + 4 + 1 = 21 parts.
    parts.push_back(markup_of(sizes[5], 99));
    for (std::size_t i = 0; i < parts.size(); ++i)
        writer.add_part("/p" + std::to_string(i) + ".xml", "application/xml", bytes(parts[i]));
    ox::Bytes zip = writer.finish();
    ox::PackageReader reader(zip);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
    // ZIP_CHECKCONS makes libzip check the archive's headers against each other as it opens it, so
    // the writer's output is judged by a second implementation besides the project's own reader.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_TRUE(archive);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Entry names in the zip have no leading slash, whereas part names do; the reader is asked
        // for the name with the slash put back.
        const std::string name = "p" + std::to_string(i) + ".xml";
        EXPECT_EQ(text(reader.part("/" + name)), parts[i]) << name;
        zip_stat_t stat;
        ASSERT_EQ(zip_stat(archive, name.c_str(), 0, &stat), 0) << name;
        // Holds for the empty part too: it must be written as a deflate stream and not stored.
        EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE) << name;
        std::string packed(stat.comp_size, '\0');
        // ZIP_FL_COMPRESSED hands out the entry's bytes as they lie in the archive, without
        // inflating them, which is what the comparison with level_6_of needs.
        zip_file_t* file = zip_fopen(archive, name.c_str(), ZIP_FL_COMPRESSED);
        ASSERT_TRUE(file) << name;
        EXPECT_EQ(zip_fread(file, packed.data(), packed.size()), static_cast<zip_int64_t>(packed.size())) << name;
        zip_fclose(file);
        EXPECT_EQ(packed, level_6_of(parts[i])) << name;
    }
    // Closes the archive without writing anything and releases the source with it. That source
    // points into `zip`, which must live until here.
    zip_discard(archive);
}

// In the either mode the presence of [Content_Types].xml decides: with it the archive is a typed
// package, without it a plain zip whose parts have an empty content type but can still be read.
TEST(Package, EitherPackagingTellsContentTypesApart) {
    ox::PackageReader opc(raw_zip({{"[Content_Types].xml", kTypes}, {"a.xml", "<a/>"}}), {}, ox::Packaging::either);
    EXPECT_TRUE(opc.opc());
    EXPECT_EQ(opc.content_type("/a.xml"), "application/xml");
    ox::PackageReader plain(raw_zip({{"mimetype", "x"}, {"a.xml", "<a/>"}}), {}, ox::Packaging::either);
    EXPECT_FALSE(plain.opc());
    EXPECT_EQ(plain.content_type("/a.xml"), "");
    EXPECT_EQ(text(plain.part("/mimetype")), "x");
    EXPECT_NE(corrupt_reason(raw_zip({{"[Content_Types].xml", "<Types"}})), "");
    // A broken content types entry does not turn the archive into a plain one; it is refused here
    // just as in the default mode of the line above.
    EXPECT_THROW(ox::PackageReader(raw_zip({{"[Content_Types].xml", "<Types"}}), {}, ox::Packaging::either),
                 DotNetException);
}

// Targets resolve against the folder of the source part. From /ppt/slides/slide1.xml,
// "../../ppt/../x.xml" climbs to the root, enters ppt, leaves it again and ends at /x.xml. A third
// ".." in "../../.." would rise above the root, so that one is refused.
TEST(Package, TargetsResolveInsideThePackageOnly) {
    struct Case {
        const char* source;
        const char* target;
        const char* resolved;  // null: refused
    } cases[] = {
        {"/ppt/slides/slide1.xml", "../slideLayouts/slideLayout1.xml", "/ppt/slideLayouts/slideLayout1.xml"},
        {"/ppt/slides/slide1.xml", "/ppt/media/a.png", "/ppt/media/a.png"},
        {"/ppt/slides/slide1.xml", "./media/../x.xml", "/ppt/slides/x.xml"},
        {"/", "ppt/presentation.xml", "/ppt/presentation.xml"},
        {"/ppt/slides/slide1.xml", "media//a.png#frame", "/ppt/slides/media/a.png"},
        {"/ppt/slides/slide1.xml", "../../ppt/../x.xml", "/x.xml"},
        {"/ppt/slides/slide1.xml", "../../..", nullptr},
        {"/ppt/slides/slide1.xml", "../../../etc/passwd", nullptr},
        {"/ppt/slides/slide1.xml", "..\\..\\evil.xml", nullptr},
        {"/ppt/slides/slide1.xml", "C:/evil.xml", nullptr},
        {"/ppt/slides/slide1.xml", "", nullptr},
    };
    for (const Case& c : cases) {
        auto resolved = ox::resolve_target(c.source, c.target);
        if (c.resolved) {
            ASSERT_TRUE(resolved) << c.target;
            EXPECT_EQ(*resolved, c.resolved);
            // Round trip through relative_target: it may spell the target differently from the
            // case, "./media/../x.xml" for one, but what it writes must resolve to the same part
            // again.
            EXPECT_EQ(ox::resolve_target(c.source, ox::relative_target(c.source, *resolved)), resolved);
        } else {
            EXPECT_FALSE(resolved) << c.target;
        }
    }
}

TEST(Package, HostileArchivesAreCorrupt) {
    // 2 << 20 is 2 MiB. That is twice the 1 MiB part limit of `small`, and above the 1 MiB from
    // which `expanding` looks at the ratio.
    const std::string big(2 << 20, 'a');  // compresses to a few kilobytes
    // The two limits are tried by separate archives: five entries against a maximum of four, and
    // one part of 2 MiB in an archive of just two entries, so that the entry count cannot be what
    // refuses it.
    ox::PackageLimits small;
    small.max_entries = 4;
    small.max_part_bytes = 1 << 20;
    // Keeps the default part size, so the ratio is what refuses the part. One repeated letter
    // deflates to a few kilobytes, which makes 2 MiB expand several hundredfold against the 100
    // allowed.
    ox::PackageLimits expanding;
    expanding.ratio_from_bytes = 1 << 20;
    expanding.max_ratio = 100;
    // Each case brings its own limits; an empty brace pair means the defaults. The name is printed
    // when an archive is let through, since the bytes would tell nothing.
    struct Case {
        const char* name;
        ox::Bytes zip;
        ox::PackageLimits limits;
    } cases[] = {
        {"not a zip", bytes("PK\3\4 and then nothing"), {}},
        {"empty", {}, {}},
        {"no content types", raw_zip({{"ppt/a.xml", "<a/>"}}), {}},
        {"climbing name", raw_zip({{"[Content_Types].xml", kTypes}, {"../evil.xml", "<a/>"}}), {}},
        {"absolute name", raw_zip({{"[Content_Types].xml", kTypes}, {"/etc/evil.xml", "<a/>"}}), {}},
        {"name held twice", raw_zip({{"[Content_Types].xml", kTypes}, {"a.xml", "1"}, {"A.XML", "2"}}), {}},
        {"too many entries",
         raw_zip({{"[Content_Types].xml", kTypes}, {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}), small},
        {"oversized part", raw_zip({{"[Content_Types].xml", kTypes}, {"big.xml", big}}), small},
        {"part expanding too far", raw_zip({{"[Content_Types].xml", kTypes}, {"big.xml", big}}), expanding},
        {"doctype in a part",
         raw_zip({{"[Content_Types].xml",
                   "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY a \"aaaa\">]><Types "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"}}),
         {}},
        {"malformed content types", raw_zip({{"[Content_Types].xml", "<Types"}}), {}},
        {"malformed relationships",
         raw_zip({{"[Content_Types].xml", kTypes}, {"_rels/.rels", "<Relationships><Relationship/>"}}), {}},
    };
    for (const Case& c : cases) EXPECT_NE(corrupt_reason(c.zip, c.limits), "") << c.name;
    // Below the size a ratio is asked of, the same part reads.
    ox::PackageReader plain(raw_zip({{"[Content_Types].xml", kTypes}, {"big.xml", big}}));
    // The same archive that failed under both tightened limits reads in full under the defaults,
    // which shows that the limits refused it and not its form.
    EXPECT_EQ(plain.part("/big.xml").size(), big.size());

    // A truncated archive: every cut of a sound one is refused or read whole, never a crash.
    ox::PackageWriter writer;
    writer.add_part("/a.xml", "application/xml", bytes("<a>" + std::string(5000, 'x') + "</a>"));
    ox::Bytes sound = writer.finish();
    // Steps of 97 bytes keep the number of cuts down while landing in different structures. It
    // begins at zero bytes and stops short of the full size, so each cut loses at least the last
    // byte of the end record that closes a zip.
    for (std::size_t cut = 0; cut < sound.size(); cut += 97) {
        ox::Bytes truncated(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_NE(corrupt_reason(truncated), "") << cut;
    }
}

// The offsets of an entry's local header and of its central directory record.
std::pair<std::size_t, std::size_t> headers_of(const ox::Bytes& zip, const std::string& name) {
    // npos stays in place when no header is found; callers have to check for it before using the
    // offsets.
    std::size_t local = std::string::npos, central = std::string::npos;
    const std::string all = text(zip);
    // The signature can also turn up by chance inside compressed data, so the name at its fixed
    // place is checked too: 30 bytes after the start of a local header, 46 after that of a
    // directory record. The name is matched as a prefix, so no other entry's name may begin with
    // it.
    for (std::size_t at = all.find("PK\3\4"); at != std::string::npos; at = all.find("PK\3\4", at + 1))
        if (all.compare(at + 30, name.size(), name) == 0) local = at;
    for (std::size_t at = all.find("PK\1\2"); at != std::string::npos; at = all.find("PK\1\2", at + 1))
        if (all.compare(at + 46, name.size(), name) == 0) central = at;
    return {local, central};
}

// Writes the lowest byte first, the byte order of zip headers: 0x01020304 becomes 04 03 02 01. The
// four bytes must already exist, as nothing is appended.
void put32(ox::Bytes& zip, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
uint32_t get32(const ox::Bytes& zip, std::size_t at) {
    uint32_t value = 0;
    // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a byte of 0x80 or
    // more moved up by 24 would not fit.
    for (int i = 0; i < 4; ++i) value |= uint32_t{zip[at + i]} << (8 * i);
    return value;
}

// Damage goes into both headers alike, so comparing the headers with each other finds nothing. The
// reader has to notice it from the data it unpacks.
TEST(Package, DamagedEntryDataIsCorrupt) {
    // A deflated part larger than a read's chunk and a stored one, each
    // damaged so that both headers still agree (the directory stays sound).
    std::string markup = "<a>";
    // Multiplying by 7919 and reducing modulo 10007 scatters the numbers: 0, 7919, 5831 and so on.
    // Varied digits keep the deflated stream long. The largest product, 19999 * 7919, is about 158
    // million and fits an int.
    for (int i = 0; i < 20000; ++i) markup += "<b n=\"" + std::to_string(i * 7919 % 10007) + "\"/>";
    markup += "</a>";
    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(3000, 'p');
    ox::PackageWriter writer;
    writer.add_part("/a.xml", "application/xml", bytes(markup));
    writer.add_part("/p.png", "image/png", bytes(picture));
    const ox::Bytes sound = writer.finish();
    {
        // Both parts must read back exactly before anything is damaged; otherwise a refusal
        // further down would prove nothing.
        ox::PackageReader reader(sound);
        EXPECT_EQ(text(reader.part("/a.xml")), markup);
        EXPECT_EQ(text(reader.part("/p.png")), picture);
    }
    // Says where a case does its damage: the recorded checksum, the recorded unpacked size, the
    // middle of the packed data, or close to its end.
    enum Field { kCrc, kSize, kData, kDataEnd };
    struct Case {
        const char* entry;
        Field field;
    } cases[] = {
        {"a.xml", kCrc}, {"a.xml", kData}, {"a.xml", kDataEnd},
        {"p.png", kCrc}, {"p.png", kSize}, {"p.png", kData},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so damages do not add up.
        ox::Bytes zip = sound;
        auto [local, central] = headers_of(zip, c.entry);
        ASSERT_NE(local, std::string::npos) << c.entry;
        ASSERT_NE(central, std::string::npos) << c.entry;
        // Data begins after the 30 fixed bytes, the name and the extra field, whose length stands
        // little-endian at offset 28. For a.xml without an extra field that is local + 35.
        const std::size_t data = local + 30 + std::strlen(c.entry) + (zip[local + 28] | (zip[local + 29] << 8));
        // Offset 18 of the local header holds the packed size. The reads and writes below use the
        // other fields: the CRC at 14 and the unpacked size at 22, which the directory record
        // keeps at 16 and 24.
        const uint32_t packed = get32(zip, local + 18);
        switch (c.field) {
            case kCrc:
                // Flipping the lowest bit is enough to make the checksum wrong while the data
                // stays sound.
                put32(zip, local + 14, get32(zip, local + 14) ^ 1);
                put32(zip, central + 16, get32(zip, central + 16) ^ 1);
                break;
            case kSize:
                // Tried as a refusal on the stored picture only, where packed and unpacked size
                // must be equal. The same change to the deflated part is expected to read, as the
                // end of this test shows.
                put32(zip, local + 22, get32(zip, local + 22) - 1);
                put32(zip, central + 24, get32(zip, central + 24) - 1);
                break;
            // One flipped bit halfway through. In the stored picture it changes a pixel byte and
            // nothing structural, so the checksum is what gives it away.
            case kData: zip[data + packed / 2] ^= 0x10; break;
            // The last but one byte of the packed data, so that nearly the whole part has been
            // unpacked by the time the damage is met.
            case kDataEnd: zip[data + packed - 2] ^= 0x55; break;
        }
        EXPECT_NE(corrupt_reason(zip), "") << c.entry << " " << c.field;
    }
    // A deflated part whose size the directory misstates reads whole by its CRC.
    ox::Bytes misstated = sound;
    auto [local, central] = headers_of(misstated, "a.xml");
    put32(misstated, local + 22, get32(misstated, local + 22) - 1);
    put32(misstated, central + 24, get32(misstated, central + 24) - 1);
    // One byte less is recorded than the stream holds, and yet the full markup comes back: the
    // recorded size does not cut the part short.
    EXPECT_EQ(text(ox::PackageReader(misstated).part("/a.xml")), markup);
}

TEST(Package, PartsOfOneLoadShareAParserSafely) {
    // Within a load the parts share one parser: one that is not well-formed
    // spoils none after it, nor do parts of many names, each read whole.
    ox::ReadBudget budget(uint64_t{1} << 30, uint64_t{1} << 24, uint64_t{1} << 30);
    // Flattens a document to its root's name followed by each child's name, v attribute and text.
    // `<a v="1">t</a>` gives " a=1t", and a child without v, like b in the later call, gives " b="
    // and its text.
    auto parsed = [](const std::string& markup) {
        ox::XmlDocument doc(bytes(markup), "part.xml");
        ox::XmlNode root = doc.root();
        std::string out(root.local_name());
        for (ox::XmlNode c : root.children()) out += " " + std::string(c.local_name()) + "=" + c.attr("v").value_or("") + c.text();
        return out;
    };
    EXPECT_EQ(parsed("<r xmlns=\"urn:x\"><a v=\"1\">t</a></r>"), "r a=1t");
    // Two failures in a row, of different kinds: an end tag that closes the wrong element, then a
    // root closed by another name with a namespace prefix in use. The next parse must show no
    // trace of either.
    EXPECT_THROW(parsed("<r><a></r>"), DotNetException);
    EXPECT_THROW(parsed("<r xmlns:p=\"urn:p\"><p:a/></q>"), DotNetException);
    EXPECT_EQ(parsed("<r><a v=\"2\"/><b>&amp;</b></r>"), "r a=2 b=&");
    // The round number is part of each name, so the three documents have no n-names in common and
    // 27000 different ones pass through. That is many for whatever table of names the parser
    // keeps.
    for (int round = 0; round < 3; ++round) {
        std::string many = "<r>";
        for (int i = 0; i < 9000; ++i) many += "<n" + std::to_string(round) + "_" + std::to_string(i) + "/>";
        many += "<last v=\"x\"/></r>";
        ox::XmlDocument doc(bytes(many), "many.xml");
        // 9000 numbered children and the one called last.
        EXPECT_EQ(doc.root().children().size(), 9001u);
        EXPECT_EQ(doc.root().child(nullptr, "last").attr("v").value_or(""), "x");
    }
    // After the large documents a small one still reads correctly.
    EXPECT_EQ(parsed("<r><a v=\"3\"/></r>"), "r a=3");
}

TEST(Package, XmlWriterEscapesAndReaderFindsByNamespace) {
    // Declared ahead of the writer and not passed to it, yet its count below shows the
    // replacements made while writing. Keep it in scope for as long as text is being written.
    ox::TextRepairs repairs;
    ox::XmlWriter xml;
    // a lone surrogate, U+FFFF, a sequence cut short: each one U+FFFD
    xml.open("p:sld").attr("xmlns:p", ox::ns::p).attr("name", "a\"<&>\tb\xED\xA0\x80\xEF\xBF\xBF\xE2\x82");
    // leaf() opens and closes its element in one call, so the last close() ends the slide. The
    // four-byte character after z is valid and must come through unchanged.
    xml.open("p:t").text("x < y & \x01z\xF0\x9F\x98\x80").close().leaf("p:empty").close();
    ox::Bytes data = xml.finish();
    // Three from the attribute, the lone surrogate, U+FFFF and the sequence cut short, and one
    // from the control character in the text.
    EXPECT_EQ(repairs.count(), 4u);
    ox::XmlDocument doc(data, "slide.xml");
    ox::XmlNode root = doc.root();
    EXPECT_TRUE(root.is(ox::ns::p, "sld"));
    // The tab survives although XML readers turn a literal tab in an attribute into a space, so
    // the writer must have written it as a character reference.
    EXPECT_EQ(root.attr("name").value(), "a\"<&>\tb\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(root.child(ox::ns::p, "t").text(), "x < y & \xEF\xBF\xBDz\xF0\x9F\x98\x80");
    EXPECT_TRUE(root.child(ox::ns::p, "empty"));
    // Same local name, other namespace: the lookup must not match on the name alone.
    EXPECT_FALSE(root.child(ox::ns::a, "t"));
    EXPECT_EQ(root.children().size(), 2u);

    std::string deep;
    // 300 levels of well-formed markup, so the depth is the only ground for refusing it.
    for (int i = 0; i < 300; ++i) deep += "<a>";
    for (int i = 0; i < 300; ++i) deep += "</a>";
    EXPECT_THROW(ox::XmlDocument(bytes(deep), "deep.xml"), DotNetException);
}

namespace {

// A relationships part's Relationship elements as the tree reader gives
// their attributes (or "corrupt"), and as the scanner does (or "declined").
std::string relationships_in_tree(const std::string& part) {
    try {
        ox::XmlDocument doc(bytes(part), "a.rels");
        ox::XmlNode root = doc.root();
        // Kept apart from "corrupt": the part parses, but its root has another name or namespace.
        // Neither answer can equal what the scanner's version returns for a part it accepts.
        if (!root.is(ox::ns::rels, "Relationships")) return "not relationships";
        std::string out;
        // Attributes are asked for in a fixed order, so their order in the markup does not matter.
        // Target="" gives "Target=;" and no Target at all gives "Target none;", which keeps empty
        // and absent apart. No relationships give an empty string.
        for (ox::XmlNode r : root.children(ox::ns::rels, "Relationship"))
            for (const char* name : {"Id", "Type", "Target", "TargetMode"})
                out += std::string(name) + (r.attr(name) ? "=" + *r.attr(name) : " none") + ";";
        return out;
    } catch (const DotNetException&) {
        return "corrupt";
    }
}
std::string relationships_scanned(const std::string& part) {
    // An empty result means the scanner passes the part on, not that the part is bad. Accepted
    // parts are written in the same format as by relationships_in_tree, so that the two strings
    // can be compared.
    auto scanned = ox::scan_relationships(bytes(part));
    if (!scanned) return "declined";
    std::string out;
    for (const ox::ScannedRelationship& r : *scanned)
        for (auto [name, value] : {std::pair{"Id", r.id}, {"Type", r.type}, {"Target", r.target}, {"TargetMode", r.target_mode}})
            out += std::string(name) + (value ? "=" + std::string(*value) : " none") + ";";
    return out;
}

}  // namespace

TEST(Package, RelationshipPartsScanAsTheTreeReadsThemOrDecline) {
    const std::string open = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const std::string rel = "<Relationship Id=\"rId1\" Type=\"http://t/slide\" Target=\"slides/slide1.xml\"/>";
    // The second element has its attributes in another order and a bare > inside a quoted value.
    // XML allows that, so the scanner must not take it for the end of the tag.
    const std::string plain = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n" + open + rel +
                              "<Relationship TargetMode=\"External\" Target=\"https://e.com/?a=b>c\" Id=\"rId2\" Type=\"h\"/></Relationships>";
    // `scanned` says whether the quick scanner should take the part. False does not mean
    // malformed: a comment before the root is good XML, but is left to the tree reader.
    struct Case {
        std::string part;
        bool scanned;
    } cases[] = {
        {plain, true},
        {open + "</Relationships>", true},
        {"<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'/>", true},
        {"<?xml version='1.0'?>\n" + open + "\n <Relationship\tId = 'a' Type=\"x'y\" Target=\"\"\n/>\n</Relationships >\n", true},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>" + open + "<Relationship/><Relationship Id=\"x\"/></Relationships>", true},
        {"<?xml version=\"1.0\" standalone=\"no\" ?>" + open + rel + "</Relationships>", true},
        // left to the tree reader: what it would alter, refuse or read otherwise
        {"\xEF\xBB\xBF" + open + rel + "</Relationships>", false},
        {" <?xml version=\"1.0\"?>" + open + "</Relationships>", false},
        {"<?xml version=\"1.1\"?>" + open + "</Relationships>", false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + open + "</Relationships>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" version=\"1.0\"?>" + open + "</Relationships>", false},
        {"<?xml-stylesheet href=\"a\"?>" + open + "</Relationships>", false},
        {"<!-- c -->" + open + "</Relationships>", false},
        {"<Relationships/>", false},
        {"<Relationships xmlns=\"http://other\"/>", false},
        {"<r:Relationships xmlns:r=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>", false},
        {"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\" a=\"b\"/>", false},
        {open + "<Relationship Id=\"a&amp;b\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a\tb\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"\xC3\xA9\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a<b\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a\" Id=\"b\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a\"Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a\" Kind=\"k\" Type=\"t\" Target=\"x\"/></Relationships>", false},
        {open + "<Relationship Id=\"a\" Type=\"t\" Target=\"x\"></Relationship></Relationships>", false},
        {open + "<Relationships/></Relationships>", false},
        {open + "<Other/></Relationships>", false},
        {open + "text</Relationships>", false},
        {open + "<![CDATA[ ]]></Relationships>", false},
        {open + rel + "</Relationships><!-- after -->", false},
        {open + rel + "</Relationships>" + std::string(1, '\0'), false},
        {open + rel + "</Relationship>", false},
        {open + rel, false},
    };
    for (const Case& c : cases) {
        const std::string scanned = relationships_scanned(c.part);
        EXPECT_EQ(scanned != "declined", c.scanned) << c.part;
        if (scanned != "declined") {
            // Where the scanner does answer, it must agree with the tree exactly. A part the tree
            // calls corrupt fails here, since the two strings then differ.
            EXPECT_EQ(scanned, relationships_in_tree(c.part)) << c.part;
        }
    }
    // no cut of a sound part is read as one
    for (std::size_t cut = 0; cut < plain.size(); ++cut)
        EXPECT_EQ(relationships_scanned(plain.substr(0, cut)), "declined") << cut;
}

namespace {

// What a reader sees of a part: each element's name, namespace,
// attributes, declarations, content, text and markup, depth-first; or the
// corrupt-file message.
std::string read_view(const std::string& markup) {
    try {
        ox::XmlDocument doc(bytes(markup), "part.xml");
        std::string out;
        // An explicit stack takes the place of recursion. The node is copied out before pop_back,
        // since a reference to the last element would not survive it.
        std::vector<ox::XmlNode> pending{doc.root()};
        while (!pending.empty()) {
            ox::XmlNode node = pending.back();
            pending.pop_back();
            out += "<" + std::string(node.local_name()) + "|" + std::string(node.namespace_uri()) + (node.bare() ? "|bare" : "");
            for (const auto& a : node.attributes()) out += " " + a.ns_uri + "|" + a.prefix + "|" + a.local + "=" + a.value;
            for (const auto& [prefix, uri] : node.declarations()) out += " xmlns:" + prefix + "=" + uri;
            // Content lists child elements and text runs in document order: an element shows as
            // [e] and a run as its text in brackets. Text on either side of a child therefore
            // stays distinguishable, which the joined text() would not show.
            for (const auto& [child, run] : node.content()) out += child ? "[e]" : "[" + run + "]";
            out += " text=" + node.text() + " markup=" + node.markup() + "\n";
            std::vector<ox::XmlNode> children = node.children();
            // Pushed in reverse, so the first child lies on top of the stack and is visited next:
            // for children b and c, c goes in first and b comes out first.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        return out;
    } catch (const DotNetException& e) {
        // The message is kept and not just the fact of refusal, because tests compare its wording
        // between two ways of reading.
        return "corrupt: " + e.message;
    }
}

// nested(2, "t") gives <a><a>t</a></a>. The depth counts the a elements only, so an element or
// text passed as `inner` comes on top of it.
std::string nested(int depth, const std::string& inner) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += "<a>";
    out += inner;
    for (int i = 0; i < depth; ++i) out += "</a>";
    return out;
}

}  // namespace

TEST(Package, AMarkupCheckRefusesWhatAReadRefuses) {
    // The check without a tree refuses each part as the tree's reading does, with its message.
    const std::string parts[] = {
        "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", "<r><a></r>", "", "<?xml version=\"1.0\"?>",
        nested(300, "<b/>"), "<r a=\"1\" a=\"2\"/>",
    };
    for (const std::string& part : parts) {
        SCOPED_TRACE(part.substr(0, 60));
        std::string checked;
        try {
            // The callback does nothing, as only the refusal counts here. If the check lets a part
            // through, `checked` stays empty and cannot match the tree's message.
            ox::check_markup(bytes(part), "part.xml", [](const ox::MarkupStart&) {});
        } catch (const DotNetException& e) {
            checked = "corrupt: " + e.message;
        }
        // rfind with position 0 tests for a prefix. It makes sure the case is one the tree really
        // refuses before the two messages are compared.
        ASSERT_EQ(read_view(part).rfind("corrupt", 0), 0u);
        EXPECT_EQ(checked, read_view(part));
    }
    // What it sees of a part read alike: each element's depth, names and attributes of no namespace.
    std::string seen;
    ox::check_markup(bytes("<r xmlns=\"urn:r\" v=\"1\"><a xmlns:p=\"urn:p\" p:v=\"2\" w=\"x y\"/><b/></r>"), "part.xml",
                     [&](const ox::MarkupStart& e) {
                         // Depth counts from 1 at the root. On a, attr("v") finds nothing because
                         // p:v lies in a namespace, so a dash is printed; w has none and is found.
                         // Both children inherit the default namespace urn:r.
                         seen += std::to_string(e.depth) + e.local + "@" + e.uri + "=" + std::string(e.attr("v").value_or("-")) +
                                 "," + std::string(e.attr("w").value_or("-")) + " ";
                     });
    EXPECT_EQ(seen, "1r@urn:r=1,- 2a@urn:r=-,x y 2b@urn:r=-,- ");
}

namespace {

// Each element as the tree holds it, depth-first: depth, name, namespace and
// attributes (namespace, prefix, name, value); or the corrupt-file message.
std::string tree_elements(const std::string& markup) {
    try {
        ox::XmlDocument doc(bytes(markup), "part.xml");
        std::string out;
        // The depth travels with the node, starting at 1 for the root to match the depth the scan
        // reports.
        std::vector<std::pair<ox::XmlNode, int>> pending{{doc.root(), 1}};
        while (!pending.empty()) {
            // Copies the pair out of the vector, so node and depth stay valid after the pop_back
            // on the next line and the pushes further down.
            auto [node, depth] = pending.back();
            pending.pop_back();
            out += std::to_string(depth) + " " + std::string(node.local_name()) + "|" + std::string(node.namespace_uri());
            for (const auto& a : node.attributes()) out += " " + a.ns_uri + "|" + a.prefix + "|" + a.local + "=" + a.value;
            out += "\n";
            std::vector<ox::XmlNode> children = node.children();
            for (auto c = children.rbegin(); c != children.rend(); ++c) pending.emplace_back(*c, depth + 1);
        }
        return out;
    } catch (const DotNetException& e) {
        return "corrupt: " + e.message;
    }
}

// The same as the plain-form scan sees it ("declined": not in the plain form).
std::string scanned_elements(const std::string& markup) {
    std::string out;
    // Namespace and prefix pointers may be null, where an element has no namespace or an attribute
    // no prefix; they become empty strings, as the tree gives them.
    auto text = [](const void* p) { return p ? std::string(static_cast<const char*>(p)) : std::string(); };
    bool plain = ox::scan_plain_markup(bytes(markup), [&](const ox::MarkupStart& e) {
        out += std::to_string(e.depth) + " " + e.local + "|" + text(e.uri);
        // Attributes come as a flat array, five pointers for each: local name, prefix, namespace,
        // start of the value and its end. The value has no terminator of its own, so its length is
        // the distance between the last two.
        const auto* a = static_cast<const unsigned char* const*>(e.attributes);
        for (int i = 0; i < e.attribute_count; ++i, a += 5)
            out += " " + text(a[2]) + "|" + text(a[1]) + "|" + text(a[0]) + "=" +
                   std::string(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
        out += "\n";
    });
    // Elements are reported while the scan runs, so `out` may already hold some when a later byte
    // makes it decline. That partial list is thrown away.
    return plain ? out : "declined";
}

}  // namespace

TEST(Package, EntryCrcsAreZlibs) {
    // every length and alignment about the 64- and 16-byte strides, carried on from any value
    std::vector<uint8_t> data(70000);
    uint32_t seed = 12345;
    // The shift by 23 leaves the top nine bits of the seed, of which the byte keeps the lower
    // eight.
    for (uint8_t& b : data) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 23);
    // Starting offsets 0 to 16 go through each position relative to a 16-byte boundary and one
    // beyond. With sizes from 0 to 599 this makes 10200 comparisons, the empty range included.
    for (std::size_t at = 0; at < 17; ++at)
        for (std::size_t size = 0; size < 600; ++size) {
            // Each comparison starts from a new value, so carrying on a checksum is tested along
            // with starting one.
            const uint32_t from = seed = seed * 1103515245u + 12345u;
            ASSERT_EQ(ox::crc32_of(from, data.data() + at, size), crc32_z(from, data.data() + at, size)) << at << " " << size;
        }
    // Long runs, where the bulk loop does most of the work; 69999 also leaves a remainder over 16
    // and stays inside the 70000 bytes.
    for (std::size_t size : {4096u, 65536u, 69999u}) EXPECT_EQ(ox::crc32_of(0, data.data(), size), crc32_z(0, data.data(), size));
    // The well-known check value of CRC-32, which does not depend on zlib's answer. The length 9
    // leaves out the literal's terminator.
    EXPECT_EQ(ox::crc32_of(0, reinterpret_cast<const uint8_t*>("123456789"), 9), 0xCBF43926u);
}

TEST(Package, APlainMarkupScanSeesWhatTheParserSees) {
    // Gathers in one part what the scan must handle itself: entities in text, both quote styles,
    // spaces around = and before >, characters of two to four bytes, ]] without a >, a default
    // namespace switched off by xmlns="", and the prefix c bound anew further in.
    const std::string chart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:chart><c:plotArea><c:barChart>"
        "<c:ser><c:tx><c:v>Sales &amp; costs &lt;Q1&gt;</c:v></c:tx><c:cat><c:ptCount val=\"2\"/>"
        "<c:pt idx='0'><c:v>1.5</c:v></c:pt></c:cat></c:ser></c:barChart></c:plotArea></c:chart >"
        "<c:txPr><a:p><a:r><a:t xml:space=\"preserve\" lang=\"fr\">\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x88\t]]</a:t>"
        "</a:r></a:p></c:txPr><d xmlns=\"urn:d\"><e xmlns=\"\" f = \"g\"/><c:h xmlns:c=\"urn:c2\"/></d></c:chartSpace>\n ";
    // `plain` is whether the scan should take the markup in. Some cases marked false are good XML
    // the tree can read, such as 201 nested elements against the scan's 200, or a comment inside
    // the root.
    struct Case {
        std::string markup;
        bool plain;
    };
    const Case cases[] = {
        {chart, true},
        {"<r/>", true},
        {"<r a='1' b=\"2\"></r  >", true},
        {nested(200, "t"), true},
        {nested(201, ""), false},
        {"<r><!-- c --></r>", false},
        {"<r><?pi x?></r>", false},
        {"<r><![CDATA[x]]></r>", false},
        {"<!DOCTYPE r><r/>", false},
        {"<r>&#38;</r>", false},
        {"<r>&nbsp;</r>", false},
        {"<r>a ]]> b</r>", false},
        {"<r a=\"&amp;\"/>", false},
        {"<r a=\"x\ty\"/>", false},
        {"<r a=\"1\" a=\"2\"/>", false},
        {"<r xmlns:p=\"urn:p\" xmlns:q=\"urn:p\" p:a=\"1\" q:a=\"2\"/>", false},
        {"<r xmlns:p=\"urn:p\" xmlns:p=\"urn:q\"/>", false},
        {"<r xmlns:p=\"\"/>", false},
        {"<r xmlns=\"http://www.w3.org/XML/1998/namespace\"/>", false},
        {"<r xmlns=\"urn:a b\"/>", false},
        {"<p:r/>", false},
        {"<r p:a=\"1\"/>", false},
        {"<xml:r/>", false},
        {"<r>\x01</r>", false},
        {"<r>\xC2\x85</r>", false},
        {"<r>\xC3</r>", false},
        {"<r>\xED\xA0\x80</r>", false},
        {"<r>\xEF\xBF\xBE</r>", false},
        {"\xEF\xBB\xBF<r/>", false},
        {"<r></s>", false},
        {"<r/><r/>", false},
        {"x<r/>", false},
        {"<r/>x", false},
        {"<r a=\"1\"b=\"2\"/>", false},
        {"<r:a:b xmlns:r=\"urn:r\"/>", false},
        {"<?xml version='1.0'?><r/>", true},
        {"<?xml version=\"1.1\"?><r/>", false},
        {"", false},
        {"<r>", false},
        {"<" + std::string(1000, 'n') + "/>", true},
        {"<" + std::string(1001, 'n') + "/>", false},
        {"<r a" + std::string(60000, 'n') + "=\"1\"/>", false},
    };
    for (const Case& c : cases) {
        // Shortened because some cases run to thousands of characters.
        SCOPED_TRACE(c.markup.substr(0, 80));
        const std::string scanned = scanned_elements(c.markup);
        EXPECT_EQ(scanned != "declined", c.plain);
        if (scanned != "declined") {
            EXPECT_EQ(scanned, tree_elements(c.markup));
        }
    }
    // a scan that takes a part in sees what the parser sees of it, whatever one byte of it is changed to, cut
    // at or inserted
    const std::string bytes_tried("<>&;\"'=:/ a1\t\r\0\x7f\x80\xC2\xC3\xEF]!?-", 24);
    std::size_t taken = 0;
    for (std::size_t at = 0; at < chart.size(); ++at) {
        // For each position: the text cut there, the text with that byte left out, then 24
        // replacements and 24 insertions, which makes 50 variants.
        std::vector<std::string> changed{chart.substr(0, at), chart.substr(0, at) + chart.substr(at + 1)};
        for (char b : bytes_tried) {
            changed.push_back(chart.substr(0, at) + b + chart.substr(at + 1));
            changed.push_back(chart.substr(0, at) + b + chart.substr(at));
        }
        for (const std::string& markup : changed) {
            const std::string scanned = scanned_elements(markup);
            // Declining is allowed for any variant, as the tree then decides. Only an answer can
            // be wrong.
            if (scanned == "declined") continue;
            ++taken;
            // If the scan accepted something the parser refuses, the tree's side would be a
            // corrupt message and the strings would differ. Stops at the first mismatch, with its
            // position.
            ASSERT_EQ(scanned, tree_elements(markup)) << at << ": " << markup;
        }
    }
    // Without this, a scan that declined everything would pass the loop without a single
    // comparison.
    EXPECT_GT(taken, 1000u);
}

// Runs the same markup twice, with and without the namespace's name in a comment outside the root,
// and expects the same view or the same refusal. The cases include limits of depth, entities,
// split text and undeclared prefixes.
TEST(Package, PartsReadAlikeWhereMarkupCompatibilityApplies) {
    // A part that names the markup-compatibility namespace (here in a
    // comment) is read where compatibility is applied, others as they are
    // parsed: both read the same.
    const std::string kNamesIt = "<!-- http://schemas.openxmlformats.org/markup-compatibility/2006 -->";
    const std::string cases[] = {
        "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:a p:x=\"1\" y=\"2\"/><b xmlns=\"\"><c/></b><p:d xmlns:p=\"urn:q\"><p:e/></p:d></r>",
        "<r a=\"&amp;&#38;&lt;&gt;&quot;&apos;&#x41;&#38;#38;\" b=\"t\tn\nr\r\" c=\"\"/>",
        "<r>one &amp; <!-- between --> two<![CDATA[ <three> ]]><?pi x?>&#x263A;<e/>  <e>x</e>\n</r>",
        "<r xmlns:p=\"urn:p\"><u:a u:x=\"1\" xml:lang=\"en\" xml:space=\"preserve\"/><p:b q:y=\"2\"/></r>",
        "<p:r xmlns:p=\"urn:p\" xmlns:s=\"urn:s\"><p:a><s:b s:c=\"1\">t</s:b></p:a><p:z/></p:r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<r>\xC3\xA9</r>",
        nested(256, ""), nested(255, "t"), nested(256, "t"), nested(256, "<!--c-->"), nested(257, ""), nested(300, ""),
        "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", "<!DOCTYPE r><r/>", "<r><a></r>", "<r>&undeclared;</r>", "", "text",
    };
    for (const std::string& markup : cases) {
        SCOPED_TRACE(markup.substr(0, 120));
        std::string as_parsed = read_view(markup);
        EXPECT_EQ(as_parsed, read_view(markup + kNamesIt));
        // An XML declaration has to be the very first thing in a part, so no comment can be put in
        // front of one. After the root a comment is allowed either way.
        if (markup.rfind("<?xml", 0) != 0) {
            EXPECT_EQ(as_parsed, read_view(kNamesIt + markup)) << "before the root";
        }
    }
    // Marks the depth limit exactly. 256 empty elements read, and so do 255 with text inside. 256
    // with text are refused, so text counts as a level of its own.
    EXPECT_EQ(read_view(nested(256, "")).rfind("corrupt", 0), std::string::npos);
    EXPECT_EQ(read_view(nested(255, "t")).rfind("corrupt", 0), std::string::npos);
    EXPECT_EQ(read_view(nested(256, "t")), "corrupt: The presentation file is damaged and cannot be read: the part part.xml is empty or nested too deeply.");
    EXPECT_EQ(read_view("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"),
              "corrupt: The presentation file is damaged and cannot be read: the part part.xml declares a document type.");
    EXPECT_EQ(read_view("<r><a></r>"), "corrupt: The presentation file is damaged and cannot be read: the part part.xml is not well-formed XML.");
    // References are resolved once: &#38;#38; becomes the text &#38; and not a lone ampersand. The
    // space and bar after it start the next attribute, which shows that the value ends there. The
    // index ties this to the second case of the list.
    EXPECT_NE(read_view(cases[1]).find("|a=&&<>\"'A&#38; |") , std::string::npos);
}

// Markup compatibility as a part is parsed: (the root's content, the
// elements read below the root, each with what it holds in parentheses;
// whether a block was dropped whole).
struct CompatibilityCase {
    const char* name;
    const char* content;
    // In the format of element_names: local names in document order, children in parentheses.
    const char* children;
    // True when a block had neither a choice the reader understands nor a fallback, so nothing of
    // it was left.
    bool dropped;
};

namespace {

// Gives only local names: a grp holding second becomes "grp(second)", and a childless element has
// no parentheses. Text, attributes and namespaces do not show, so cases differing in those alone
// would look alike.
std::string element_names(const ox::XmlNode& node) {
    std::string out;
    for (const ox::XmlNode& child : node.children()) {
        out += (out.empty() ? "" : " ") + std::string(child.local_name());
        if (!child.children().empty()) out += "(" + element_names(child) + ")";
    }
    return out;
}

const std::string kMc = "http://schemas.openxmlformats.org/markup-compatibility/2006";

// Declares p, a and mc on the root, so content may use these prefixes freely. Any other prefix
// must be declared in the content itself, and zz, which is not, stands for a requirement that
// cannot be met.
std::string slide_of(const std::string& content) {
    return std::string("<p:sld xmlns:p=\"") + ox::ns::p + "\" xmlns:a=\"" + ox::ns::a + "\" xmlns:mc=\"" + kMc + "\">" +
           content + "</p:sld>";
}

}  // namespace

TEST(Package, MarkupCompatibilityChoosesWhatTheReaderUnderstands) {
    // In the second case zz has no declaration, so its choice is passed over. The next requires p
    // and a, both understood, and its two children take the block's place; the fallback is not
    // read, and p:after follows as before: "chosen too after".
    const CompatibilityCase cases[] = {
        {"unknown choice: the fallback",
         "<mc:AlternateContent><mc:Choice xmlns:n=\"urn:new\" Requires=\"n\"><n:x/></mc:Choice>"
         "<mc:Fallback><p:old/></mc:Fallback></mc:AlternateContent>", "old", false},
        {"first understood choice",
         "<mc:AlternateContent><mc:Choice Requires=\"zz\"><p:undeclared/></mc:Choice>"
         "<mc:Choice Requires=\"p a\"><p:chosen/><p:too/></mc:Choice><mc:Fallback><p:old/></mc:Fallback>"
         "</mc:AlternateContent><p:after/>", "chosen too after", false},
        {"a choice requiring one namespace it does not understand is passed over",
         "<mc:AlternateContent><mc:Choice xmlns:n=\"urn:new\" Requires=\"p n\"><p:x/></mc:Choice>"
         "<mc:Choice Requires=\"\"><p:y/></mc:Choice><mc:Fallback><p:old/></mc:Fallback></mc:AlternateContent>",
         "old", false},
        {"a block in the fallback",
         "<mc:AlternateContent><mc:Choice Requires=\"zz\"><p:x/></mc:Choice><mc:Fallback><mc:AlternateContent>"
         "<mc:Choice Requires=\"a\"><p:inner/></mc:Choice></mc:AlternateContent></mc:Fallback>"
         "</mc:AlternateContent>", "inner", false},
        {"a block in the choice, in an element of it",
         "<mc:AlternateContent><mc:Choice Requires=\"p\"><mc:AlternateContent><mc:Choice Requires=\"zz\"/>"
         "<mc:Fallback><p:first/></mc:Fallback></mc:AlternateContent><p:grp><mc:AlternateContent>"
         "<mc:Choice Requires=\"a\"><p:second/></mc:Choice></mc:AlternateContent></p:grp></mc:Choice>"
         "</mc:AlternateContent>", "first grp(second)", false},
        {"neither", "<p:before/><mc:AlternateContent><mc:Choice Requires=\"zz\"><p:x/></mc:Choice>"
         "</mc:AlternateContent>", "before", true},
        {"ignorable left out, other unknown kept, extension lists whole",
         "<p:grp xmlns:i=\"urn:ignorable\" xmlns:k=\"urn:kept\" mc:Ignorable=\"i\"><i:gone/><k:kept/>"
         "<p:extLst><i:inside/></p:extLst></p:grp>", "grp(kept extLst(inside))", false},
        {"an ignorable namespace the reader understands kept; what is ignorable is so in every descendant",
         "<p:grp mc:Ignorable=\"a\"><a:kept/></p:grp><p:grp xmlns:i=\"urn:i\"><i:kept/>"
         "<p:grp mc:Ignorable=\"i\"><i:gone/><p:inner><i:gone/></p:inner></p:grp></p:grp>",
         "grp(kept) grp(kept grp(inner))", false},
        {"content a block leaves stands where the block stood, ignorables left out of it",
         "<p:grp xmlns:i=\"urn:i\" mc:Ignorable=\"i\"><mc:AlternateContent><mc:Choice Requires=\"p\"><i:gone/><p:kept/>"
         "</mc:Choice></mc:AlternateContent></p:grp>", "grp(kept)", false},
        {"the content of ignorable elements ProcessContent names read in their place",
         "<p:grp xmlns:i=\"urn:i\" mc:Ignorable=\"i\" mc:ProcessContent=\"i:wrap\"><i:wrap><p:kept/><i:wrap><p:deeper/>"
         "</i:wrap></i:wrap><i:other><p:lost/></i:other></p:grp><p:grp xmlns:i=\"urn:i\" mc:Ignorable=\"i\" "
         "mc:ProcessContent=\"i:*\"><i:any><p:also/></i:any></p:grp>",
         "grp(kept deeper) grp(also)", false},
        {"ProcessContent of an element not ignorable changes nothing",
         "<p:grp xmlns:k=\"urn:k\" mc:ProcessContent=\"k:wrap\"><k:wrap><p:inside/></k:wrap></p:grp>",
         "grp(wrap(inside))", false},
        {"MustUnderstand of namespaces some reader takes in",
         "<p:grp xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" mc:MustUnderstand=\"a p14\"/>",
         "grp", false},
        {"MustUnderstand of a namespace no reader takes in",
         "<p:grp xmlns:n=\"urn:new\" mc:MustUnderstand=\"n\"/><mc:AlternateContent><mc:Choice Requires=\"p\">"
         "<p:x xmlns:n=\"urn:new\" mc:MustUnderstand=\"a n\"/></mc:Choice></mc:AlternateContent>",
         "grp x", false},
        {"MustUnderstand in content not read",
         "<mc:AlternateContent><mc:Choice Requires=\"zz\"><p:x xmlns:n=\"urn:new\" mc:MustUnderstand=\"n\"/>"
         "</mc:Choice><mc:Fallback><p:old/></mc:Fallback></mc:AlternateContent>", "old", false},
    };
    for (const CompatibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is static and keeps running across documents, so only its change during this
        // one says anything. It must be taken before the document is constructed.
        uint64_t before = ox::XmlDocument::alternates_dropped();
        ox::XmlDocument doc(bytes(slide_of(c.content)), "slide.xml");
        EXPECT_EQ(element_names(doc.root()), c.children);
        EXPECT_EQ(ox::XmlDocument::alternates_dropped() != before, c.dropped);
    }
    // MustUnderstand is not enforced: a namespace no reader takes in is read
    // past, as the other readers of these files read it, wherever it stands.
    EXPECT_EQ(read_view("<r xmlns:mc=\"" + kMc + "\" xmlns:n=\"urn:new\" mc:MustUnderstand=\"n\"/>").rfind("corrupt", 0),
              std::string::npos);
}

// Checks the markup written out again after a block is replaced by its content, since a prefix
// declared on the removed elements would otherwise be left without a binding.
TEST(Package, ContentABlockLeavesKeepsItsNamespaces) {
    // Content keeps the namespaces declared on the block it leaves: each
    // declared again on the first element naming it, or bound to one of
    // the same URI in scope where the content goes.
    struct Case {
        const char* content;
        const char* markup;  // the root's
    };
    const std::string p = ox::ns::p;
    // In the first case p:t is the first to name x and gets the declaration, which covers x:u
    // inside it; its sibling x:w needs one of its own. In the third, q and the root's k mean the
    // same URI, so the content takes the prefix k.
    const Case cases[] = {
        {"<mc:AlternateContent><mc:Choice xmlns:x=\"urn:x\" Requires=\"p\"><p:t x:v=\"1\"><x:u/></p:t><x:w/>"
         "</mc:Choice></mc:AlternateContent>",
         "<p:t xmlns:x=\"urn:x\" x:v=\"1\"><x:u/></p:t><x:w xmlns:x=\"urn:x\"/>"},
        {"<mc:AlternateContent xmlns:y=\"urn:y\"><mc:Choice Requires=\"p\"><y:t/></mc:Choice></mc:AlternateContent>",
         "<y:t xmlns:y=\"urn:y\"/>"},
        {"<mc:AlternateContent><mc:Choice xmlns:q=\"urn:k\" Requires=\"p\"><q:t q:v=\"1\"/></mc:Choice>"
         "</mc:AlternateContent>",
         "<k:t k:v=\"1\"/>"},
        {"<mc:AlternateContent><mc:Choice xmlns=\"urn:d\" Requires=\"p\"><t><u/></t></mc:Choice></mc:AlternateContent>",
         "<t xmlns=\"urn:d\"><u/></t>"},
        {"a<mc:AlternateContent><mc:Choice Requires=\"p\">b<p:x/>c</mc:Choice></mc:AlternateContent>d"
         "<mc:AlternateContent><mc:Choice Requires=\"zz\"/></mc:AlternateContent>e",
         "ab<p:x/>cde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Declares k besides the usual prefixes, for the case where content is bound to a prefix
        // already in scope.
        std::string open = "<p:sld xmlns:p=\"" + p + "\" xmlns:k=\"urn:k\" xmlns:mc=\"" + kMc + "\">";
        ox::XmlDocument doc(bytes(open + c.content + "</p:sld>"), "slide.xml");
        // Compares the root's markup as a whole, so a declaration too many fails as surely as one
        // too few. In the last case the texts around the blocks run together to "ab" and "cde",
        // the dropped block leaving nothing.
        EXPECT_EQ(doc.root().markup(), open + c.markup + "</p:sld>");
    }
    // Here mc is declared on the block itself and x on the choice, and the root knows neither.
    // Both the element and its attribute depend on a declaration that disappears with the block.
    ox::XmlDocument moved(bytes("<p:sld xmlns:p=\"" + p + "\"><mc:AlternateContent xmlns:mc=\"" + kMc +
                                "\"><mc:Choice xmlns:x=\"" + ox::ns::a +
                                "\" Requires=\"x\"><x:t x:v=\"1\"/></mc:Choice></mc:AlternateContent></p:sld>"),
                          "slide.xml");
    // Looked up by namespace and not by prefix, so it is found only if the binding was carried
    // over.
    ox::XmlNode t = moved.root().child(ox::ns::a, "t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t.attr("v", ox::ns::a).value_or(""), "1");
    // The element's markup taken by itself carries the declaration of x, once, ahead of the
    // attribute that uses it.
    EXPECT_EQ(t.markup(), std::string("<x:t xmlns:x=\"") + ox::ns::a + "\" x:v=\"1\"/>");
}
