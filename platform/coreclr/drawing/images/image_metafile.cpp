// Metafiles of the stand-in: placeable WMF and EMF files, their headers
// (kind, bounds, resolution, sizes) and their records played into the
// image's pixels (metafile_player.h); MetafileHeader's kind tests.
#include <algorithm>
#include <cstring>

#include "runtime/interop.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_limits.h"
#include "drawing/images/image_load.h"
#include "drawing/images/metafile_player.h"
#include "gen_imaging_delegates.h"

namespace velmora::standin::drawing {

namespace {

namespace gs = velmora::standin::gen;

// MetafileType values.
constexpr int64_t kWmfPlaceable = 2, kEmf = 3, kEmfPlusOnly = 4, kEmfPlusDual = 5;

// Sign-extends, so the bytes FF FF give -1. Fields that are unsigned are cast back to uint16_t by
// the caller.
int32_t le16s(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// What read_facts gathers for both load_metafile and header_of. The bounds are in the file's own
// units, with dpi_x and dpi_y saying how many of them make an inch. `size` counts bytes while
// `words` counts 16-bit words.
struct MetafileFacts {
    int64_t type = 0;
    RectangleRec bounds{};
    double dpi_x = 96, dpi_y = 96;
    int64_t size = 0, version = 0, emf_plus_header_size = 0;
    // The WMF header that follows a placeable header.
    int64_t header_size = 0, max_record = 0, objects = 0, parameters = 0, words = 0, wmf_type = 0;
};

// Either returns facts with the type set or throws; there is no partly filled result. The WMF
// branch needs the 22-byte placeable header and the 18-byte header after it, the EMF branch the 88
// bytes of the basic header record.
MetafileFacts read_facts(const Bytes& data) {
    MetafileFacts facts;
    const uint8_t* p = data.data();
    if (sniff(data) == RawFormat::wmf && data.size() >= 22 + 18) {
        int32_t left = le16s(p + 6), top = le16s(p + 8), right = le16s(p + 10), bottom = le16s(p + 12);
        // Units per inch are unsigned, so 40000 must not be read as a negative number.
        int32_t inch = static_cast<uint16_t>(le16s(p + 14));
        // The right and bottom edges are exclusive here, so equal edges mean an empty picture and
        // are refused.
        if (inch <= 0 || right <= left || bottom <= top) throw_invalid_parameter();
        facts.type = kWmfPlaceable;
        facts.bounds = {left, top, right - left, bottom - top};
        // The units per inch take the place of a resolution: with 1440 units per inch, bounds 2880
        // wide are two inches.
        facts.dpi_x = facts.dpi_y = inch;
        const uint8_t* h = p + 22;
        facts.wmf_type = le16s(h);
        facts.header_size = le16s(h + 2);
        facts.version = static_cast<uint16_t>(le16s(h + 4));
        facts.words = le32(h + 6);
        facts.objects = le16s(h + 10);
        facts.max_record = le32(h + 12);
        facts.parameters = le16s(h + 16);
        // The header counts 16-bit words, so 500 words are reported as 1000 bytes.
        facts.size = static_cast<int64_t>(facts.words) * 2;
        return facts;
    }
    if (sniff(data) == RawFormat::emf && data.size() >= 88 && le32(p) == 1) {
        auto i32 = [&](std::size_t at) { return static_cast<int32_t>(le32(p + at)); };
        int32_t left = i32(8), top = i32(12), right = i32(16), bottom = i32(20);
        int32_t device_x = i32(72), device_y = i32(76), mm_x = i32(80), mm_y = i32(84);
        // EMF bounds include their last row and column, so equal edges are a one-pixel picture and
        // pass. The device and millimetre sizes must be positive because the resolution is
        // computed from them.
        if (right < left || bottom < top || device_x <= 0 || device_y <= 0 || mm_x <= 0 || mm_y <= 0)
            throw_invalid_parameter();
        facts.type = kEmf;
        // An EMF+ header in the comment right after the header makes it EMF+
        // (dual when its flags say the EMF records draw the picture too).
        const std::size_t after = le32(p + 4);
        // The size checks come first in the chain, so the reads that follow stay inside the data.
        // The record must be a comment whose bytes spell EMF+ and whose first inner record is the
        // EMF+ header. If a test fails, the file is still accepted as plain EMF.
        if (after % 4 == 0 && after >= 88 && after <= data.size() && data.size() - after >= 12 + 28 &&
            le32(p + after) == 70 && le32(p + after + 12) == 0x2B464D45 &&
            (le32(p + after + 16) & 0xFFFF) == 0x4001 && le32(p + after + 8) >= 4 + 28) {
            facts.type = (le32(p + after + 16) >> 16) & 1 ? kEmfPlusDual : kEmfPlusOnly;
            facts.emf_plus_header_size = le32(p + after + 20);
        }
        // The added 1 accounts for the inclusive edges: 0 to 99 is 100 pixels.
        facts.bounds = {left, top, right - left + 1, bottom - top + 1};
        // Pixels per millimetre times 25.4 gives pixels per inch: 1920 pixels over 508 mm is 96.
        facts.dpi_x = device_x * 25.4 / mm_x;
        facts.dpi_y = device_y * 25.4 / mm_y;
        facts.version = le32(p + 44);
        facts.size = le32(p + 48);
        return facts;
    }
    // Reached for bytes that are neither kind, and for files too short for the header their branch
    // reads.
    throw_invalid_parameter();
}

void* header_of(const MetafileFacts& facts) {
    void* header = gs::new_object("System.Drawing.Imaging.MetafileHeader");
    auto object = gs::self(header);
    object->set("Type", facts.type);
    // Stored as the raw bytes of the RectangleRec, so whoever reads the property must use the same
    // layout.
    object->set("Bounds", std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&facts.bounds),
                                               reinterpret_cast<const uint8_t*>(&facts.bounds) + sizeof facts.bounds));
    object->set("DpiX", facts.dpi_x);
    object->set("DpiY", facts.dpi_y);
    // The logical resolution is a fixed 96 and does not follow the file's own.
    object->set("LogicalDpiX", int64_t{96});
    object->set("LogicalDpiY", int64_t{96});
    object->set("MetafileSize", facts.size);
    object->set("Version", facts.version);
    object->set("EmfPlusHeaderSize", facts.emf_plus_header_size);
    if (facts.type == kWmfPlaceable) {
        auto wmf = std::make_shared<gs::GenObject>("System.Drawing.Imaging.MetaHeader");
        wmf->set("Type", facts.wmf_type);
        wmf->set("HeaderSize", facts.header_size);
        wmf->set("Version", facts.version);
        // This size stays in words, unlike MetafileSize above, which is in bytes.
        wmf->set("Size", facts.words);
        wmf->set("NoObjects", facts.objects);
        wmf->set("MaxRecord", facts.max_record);
        wmf->set("NoParameters", facts.parameters);
        object->set("WmfHeader", ObjectPtr(wmf));
    } else {
        // Set to a null object so that the property exists for the EMF kinds too.
        object->set("WmfHeader", ObjectPtr());
    }
    return header;
}

}  // namespace

