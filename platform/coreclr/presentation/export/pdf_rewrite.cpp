// The second pass over a PDF document cairo wrote, through qpdf: AES-256
// encryption with the user password, a random owner password and the access
// permissions asked; page contents decompressed when text compression is off;
// 8-bit RGB and grey pictures (not masks) stored as JPEG at the quality asked
// and made transparent where they have the transparent colour.
#include "presentation/export/pdf_rewrite.h"

#define POINTERHOLDER_TRANSITION 4  // qpdf: std::shared_ptr, no PointerHolder
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <set>

#include "drawing/images/image_codecs.h"
#include "gen_ns_export_delegates.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace access = velmora::standin::enums::Velmora::Dudeze::Export;

// Member positions of PdfAccessPermissions (0 is NONE).
enum Permission : std::size_t {
    kPrint = 1, kModify, kCopy, kAddOrModifyFields, kFillFields, kExtract, kAssemble, kHighQualityPrint
};

// A flags enumeration: NONE is no bit, every other member a bit of its own.
constexpr bool distinct_bits() {
    int64_t seen = 0;
    for (std::size_t i = 0; i < std::size(access::PdfAccessPermissions); ++i) {
        const int64_t member = access::PdfAccessPermissions[i];
        if ((i == 0) != (member == 0) || (member & (member - 1)) || (member & seen)) return false;
        seen |= member;
    }
    return true;
}
static_assert(distinct_bits(), "PdfAccessPermissions members must be single distinct bits");

// A secret string wiped when it goes.
struct Secret {
    std::string text;
    ~Secret() {
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    }
};

Secret random_owner_password() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw DotNetException{"System.InvalidOperationException",
                              "The PDF document could not be encrypted: no random owner password."};
    static constexpr char kHex[] = "0123456789abcdef";
    Secret password;
    password.text.reserve(2 * sizeof bytes);
    for (unsigned char byte : bytes) {
        password.text.push_back(kHex[byte >> 4]);
        password.text.push_back(kHex[byte & 15]);
    }
    OPENSSL_cleanse(bytes, sizeof bytes);
    return password;
}

