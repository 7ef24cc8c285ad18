// Image formats, encoders, frame dimensions and codecs with .NET's GUIDs;
// the encoder parameters that carry a value to the encoders.
#include "drawing/images/image_identities.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "runtime/generic.h"
#include "gen_imaging_delegates.h"

namespace velmora::standin::drawing {

namespace {

namespace gs = velmora::standin::gen;

}  // namespace

// The first three groups are stored low byte first and the last two in text order, which is what
// kAt encodes as text positions. For example 00112233-4455-6677-8899-aabbccddeeff becomes 33 22 11
// 00, 55 44, 77 66, then 88 99 aa bb cc dd ee ff. The text is not validated, so it must have the
// full 36 characters in that shape.
Guid parse_guid(const char* text) {
    auto hex = [&](int at) {
        // Digits sort below letters in ASCII, so one comparison separates them. Setting bit 0x20
        // folds upper case to lower: 'B' becomes 'b' and gives 11.
        auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
        return static_cast<uint8_t>(digit(text[at]) * 16 + digit(text[at + 1]));
    };
    static constexpr int kAt[16] = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};
    Guid g{};
    for (int i = 0; i < 16; ++i) g[i] = hex(kAt[i]);
    return g;
}

namespace {

// The position of an entry is the numeric value of its RawFormat: format_guid and format_object
// index with the enum, and format_of casts the index back. Keep this table, kFormatNames and the
// enum in the same order, and change the loop bound in format_of when an entry is added.
const char* const kFormatGuids[] = {
    "b96b3caa-0728-11d3-9d7b-0000f81ef32e",  // MemoryBmp
    "b96b3cab-0728-11d3-9d7b-0000f81ef32e",  // Bmp
    "b96b3cac-0728-11d3-9d7b-0000f81ef32e",  // Emf
    "b96b3cad-0728-11d3-9d7b-0000f81ef32e",  // Wmf
    "b96b3cb0-0728-11d3-9d7b-0000f81ef32e",  // Gif
    "b96b3cae-0728-11d3-9d7b-0000f81ef32e",  // Jpeg
    "b96b3caf-0728-11d3-9d7b-0000f81ef32e",  // Png
    "b96b3cb1-0728-11d3-9d7b-0000f81ef32e",  // Tiff
    "b96b3cb2-0728-11d3-9d7b-0000f81ef32e",  // Exif
    "b96b3cb5-0728-11d3-9d7b-0000f81ef32e",  // Icon
};
const char* const kFormatNames[] = {"MemoryBmp", "Bmp", "Emf", "Wmf", "Gif", "Jpeg", "Png", "Tiff", "Exif", "Icon"};

// These four have names because both sides need the same text: the Encoder getters hand them out,
// and jpeg_quality and tiff_options search for them.
const char* const kQualityGuid = "1d5be4b5-fa4a-452d-9cdd-5db35105e7eb";
const char* const kCompressionGuid = "e09d739d-ccd4-44ee-8eba-3fbf8be4fc58";
const char* const kColorDepthGuid = "66087055-ad66-4c7c-9a18-38a2310b8337";
const char* const kSaveFlagGuid = "292266fc-ac40-47bf-8cfc-a85b89a655de";

// A stock object of `type` with its Guid, one per member, shared by every read.
void* stock_identity(const char* type, const char* member, const char* guid) {
    static std::mutex mutex;
    static auto* stock = new std::map<std::string, ObjectPtr>;  // never destroyed: shims may run at exit
    // Held until the handle is made, so two threads reading a member for the first time cannot
    // create two objects for it.
    std::lock_guard lock(mutex);
    // The first read inserts a null entry under a key such as
    // "System.Drawing.Imaging.Encoder::Quality". The type is part of the key, so equal member
    // names in different types stay apart.
    ObjectPtr& object = (*stock)[std::string(type) + "::" + member];
    if (!object) {
        auto made = std::make_shared<gs::GenObject>(type);
        Guid g = parse_guid(guid);
        made->set("Guid", std::vector<uint8_t>(g.begin(), g.end()));
        // Stored only once the Guid is set. If building the object throws, the entry stays null
        // and the next read tries again.
        object = made;
    }
    // The handle is made anew on each call, while the object behind it stays the same.
    return make_handle(object);
}

// Reads back the 16 bytes that stock_identity stores under "Guid", or another property such as
// "FormatID". An object that is not a GenObject, or a property of another type or length, gives a
// zero-filled Guid instead of an error.
Guid guid_property(const ObjectPtr& object, const char* name) {
    Guid g{};
    auto gen = std::dynamic_pointer_cast<gs::GenObject>(object);
    if (!gen) return g;
    gs::Value value = gen->get(name);
    // The exact length check keeps the copy below within both buffers.
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == 16)
        std::memcpy(g.data(), bytes->data(), 16);
    return g;
}