void* load_metafile(const Bytes& data) {
    MetafileFacts facts = read_facts(data);
    // The raster side of a metafile: its bounds in pixels, its records
    // played over them (up to a malformed one).
    auto pixels = [](int32_t extent, double dpi) {
        // Converts the bounds to pixels at 96 per inch: 2880 units at 1440 per inch give 192. The
        // lower limit of 1 keeps a tiny picture from having no pixels, and the floor on the
        // resolution keeps a value near zero from blowing up the quotient.
        return std::clamp(static_cast<int32_t>(extent * 96.0 / std::max(dpi, 1.0)), 1, 32767);
    };
    const int32_t width = pixels(facts.bounds.width, facts.dpi_x), height = pixels(facts.bounds.height, facts.dpi_y);
    // Must come before the model is made. Two sides at the upper limit of 32767 would each pass
    // the clamp, yet their product is far above the budget and is refused here.
    PixelBudget().take(width, height);  // a header of a few bytes claims the frame
    auto model = std::make_shared<BitmapModel>(width, height);
    cairo_t* cr = cairo_create(model->surface);
    std::string problem;
    play_metafile(cr, data, width, height, problem);
    cairo_destroy(cr);
    // Comes after the last drawing into the surface, once the cairo context is gone.
    model->mark_dirty();
    model->raw_format = facts.type == kWmfPlaceable ? RawFormat::wmf : RawFormat::emf;
    model->dpi_x = static_cast<float>(facts.dpi_x);
    model->dpi_y = static_cast<float>(facts.dpi_y);
    auto image = std::make_shared<ImageObject>(kMetafileType, model);
    // The file's bytes stay with the image because the pixels alone cannot give the header back;
    // metafile_bytes reads this property.
    image->set("MetafileBytes", Bytes(data));
    return make_handle(image);
}

