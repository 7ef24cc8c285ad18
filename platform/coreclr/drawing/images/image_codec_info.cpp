// The codecs the stand-in's images read and write (ImageCodecInfo), and the
// encoder parameters and parameter lists that carry values to an encoder.
#include <cstring>

#include "runtime/generic.h"
#include "drawing/images/image_identities.h"
#include "drawing/images/media_types.h"
#include "gen_imaging_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;

// One row of the table below. codec_object copies it into a managed object, and a false `encodes`
// drops the row from the encoder list while the decoder list keeps it.
struct Codec {
    const char* clsid;
    d::RawFormat format;
    const char* name;
    const char* description;
    const char* extensions;
    bool encodes;
};

// .NET's built-in codecs the stand-in implements: it writes BMP, JPEG, GIF,
// TIFF and PNG, and reads those and ICO.
constexpr Codec kCodecs[] = {
    {"557cf400-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::bmp, "Built-in BMP Codec", "BMP",
     "*.BMP;*.DIB;*.RLE", true},
    {"557cf401-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::jpeg, "Built-in JPEG Codec", "JPEG",
     "*.JPG;*.JPEG;*.JPE;*.JFIF", true},
    {"557cf402-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::gif, "Built-in GIF Codec", "GIF", "*.GIF",
     true},
    {"557cf405-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::tiff, "Built-in TIFF Codec", "TIFF", "*.TIF;*.TIFF", true},
    {"557cf406-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::png, "Built-in PNG Codec", "PNG", "*.PNG",
     true},
    {"557cf407-1a04-11d3-9a73-0000f81ef32e", d::RawFormat::icon, "Built-in ICO Codec", "ICO", "*.ICO", false},
};

// These are bits joined with OR in codec_object: an encoder gets 1 + 4 + 65536 = 65541 and a
// decoder 2 + 4 + 65536 = 65542.
constexpr int32_t kEncoderFlag = 1, kDecoderFlag = 2, kSupportBitmap = 4, kBuiltin = 65536;
constexpr const char* kCodecArrayTag = "0B12C88A";

std::vector<uint8_t> guid_bytes(const d::Guid& g) { return std::vector<uint8_t>(g.begin(), g.end()); }

// Makes a new object on each call, so a caller that changes one doesn't alter the table or a later
// list. The same row gives equal fields for both roles except Flags, which follows `encoder`.
ObjectPtr codec_object(const Codec& codec, bool encoder) {
    auto info = std::make_shared<gs::GenObject>("System.Drawing.Imaging.ImageCodecInfo");
    info->set("Clsid", guid_bytes(d::parse_guid(codec.clsid)));
    info->set("FormatID", guid_bytes(d::format_guid(codec.format)));
    info->set("CodecName", velmora::standin::utf8_to_utf16(codec.name));
    info->set("FormatDescription", velmora::standin::utf8_to_utf16(codec.description));
    info->set("FilenameExtension", velmora::standin::utf8_to_utf16(codec.extensions));
    info->set("MimeType", velmora::standin::utf8_to_utf16(d::media_type_of(codec.format)));
    info->set("Flags", int64_t{(encoder ? kEncoderFlag : kDecoderFlag) | kSupportBitmap | kBuiltin});
    info->set("Version", int64_t{1});
    return info;
}

// Filters the table first and sizes the array from the result, so no slot stays empty. With this
// table, decoders give six entries and encoders five, since ICO is read only.
void* codec_array(bool encoders) {
    std::vector<ObjectPtr> codecs;
    for (const Codec& codec : kCodecs)
        if (!encoders || codec.encodes) codecs.push_back(codec_object(codec, encoders));
    ObjectPtr array = velmora::standin::generic::new_array(kCodecArrayTag, codecs.size());
    // Elements are stored through ArrayBase, so the tag must name an array type derived from it.
    auto typed = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(array);
    for (std::size_t i = 0; i < codecs.size(); ++i) typed->set_object_at(i, codecs[i]);
    return velmora::standin::make_handle(array);
}

// EncoderParameterValueType values.
constexpr int64_t kValueTypeByte = 1, kValueTypeShort = 3, kValueTypeLong = 4, kValueTypeRational = 5;

// Shared by the constructors below. `encoder` is a handle tied to the Encoder field, while the
// other fields are set on the object behind the new handle.
void* encoder_parameter(void* encoder, gs::Value value, int64_t value_type) {
    void* object = gs::new_object("System.Drawing.Imaging.EncoderParameter");
    gs::init_handle(object, "Encoder", encoder);
    auto parameter = gs::self(object);
    parameter->set("Value", std::move(value));
    parameter->set("NumberOfValues", int64_t{1});
    parameter->set("Type", value_type);
    // Type and ValueType hold the same number and must be changed together.
    parameter->set("ValueType", value_type);
    return object;
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Imaging::ImageCodecInfo {
void* call_000_GetImageDecoders(Call&) { return codec_array(false); }
void* call_000_GetImageEncoders(Call&) { return codec_array(true); }
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::ImageCodecInfo

namespace velmora::standin::delegates::System::Drawing::Imaging::EncoderParameter {
// Byte, short and long values are all stored as int64, so only the value type tells a reader which
// constructor was used.
void* ctor_000_EncoderParameter(Call&, void* encoder, uint8_t value) {
    return encoder_parameter(encoder, int64_t{value}, kValueTypeByte);
}
void* ctor_002_EncoderParameter(Call&, void* encoder, int16_t value) {
    return encoder_parameter(encoder, int64_t{value}, kValueTypeShort);
}
void* ctor_003_EncoderParameter(Call&, void* encoder, int64_t value) {
    return encoder_parameter(encoder, value, kValueTypeLong);
}
// Keeps the quotient alone, not the two parts: 1 and 4 are stored as 0.25. The cast comes before
// the division, as integer division would give 0.
void* ctor_004_EncoderParameter(Call&, void* encoder, int32_t numerator, int32_t denominator) {
    // A zero denominator stores an empty value instead of an infinity or NaN, and the parameter is
    // still marked as rational.
    if (denominator == 0) return encoder_parameter(encoder, gs::Value{}, kValueTypeRational);
    return encoder_parameter(encoder, static_cast<double>(numerator) / denominator, kValueTypeRational);
}
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::EncoderParameter

namespace velmora::standin::delegates::System::Drawing::Imaging::EncoderParameters {
// EncoderParameters(count): a Param array of `count` empty slots.
void* ctor_000_EncoderParameters(Call&, int32_t count) {
    // Must come before the cast below, where -1 would turn into a huge unsigned length. A count of
    // zero passes.
    if (count < 0) throw velmora::standin::DotNetException{"System.OverflowException", "Arithmetic operation resulted in an overflow."};
    void* object = gs::new_object("System.Drawing.Imaging.EncoderParameters");
    gs::self(object)->set("Param", velmora::standin::generic::new_array("91E140D8", static_cast<std::size_t>(count)));
    return object;
}
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::EncoderParameters