constexpr const char* kImageFormat = "System.Drawing.Imaging.ImageFormat";
constexpr const char* kEncoder = "System.Drawing.Imaging.Encoder";
constexpr const char* kFrameDimension = "System.Drawing.Imaging.FrameDimension";

void* format_stock(int index) { return stock_identity(kImageFormat, kFormatNames[index], kFormatGuids[index]); }

}  // namespace

Guid format_guid(RawFormat format) { return parse_guid(kFormatGuids[static_cast<int>(format)]); }

void* format_object(RawFormat format) { return format_stock(static_cast<int>(format)); }

// `codec` selects both the property that is read and the parameter name in the exception.
RawFormat format_of(void* handle, bool codec) {
    if (!handle) throw DotNetException{"System.ArgumentNullException", codec ? "Value cannot be null. (Parameter 'encoder')" : "Value cannot be null. (Parameter 'format')"};
    // Formats are compared by GUID and not by object, so an ImageFormat built by the caller from a
    // known GUID is recognised like a stock one.
    Guid g = guid_property(deref(handle), codec ? "FormatID" : "Guid");
    for (int i = 0; i < 10; ++i)
        if (g == parse_guid(kFormatGuids[i])) return static_cast<RawFormat>(i);
    return RawFormat::memory_bmp;
}

namespace {

// The integer value of the first encoder parameter of category `guid`.
std::optional<int64_t> encoder_value(void* encoder_params, const char* guid) {
    auto params = std::dynamic_pointer_cast<gs::GenObject>(try_deref(encoder_params));
    if (!params) return std::nullopt;
    gs::Value value = params->get("Param");
    auto* held = std::get_if<ObjectPtr>(&value);
    auto array = held ? std::dynamic_pointer_cast<generic::ArrayBase>(*held) : nullptr;
    if (!array) return std::nullopt;
    for (std::size_t i = 0; i < array->length(); ++i) {
        auto param = std::dynamic_pointer_cast<gs::GenObject>(array->object_at(i));
        // Null slots in the array are passed over, so a partly filled array still works.
        if (!param) continue;
        gs::Value encoder = param->get("Encoder");
        // Points into the local `encoder`, which must stay alive while `e` is used.
        auto* e = std::get_if<ObjectPtr>(&encoder);
        if (!e || guid_property(*e, "Guid") != parse_guid(guid)) continue;
        gs::Value held_value = param->get("Value");
        // A matching parameter whose value is not an int64 does not end the search. A later entry
        // of the same category can still supply the number.
        if (auto* v = std::get_if<int64_t>(&held_value)) return *v;
    }
    return std::nullopt;
}

}  // namespace

int jpeg_quality(void* encoder_params, int fallback) {
    std::optional<int64_t> quality = encoder_value(encoder_params, kQualityGuid);
    if (!quality) return fallback;
    // Both ends, 0 and 100, are accepted. The check is on the 64-bit value before it is narrowed,
    // since 4294967346 would otherwise turn into 50. The fallback is returned without this check.
    if (*quality < 0 || *quality > 100) throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
    return static_cast<int>(*quality);
}

// Each of the three is looked up on its own and stays nullopt when absent. No range is checked
// here, and the order of the values must follow the order of the fields in TiffOptions.
TiffOptions tiff_options(void* encoder_params) {
    return {encoder_value(encoder_params, kCompressionGuid), encoder_value(encoder_params, kColorDepthGuid),
            encoder_value(encoder_params, kSaveFlagGuid)};
}

}  // namespace velmora::standin::drawing