void* metafile_header(const Bytes& data) { return header_of(read_facts(data)); }

}  // namespace velmora::standin::drawing

// ---------------------------------------------------------------- shim members

namespace {
namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::interop::guarded;

// Returns a copy of the bytes stored by load_metafile. An image that has none, such as one that is
// not a metafile, gets the ArgumentException.
d::Bytes metafile_bytes(void* handle) {
    gs::Value value = d::image_object(handle)->get("MetafileBytes");
    auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
    if (!bytes) d::throw_invalid_parameter();
    return *bytes;
}

int64_t metafile_type(void* handle) { return gs::get_int(handle, "Type"); }
// Both ends are included, which the range tests on the type rely on.
bool between(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }
}  // namespace

namespace velmora::standin::delegates::System::Drawing::Imaging::Metafile {
void* ctor_000_Metafile(Call&, const gs::StringArg* filename) { return d::load_metafile(d::read_image_file(filename, "filename")); }
void* ctor_001_Metafile(Call& call, const gs::VariantArg* stream) {
    return guarded(call, static_cast<void*>(nullptr), [&] { return d::load_metafile(d::read_image_stream(call, stream, "stream")); });
}
// The header is parsed again from the stored bytes on each call, so every call gives a new
// MetafileHeader object.
void* call_000_GetMetafileHeader(Call&, void* handle) { return d::metafile_header(metafile_bytes(handle)); }
void* call_001_GetMetafileHeader(Call& call, const gs::VariantArg* stream) {
    return guarded(call, static_cast<void*>(nullptr), [&] { return d::metafile_header(d::read_image_stream(call, stream, "stream")); });
}
void* call_002_GetMetafileHeader(Call&, const gs::StringArg* file_name) {
    return d::metafile_header(d::read_image_file(file_name, "fileName"));
}
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::Metafile

namespace velmora::standin::delegates::System::Drawing::Imaging::MetafileHeader {
// These tests compare the "Type" property with the numbers behind kWmfPlaceable, kEmf,
// kEmfPlusOnly and kEmfPlusDual. read_facts yields only 2 to 5, so a header made from a file never
// answers yes here.
uint8_t call_000_IsDisplay(Call&, void* handle) { return metafile_type(handle) == 0; }
uint8_t call_000_IsEmf(Call&, void* handle) { return metafile_type(handle) == 3; }
// Depends on the three EMF kinds being consecutive: 3 is plain EMF, 4 is EMF+ only and 5 is dual.
uint8_t call_000_IsEmfOrEmfPlus(Call&, void* handle) { return between(metafile_type(handle), 3, 5); }
uint8_t call_000_IsEmfPlus(Call&, void* handle) { return between(metafile_type(handle), 4, 5); }
uint8_t call_000_IsEmfPlusDual(Call&, void* handle) { return metafile_type(handle) == 5; }
uint8_t call_000_IsEmfPlusOnly(Call&, void* handle) { return metafile_type(handle) == 4; }
// Covers 1 as well as the placeable kind 2, although read_facts itself only produces 2.
uint8_t call_000_IsWmf(Call&, void* handle) { return between(metafile_type(handle), 1, 2); }
uint8_t call_000_IsWmfPlaceable(Call&, void* handle) { return metafile_type(handle) == 2; }
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::MetafileHeader