// Every content stream of every page, stored without a filter.
void decompress_contents(QPDF& pdf) {
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        for (QPDFObjectHandle stream : QPDFPageObjectHelper(page).getPageContents()) {
            if (!stream.isStream()) continue;
            std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
            stream.replaceStreamData(data, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
    }
}

bool is_name(QPDFObjectHandle object, const char* name) { return object.isName() && object.getName() == name; }
bool is_true(QPDFObjectHandle object) { return object.isBool() && object.getBoolValue(); }

// The picture's components (3 RGB, 1 grey) when it is stored as 8-bit samples
// compressed with Flate alone, else 0.
int plain_components(QPDFObjectHandle dict) {
    if (!is_name(dict.getKey("/Subtype"), "/Image") || !is_name(dict.getKey("/Filter"), "/FlateDecode")) return 0;
    if (dict.hasKey("/DecodeParms") || dict.hasKey("/Decode") || is_true(dict.getKey("/ImageMask"))) return 0;
    QPDFObjectHandle bits = dict.getKey("/BitsPerComponent");
    if (!bits.isInteger() || bits.getIntValue() != 8) return 0;
    QPDFObjectHandle space = dict.getKey("/ColorSpace");
    return is_name(space, "/DeviceRGB") ? 3 : is_name(space, "/DeviceGray") ? 1 : 0;
}

// The picture's samples as a JPEG image of 3 components.
void store_as_jpeg(QPDFObjectHandle& picture, const Buffer& samples, int components, int quality) {
    QPDFObjectHandle dict = picture.getDict();
    drawing::BitmapModel image(static_cast<int32_t>(dict.getKey("/Width").getIntValue()),
                               static_cast<int32_t>(dict.getKey("/Height").getIntValue()));
    const unsigned char* in = samples.getBuffer();
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x, in += components) {
            const uint32_t r = in[0], g = in[components == 3 ? 1 : 0], b = in[components == 3 ? 2 : 0];
            image.set_pixel(x, y, 0xFF000000u | r << 16 | g << 8 | b);
        }
    const Bytes encoded = drawing::encode_jpeg(image, quality);
    auto jpeg = std::make_shared<Buffer>(encoded.size());
    std::copy(encoded.begin(), encoded.end(), jpeg->getBuffer());
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    picture.replaceStreamData(jpeg, QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

// The pixels of the picture that have the colour `key` shown through: its
// soft mask cleared there, or a stencil mask marking them (exact, whatever
// compression the samples get afterwards).
void key_out(QPDF& pdf, QPDFObjectHandle& picture, const Buffer& samples, const std::array<uint8_t, 3>& key) {
    QPDFObjectHandle dict = picture.getDict();
    const std::size_t w = static_cast<std::size_t>(dict.getKey("/Width").getIntValue());
    const std::size_t h = static_cast<std::size_t>(dict.getKey("/Height").getIntValue());
    const unsigned char* in = samples.getBuffer();
    auto keyed = [&](std::size_t at) { return in[3 * at] == key[0] && in[3 * at + 1] == key[1] && in[3 * at + 2] == key[2]; };
    QPDFObjectHandle soft = dict.getKey("/SMask");
    if (soft.isStream()) {
        QPDFObjectHandle mask_dict = soft.getDict();
        std::shared_ptr<Buffer> alpha = soft.getStreamData(qpdf_dl_generalized);
        if (mask_dict.getKey("/Width").getIntValue() != static_cast<long long>(w) ||
            mask_dict.getKey("/Height").getIntValue() != static_cast<long long>(h) || alpha->getSize() != w * h)
            return;
        unsigned char* levels = alpha->getBuffer();
        for (std::size_t at = 0; at < w * h; ++at)
            if (keyed(at)) levels[at] = 0;
        soft.replaceStreamData(alpha, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        return;
    }
    const std::size_t row = (w + 7) / 8;
    auto bits = std::make_shared<Buffer>(row * h);
    unsigned char* out = bits->getBuffer();
    std::fill(out, out + row * h, 0);  // 0: painted
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x)
            if (keyed(y * w + x)) out[y * row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    QPDFObjectHandle stencil = QPDFObjectHandle::newStream(&pdf);
    stencil.replaceStreamData(bits, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    QPDFObjectHandle stencil_dict = stencil.getDict();
    stencil_dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    stencil_dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    stencil_dict.replaceKey("/ImageMask", QPDFObjectHandle::newBool(true));
    stencil_dict.replaceKey("/Width", QPDFObjectHandle::newInteger(static_cast<long long>(w)));
    stencil_dict.replaceKey("/Height", QPDFObjectHandle::newInteger(static_cast<long long>(h)));
    stencil_dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(1));
    dict.replaceKey("/Mask", stencil);
}

// Every plain picture (soft masks not) stored as a JPEG image and keyed by
// the transparent colour, as the rewrite asks.
void rewrite_pictures(QPDF& pdf, const PdfRewrite& rewrite) {
    std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
    std::set<QPDFObjGen> masks;
    for (QPDFObjectHandle& object : objects)
        if (object.isStream()) {
            QPDFObjectHandle mask = object.getDict().getKey("/SMask");
            if (mask.isStream()) masks.insert(mask.getObjGen());
        }
    for (QPDFObjectHandle& object : objects) {
        if (!object.isStream() || masks.count(object.getObjGen())) continue;
        QPDFObjectHandle dict = object.getDict();
        int components = plain_components(dict);
        QPDFObjectHandle width = dict.getKey("/Width"), height = dict.getKey("/Height");
        if (!components || !width.isInteger() || !height.isInteger()) continue;
        const long long w = width.getIntValue(), h = height.getIntValue();
        if (w <= 0 || h <= 0 || w > 65500 || h > 65500) continue;
        std::shared_ptr<Buffer> samples = object.getStreamData(qpdf_dl_generalized);
        if (samples->getSize() != static_cast<std::size_t>(w * h * components)) continue;
        if (rewrite.transparent_colour && components == 3) key_out(pdf, object, *samples, *rewrite.transparent_colour);
        if (rewrite.jpeg_quality >= 0) store_as_jpeg(object, *samples, components, rewrite.jpeg_quality);
    }
}

}  // namespace

bool rewrites(const PdfRewrite& rewrite) {
    return rewrite.encrypt || !rewrite.compress_contents || rewrite.jpeg_quality >= 0 || rewrite.transparent_colour;
}

PdfRewrite::~PdfRewrite() {
    if (!user_password.empty()) OPENSSL_cleanse(user_password.data(), user_password.size());
}

PdfPermissions pdf_permissions(int64_t access_permissions) {
    int64_t known = 0;
    for (int64_t member : access::PdfAccessPermissions) known |= member;
    if (access_permissions & ~known)
        throw DotNetException{"System.ArgumentException",
                              "The access permissions " + std::to_string(access_permissions) +
                                  " are no combination of PdfAccessPermissions values."};
    auto has = [access_permissions](Permission member) {
        return (access_permissions & access::PdfAccessPermissions[member]) != 0;
    };
    PdfPermissions out;
    out.print = has(kPrint);
    out.print_high_quality = has(kPrint) && has(kHighQualityPrint);
    out.modify = has(kModify);
    out.copy = has(kCopy);
    out.annotate_and_form = has(kAddOrModifyFields);
    out.fill_forms = has(kFillFields);
    out.extract_for_accessibility = has(kExtract);
    out.assemble = has(kAssemble);
    return out;
}

Bytes rewrite_pdf(const Bytes& document, const PdfRewrite& rewrite) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("slides.pdf", reinterpret_cast<const char*>(document.data()), document.size());
        if (!rewrite.compress_contents) decompress_contents(pdf);
        if (rewrite.jpeg_quality >= 0 || rewrite.transparent_colour) rewrite_pictures(pdf, rewrite);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        if (!rewrite.compress_contents) {
            writer.setCompressStreams(false);
            writer.setDecodeLevel(qpdf_dl_none);
        }
        if (rewrite.encrypt) {
            const Secret owner = random_owner_password();
            const PdfPermissions& p = rewrite.permissions;
            const qpdf_r3_print_e print = !p.print ? qpdf_r3p_none : p.print_high_quality ? qpdf_r3p_full : qpdf_r3p_low;
            writer.setR6EncryptionParameters(rewrite.user_password.c_str(), owner.text.c_str(),
                                             p.extract_for_accessibility, p.copy, p.assemble, p.annotate_and_form,
                                             p.fill_forms, p.modify, print, true);
        }
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        const unsigned char* begin = buffer->getBuffer();
        return Bytes(begin, begin + buffer->getSize());
    } catch (const DotNetException&) {
        throw;
    } catch (const std::exception& error) {
        throw DotNetException{"System.InvalidOperationException",
                              std::string("The PDF document could not be written: ") + error.what()};
    }
}

}  // namespace velmora::standin::presentation::exporting