// ---------------------------------------------------------------- shim members

namespace {
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
}  // namespace

namespace velmora::standin::delegates::System::Drawing::Imaging::ImageFormat {
void* getsa_MemoryBmp(Call&) { return d::format_object(d::RawFormat::memory_bmp); }
void* getsa_Bmp(Call&) { return d::format_object(d::RawFormat::bmp); }
void* getsa_Emf(Call&) { return d::format_object(d::RawFormat::emf); }
void* getsa_Wmf(Call&) { return d::format_object(d::RawFormat::wmf); }
void* getsa_Gif(Call&) { return d::format_object(d::RawFormat::gif); }
void* getsa_Jpeg(Call&) { return d::format_object(d::RawFormat::jpeg); }
void* getsa_Png(Call&) { return d::format_object(d::RawFormat::png); }
void* getsa_Tiff(Call&) { return d::format_object(d::RawFormat::tiff); }
void* getsa_Exif(Call&) { return d::format_object(d::RawFormat::exif); }
void* getsa_Icon(Call&) { return d::format_object(d::RawFormat::icon); }
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::ImageFormat

namespace velmora::standin::delegates::System::Drawing::Imaging::FrameDimension {
namespace {
// stock_identity has internal linkage, so the getters that use it have to live in this source
// file.
void* dimension(const char* name, const char* guid) { return d::stock_identity(d::kFrameDimension, name, guid); }
}  // namespace
// These GUIDs are written in place because no lookup in this file compares against them.
void* getsa_Time(Call&) { return dimension("Time", "6aedbd6d-3fb5-418a-83a6-7f45229dc872"); }
void* getsa_Resolution(Call&) { return dimension("Resolution", "84236f7b-3bd3-428f-8dab-4ea1439ca315"); }
void* getsa_Page(Call&) { return dimension("Page", "7462dc86-6180-4c7e-8e3f-ee7333a7a483"); }
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::FrameDimension

namespace velmora::standin::delegates::System::Drawing::Imaging::Encoder {
namespace {
void* encoder(const char* name, const char* guid) { return d::stock_identity(d::kEncoder, name, guid); }
}  // namespace
void* getsa_Compression(Call&) { return encoder("Compression", d::kCompressionGuid); }
void* getsa_ColorDepth(Call&) { return encoder("ColorDepth", d::kColorDepthGuid); }
// An encoder category with its GUID written in place can be handed out, but jpeg_quality and
// tiff_options do not search for it and so ignore its value.
void* getsa_ScanMethod(Call&) { return encoder("ScanMethod", "3a4e2661-3109-4e56-8536-42c156e7dcfa"); }
void* getsa_Version(Call&) { return encoder("Version", "24d18c76-814a-41a4-bf53-1c219cccf797"); }
void* getsa_RenderMethod(Call&) { return encoder("RenderMethod", "6d42c53a-229a-4825-8bb7-5c99e2b9a8b8"); }
void* getsa_Quality(Call&) { return encoder("Quality", d::kQualityGuid); }
void* getsa_Transformation(Call&) { return encoder("Transformation", "8d0eb2d1-a58e-4ea8-aa14-108074b7b6f9"); }
void* getsa_LuminanceTable(Call&) { return encoder("LuminanceTable", "edb33bce-0266-4a77-b904-27216099e717"); }
void* getsa_ChrominanceTable(Call&) { return encoder("ChrominanceTable", "f2e455dc-09b3-4316-8260-676ada32481c"); }
void* getsa_SaveFlag(Call&) { return encoder("SaveFlag", d::kSaveFlagGuid); }
void* getsa_ColorSpace(Call&) { return encoder("ColorSpace", "ae7a62a0-ee2c-49d8-9d07-1ba8a927596e"); }
void* getsa_ImageItems(Call&) { return encoder("ImageItems", "63875e13-1f1d-45ab-9195-a29b6066a650"); }
void* getsa_SaveAsCmyk(Call&) { return encoder("SaveAsCmyk", "a219bbc9-0a9d-4005-a3ee-3a421b8bb06c"); }
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::Encoder
