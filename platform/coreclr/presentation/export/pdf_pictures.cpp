// The pictures of a PDF document in qpdf's hands. A picture is an image
// XObject of 8-bit RGB or grey samples compressed with Flate alone (what
// cairo writes), not itself a soft mask. Where the pages draw it (their
// content and the forms they use, through their transformations) tells the
// resolution it needs; the rewrite then brings it down to the resolution
// asked (its soft mask with it), keys out its transparent colour exactly
// (through its soft mask, or a stencil mask) and stores it as JPEG or Flate,
// or as the smaller of the two. A PNG file's samples cairo wrote as a fax
// image's data get the dictionary that reads them.
#include "presentation/export/pdf_pictures.h"

// Has to stand before the first qpdf header, since the headers read it as they are included.
#define POINTERHOLDER_TRANSITION 4  // qpdf: std::shared_ptr, no PointerHolder
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawing/images/image_codecs.h"

namespace velmora::standin::presentation::exporting {

namespace {

using Samples = std::vector<unsigned char>;

// The type is tested before the value is read, so a missing key, which qpdf returns as a null
// object, simply gives false. The same holds for is_true.
bool is_name(QPDFObjectHandle object, const char* name) { return object.isName() && object.getName() == name; }
bool is_true(QPDFObjectHandle object) { return object.isBool() && object.getBoolValue(); }

// ---------------------------------------------------------------- where pictures are drawn

struct Matrix {
    // The identity by default, in PDF's order: x' = a x + c y + e and y' = b x + d y + f.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // `m` then this.
    Matrix after(const Matrix& m) const {
        // The order matters: with `m` doubling and this matrix moving by 10 along x, the point x =
        // 1 goes to 2 and then to 12, whereas the reverse order would give 22.
        return {m.a * a + m.b * c, m.a * b + m.b * d, m.c * a + m.d * c,
                m.c * b + m.d * d, m.e * a + m.f * c + e, m.e * b + m.f * d + f};
    }
};

// The largest size (points) each image is drawn at.
using DrawnSizes = std::map<QPDFObjGen, std::pair<double, double>>;

// Bounds the recursion into forms, so that a form that draws itself, directly or through others,
// comes to an end.
constexpr int kFormDepth = 12;

// Declared ahead because the walker's draw() and walk() call each other.
void walk(QPDFObjectHandle contents, QPDFObjectHandle resources, const Matrix& start, int depth, DrawnSizes& sizes);

// Follows one content stream as qpdf's parser hands over its tokens: operands gather until their
// operator arrives, the current matrix is kept up to date, and each Do either records an image's
// size or starts a walker of its own for a form. All the walkers of a document write into the same
// `sizes`.
class DrawWalker : public QPDFObjectHandle::ParserCallbacks {
public:
    DrawWalker(QPDFObjectHandle resources, const Matrix& start, int depth, DrawnSizes& sizes)
        : resources_(resources), ctm_(start), depth_(depth), sizes_(sizes) {}

    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            // Only the matrix is saved, as no other part of the graphics state affects the size of
            // an image.
            saved_.push_back(ctm_);
        } else if (op == "Q") {
            // A Q without its q is ignored, since back() on an empty vector is undefined.
            if (!saved_.empty()) {
                ctm_ = saved_.back();
                saved_.pop_back();
            }
        } else if (op == "cm" && operands_.size() == 6) {
            double v[6];
            bool numbers = true;
            for (int i = 0; i < 6; ++i) {
                numbers = numbers && operands_[i].isNumber();
                if (numbers) v[i] = operands_[i].getNumericValue();
            }
            // The new matrix acts first and the current one after it, as PDF defines cm. A cm with
            // a wrong count of operands or one that is no number leaves the matrix as it was.
            if (numbers) ctm_ = ctm_.after(Matrix{v[0], v[1], v[2], v[3], v[4], v[5]});
        } else if (op == "Do" && operands_.size() == 1 && operands_[0].isName()) {
            draw(operands_[0].getName());
        }
        // Operands belong to one operator only; without this, leftovers of operators not handled
        // here would spoil the counts tested above.
        operands_.clear();
    }
    // The callback interface demands it; nothing is left pending at the end of a stream.
    void handleEOF() override {}

private:
    void draw(const std::string& name) {
        QPDFObjectHandle xobjects = resources_.isDictionary() ? resources_.getKey("/XObject") : QPDFObjectHandle();
        if (!xobjects.isDictionary()) return;
        QPDFObjectHandle xobject = xobjects.getKey(name);
        if (!xobject.isStream()) return;
        QPDFObjectHandle dict = xobject.getDict();
        if (is_name(dict.getKey("/Subtype"), "/Image")) {
            // An image fills the unit square, so its drawn size is the length of that square's
            // transformed sides, whatever the rotation: a = 0, b = 100, c = -50, d = 0 gives 100
            // wide and 50 high.
            const double width = std::hypot(ctm_.a, ctm_.b), height = std::hypot(ctm_.c, ctm_.d);
            // The first drawing inserts a size of 0 x 0. Width and height grow separately, so an
            // image drawn 100 x 20 and then 50 x 40 is kept as 100 x 40.
            auto& size = sizes_[xobject.getObjGen()];
            size.first = std::max(size.first, width);
            size.second = std::max(size.second, height);
        } else if (is_name(dict.getKey("/Subtype"), "/Form") && depth_ < kFormDepth) {
            // The form's own matrix applies before the one in force at its Do; without a usable
            // /Matrix it counts as the identity.
            Matrix form = ctm_;
            QPDFObjectHandle matrix = dict.getKey("/Matrix");
            if (matrix.isArray() && matrix.getArrayNItems() == 6) {
                double v[6];
                for (int i = 0; i < 6; ++i) {
                    QPDFObjectHandle item = matrix.getArrayItem(i);
                    // An entry that is no number takes the identity's value: 1 at positions 0 and
                    // 3, otherwise 0.
                    v[i] = item.isNumber() ? item.getNumericValue() : (i == 0 || i == 3);
                }
                form = ctm_.after(Matrix{v[0], v[1], v[2], v[3], v[4], v[5]});
            }
            QPDFObjectHandle own = dict.getKey("/Resources");
            // A form without resources of its own looks its names up in those of the stream that
            // draws it.
            walk(xobject, own.isDictionary() ? own : resources_, form, depth_ + 1, sizes_);
        }
    }

    QPDFObjectHandle resources_;
    Matrix ctm_;
    int depth_;
    // Refers to the map that drawn_sizes owns; parsing ends before walk returns, so the reference
    // does not outlive it.
    DrawnSizes& sizes_;
    // Starts empty for each stream, so a stray Q within a form cannot undo a matrix of the stream
    // that draws it.
    std::vector<Matrix> saved_;
    std::vector<QPDFObjectHandle> operands_;
};

void walk(QPDFObjectHandle contents, QPDFObjectHandle resources, const Matrix& start, int depth, DrawnSizes& sizes) {
    DrawWalker walker(resources, start, depth, sizes);
    QPDFObjectHandle::parseContentStream(contents, &walker);
}

DrawnSizes drawn_sizes(QPDF& pdf) {
    DrawnSizes sizes;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        QPDFObjectHandle contents = page.getKey("/Contents");
        // Each page starts from the identity, so sizes come out in default user space, by default
        // 72 units to the inch, which needed() relies on. The walk takes a page's array of streams
        // as one, since a q in one part may be closed in the next.
        if (contents.isStream() || contents.isArray()) walk(contents, page.getKey("/Resources"), Matrix{}, 0, sizes);
    }
    return sizes;
}

// ---------------------------------------------------------------- samples

// The picture's components (3 RGB, 1 grey) when it is stored as 8-bit samples
// compressed with Flate alone, else 0.
int plain_components(QPDFObjectHandle dict) {
    if (!is_name(dict.getKey("/Subtype"), "/Image") || !is_name(dict.getKey("/Filter"), "/FlateDecode")) return 0;
    // Predictor parameters or a /Decode array would give the decoded bytes another meaning than
    // plain sample values, and a stencil holds no colours.
    if (dict.hasKey("/DecodeParms") || dict.hasKey("/Decode") || is_true(dict.getKey("/ImageMask"))) return 0;
    QPDFObjectHandle bits = dict.getKey("/BitsPerComponent");
    if (!bits.isInteger() || bits.getIntValue() != 8) return 0;
    QPDFObjectHandle space = dict.getKey("/ColorSpace");
    // Colour spaces given as arrays, such as indexed or ICC-based ones, are not names and give 0,
    // so those pictures stay as they are.
    return is_name(space, "/DeviceRGB") ? 3 : is_name(space, "/DeviceGray") ? 1 : 0;
}

struct Picture {
    std::size_t width = 0, height = 0;
    int components = 0;
    Samples samples;
};

// The samples of an 8-bit image stream of `components` (false: not such).
bool read_samples(QPDFObjectHandle stream, int components, Picture& picture) {
    QPDFObjectHandle dict = stream.getDict();
    QPDFObjectHandle width = dict.getKey("/Width"), height = dict.getKey("/Height");
    if (!width.isInteger() || !height.isInteger()) return false;
    const long long w = width.getIntValue(), h = height.getIntValue();
    // The bounds also keep w * h * components, at most about 1.3e10, far from overflowing long
    // long.
    if (w <= 0 || h <= 0 || w > 65500 || h > 65500) return false;
    std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    // The exact length is what lets the code below index the samples by width, height and
    // components without further checks.
    if (data->getSize() != static_cast<std::size_t>(w * h * components)) return false;
    picture.width = static_cast<std::size_t>(w);
    picture.height = static_cast<std::size_t>(h);
    picture.components = components;
    picture.samples.assign(data->getBuffer(), data->getBuffer() + data->getSize());
    return true;
}

// The picture averaged down to `width` x `height` (each at most its own).
void shrink(Picture& picture, std::size_t width, std::size_t height) {
    const std::size_t c = static_cast<std::size_t>(picture.components);
    Samples out(width * height * c);
    for (std::size_t y = 0; y < height; ++y) {
        // Source rows y0 up to but not including y1 go into output row y, and columns likewise.
        // Reducing 10 to 4 takes 0-1, 2-4, 5-6 and 7-9, so no source pixel is skipped or counted
        // twice.
        const std::size_t y0 = y * picture.height / height, y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t x0 = x * picture.width / width, x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
            for (std::size_t k = 0; k < c; ++k) {
                unsigned long sum = 0;
                for (std::size_t sy = y0; sy < y1; ++sy)
                    for (std::size_t sx = x0; sx < x1; ++sx) sum += picture.samples[(sy * picture.width + sx) * c + k];
                const unsigned long count = (y1 - y0) * (x1 - x0);
                // Half the count is added so that the division rounds to the nearest: a sum of 10
                // over 4 pixels gives 3, not 2.
                out[(y * width + x) * c + k] = static_cast<unsigned char>((sum + count / 2) / count);
            }
        }
    }
    picture.samples = std::move(out);
    // The size changes only now, as the loops above still index the old samples by the old width.
    picture.width = width;
    picture.height = height;
}

std::shared_ptr<Buffer> flate(const Samples& samples) {
    Pl_Buffer out("picture");
    Pl_Flate deflate("picture", &out, Pl_Flate::a_deflate);
    deflate.write(samples.data(), samples.size());
    // The compressor holds data back until finish(), and the buffer can be fetched only after it.
    deflate.finish();
    return out.getBufferSharedPointer();
}

// A mask of 1 bit a pixel, each row whole bytes: set where `on` takes the
// pixel (its index).
template <class On>
Samples packed_bits(std::size_t w, std::size_t h, On on) {
    // Ten pixels take two bytes a row, the spare bits staying 0. The leftmost pixel is the highest
    // bit, so x = 9 is bit 0x40 of the second byte.
    const std::size_t row = (w + 7) / 8;
    Samples bits(row * h, 0);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x)
            if (on(y * w + x)) bits[y * row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return bits;
}

// A new image of `samples`, Flate-compressed, `w` by `h` at `bits` a sample.
QPDFObjectHandle new_image(QPDF& pdf, const Samples& samples, std::size_t w, std::size_t h, int bits) {
    // The caller must still say what the samples mean: soft_mask adds a colour space, key_out
    // marks the image as a stencil.
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf);
    image.replaceStreamData(flate(samples), QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
    QPDFObjectHandle dict = image.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(static_cast<long long>(w)));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(static_cast<long long>(h)));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(bits));
    return image;
}

// The stream's samples replaced, Flate-compressed, at the picture's size.
void store_flate(QPDFObjectHandle stream, const Picture& picture) {
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(static_cast<long long>(picture.width)));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(static_cast<long long>(picture.height)));
    // The filter is named because the data passed is already compressed; the null parameters fit
    // samples written without a predictor.
    stream.replaceStreamData(flate(picture.samples), QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
}

// The stream's samples replaced by a JPEG image of 3 components.
void store_jpeg(QPDFObjectHandle stream, const Picture& picture, int quality) {
    drawing::BitmapModel image(static_cast<int32_t>(picture.width), static_cast<int32_t>(picture.height));
    const unsigned char* in = picture.samples.data();
    const int c = picture.components;
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x, in += c) {
            // A grey picture's single sample is used for all three colours.
            const uint32_t r = in[0], g = in[c == 3 ? 1 : 0], b = in[c == 3 ? 2 : 0];
            image.set_pixel(x, y, 0xFF000000u | r << 16 | g << 8 | b);
        }
    const drawing::Bytes encoded = drawing::encode_jpeg(image, quality);
    auto jpeg = std::make_shared<Buffer>(encoded.size());
    std::copy(encoded.begin(), encoded.end(), jpeg->getBuffer());
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(static_cast<long long>(picture.width)));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(static_cast<long long>(picture.height)));
    // Set for grey pictures too, as their samples were spread to three components above.
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    stream.replaceStreamData(jpeg, QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

// The pixels of the picture that have the colour `key` shown through: its
// soft mask cleared there, or a new stencil mask marking them.
void key_out(QPDF& pdf, QPDFObjectHandle picture_stream, const Picture& picture, Picture* soft_mask,
             const std::array<uint8_t, 3>& key) {
    // Needs three components a pixel, which the caller checks, and a soft mask of the picture's
    // own size, since one index serves both. It works on the samples before any JPEG encoding,
    // whose loss would keep colours from matching exactly.
    const std::size_t w = picture.width, h = picture.height;
    const unsigned char* in = picture.samples.data();
    auto keyed = [&](std::size_t at) { return in[3 * at] == key[0] && in[3 * at + 1] == key[1] && in[3 * at + 2] == key[2]; };
    if (soft_mask) {
        // A soft mask value of 0 is fully transparent. Only the samples in memory change here; the
        // caller writes them to the stream afterwards.
        for (std::size_t at = 0; at < w * h; ++at)
            if (keyed(at)) soft_mask->samples[at] = 0;
        return;
    }
    QPDFObjectHandle stencil = new_image(pdf, packed_bits(w, h, keyed), w, h, 1);  // 0: painted
    stencil.getDict().replaceKey("/ImageMask", QPDFObjectHandle::newBool(true));
    picture_stream.getDict().replaceKey("/Mask", stencil);
}

// The size a picture drawn `drawn` points large needs at `resolution`.
std::size_t needed(std::size_t pixels, double drawn, double resolution) {
    // Drawn 144 points wide at 150 pixels an inch, a picture needs 300 pixels: one of 1000 comes
    // down to 300, one of 200 keeps its 200. A drawn size of 0 also keeps the pixels, so the
    // result is never 0 for a picture that has some.
    const double wanted = std::ceil(drawn / 72.0 * resolution);
    return wanted >= 1 && wanted < static_cast<double>(pixels) ? static_cast<std::size_t>(wanted) : pixels;
}

// ---------------------------------------------------------------- PNG samples

QPDFObjectHandle integer(long long value) { return QPDFObjectHandle::newInteger(value); }

// A colour as cairo writes it under `alpha`: premultiplied when read, then
// divided again.
uint8_t under_alpha(uint8_t colour, uint8_t alpha) {
    // Nothing of the colour survives full transparency, and the division below needs an alpha
    // above 0.
    if (alpha == 0) return 0;
    // The shifts divide by 255 with rounding. Colour 200 under alpha 128 is premultiplied to 100
    // and comes back as 199, a loss that has to be repeated for the colours to match.
    const unsigned premultiplied = (colour * alpha + 0x80u + ((colour * alpha + 0x80u) >> 8)) >> 8;
    return static_cast<uint8_t>((premultiplied * 255 + alpha / 2u) / alpha);
}

// The soft mask of `alpha` (a byte a pixel): 1 bit a pixel when each is 0 or
// 255, as cairo writes it.
QPDFObjectHandle soft_mask(QPDF& pdf, const std::vector<uint8_t>& alpha, const drawing::PngStream& png,
                           QPDFObjectHandle interpolate) {
    // A single value such as 128 makes the whole mask 8 bits a pixel.
    const bool bilevel = std::all_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a == 0 || a == 255; });
    const Samples samples =
        bilevel ? packed_bits(png.width, png.height, [&](std::size_t at) { return alpha[at] != 0; }) : alpha;
    QPDFObjectHandle mask = new_image(pdf, samples, png.width, png.height, bilevel ? 1 : 8);
    QPDFObjectHandle dict = mask.getDict();
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    // Copied from the picture, so that a viewer smooths the mask as it smooths the colours.
    if (interpolate.isBool()) dict.replaceKey("/Interpolate", interpolate);
    return mask;
}

// The image's dictionary for the PNG samples it holds.
void read_as_png(QPDF& pdf, QPDFObjectHandle dict, const drawing::PngPicture& picture) {
    // Only the dictionary changes; the stream's compressed bytes stay as they are, and the entries
    // set here tell a reader how to decode them.
    const drawing::PngStream& png = *picture.stream;
    QPDFObjectHandle parameters = QPDFObjectHandle::newDictionary();
    // Stands for PNG row filters, where each row starts with a byte naming its own filter. The
    // colours, bits and columns below give the reader the length of a row.
    parameters.replaceKey("/Predictor", integer(15));
    parameters.replaceKey("/Colors", integer(png.samples));
    parameters.replaceKey("/BitsPerComponent", integer(png.bit_depth));
    parameters.replaceKey("/Columns", integer(png.width));
    QPDFObjectHandle space;
    if (png.indexed) {
        std::string lookup(png.palette.begin(), png.palette.end());
        // The alpha list may be shorter than the palette; entries past its end keep their colours.
        // The second test keeps the writes within the table should the list be the longer one.
        for (std::size_t i = 0; i < png.alpha.size() && 3 * i + 2 < lookup.size(); ++i)
            for (std::size_t k = 0; k < 3; ++k)
                lookup[3 * i + k] = static_cast<char>(under_alpha(png.palette[3 * i + k], png.alpha[i]));
        // The third element is the highest index, not the count: a palette of 768 bytes has 256
        // colours and gives 255.
        space = QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
            QPDFObjectHandle::newName("/Indexed"), QPDFObjectHandle::newName("/DeviceRGB"),
            integer(static_cast<long long>(png.palette.size() / 3) - 1), QPDFObjectHandle::newString(lookup)});
    } else {
        space = QPDFObjectHandle::newName(png.samples == 3 ? "/DeviceRGB" : "/DeviceGray");
    }
    dict.replaceKey("/ColorSpace", space);
    dict.replaceKey("/BitsPerComponent", integer(png.bit_depth));
    dict.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
    dict.replaceKey("/DecodeParms", parameters);
    // A /Decode left from the fax reading would remap the PNG's samples.
    dict.removeKey("/Decode");
    if (!picture.alpha.empty()) dict.replaceKey("/SMask", soft_mask(pdf, picture.alpha, png, dict.getKey("/Interpolate")));
}

}  // namespace

void pass_pngs(QPDF& pdf, const PngStreams& pngs) {
    // The list is taken before the loop, so soft masks created on the way are not visited.
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isStream()) continue;
        QPDFObjectHandle dict = object.getDict();
        if (!is_name(dict.getKey("/Subtype"), "/Image") || !is_name(dict.getKey("/Filter"), "/CCITTFaxDecode") ||
            is_true(dict.getKey("/ImageMask")))
            continue;
        QPDFObjectHandle parameters = dict.getKey("/DecodeParms");
        // /DamagedRowsBeforeError carries the picture's number in `pngs`, counted from 1, so 1
        // means pngs[0].
        QPDFObjectHandle number = parameters.isDictionary() ? parameters.getKey("/DamagedRowsBeforeError") : parameters;
        if (!number.isInteger() || number.getIntValue() < 1 || static_cast<unsigned long long>(number.getIntValue()) > pngs.size())
            continue;
        const drawing::PngPicture& picture = pngs[static_cast<std::size_t>(number.getIntValue() - 1)];
        const drawing::PngStream& png = *picture.stream;
        QPDFObjectHandle width = dict.getKey("/Width"), height = dict.getKey("/Height");
        // The size has to agree as well, so an image whose number merely falls within the range is
        // not given the dictionary of a PNG of another size.
        if (!width.isInteger() || width.getIntValue() != png.width || !height.isInteger() ||
            height.getIntValue() != png.height)
            continue;
        // soft_mask reads one alpha value for each pixel, so a list of another length cannot be
        // used.
        if (!picture.alpha.empty() && picture.alpha.size() != std::size_t{png.width} * png.height) continue;
        read_as_png(pdf, dict, picture);
    }
}

void rewrite_pictures(QPDF& pdf, const PictureRewrite& rewrite) {
    // Stencil masks that key_out adds later are not in this list and so are not processed as
    // pictures.
    std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
    std::set<QPDFObjGen> masks;
    // Soft masks are collected in a pass of their own because one may come before its picture in
    // the list; the main loop then does not take it for a picture.
    for (QPDFObjectHandle& object : objects)
        if (object.isStream()) {
            QPDFObjectHandle mask = object.getDict().getKey("/SMask");
            if (mask.isStream()) masks.insert(mask.getObjGen());
        }
    // Pages are parsed only when a resolution is asked; otherwise the empty map makes the
    // shrinking below pass over every picture.
    const DrawnSizes sizes = rewrite.resolution > 0 ? drawn_sizes(pdf) : DrawnSizes{};
    for (QPDFObjectHandle& object : objects) {
        if (!object.isStream() || masks.count(object.getObjGen())) continue;
        const int components = plain_components(object.getDict());
        Picture picture;
        if (!components || !read_samples(object, components, picture)) continue;
        QPDFObjectHandle soft = object.getDict().getKey("/SMask");
        Picture mask;
        // Only an 8-bit grey mask of the picture's size can follow its changes pixel by pixel; a
        // mask of another kind or size is left untouched.
        const bool has_mask = soft.isStream() && plain_components(soft.getDict()) == 1 && read_samples(soft, 1, mask) &&
                              mask.width == picture.width && mask.height == picture.height;
        bool mask_changed = false;
        // A picture that no walked content draws has no entry and keeps its pixels.
        if (auto drawn = sizes.find(object.getObjGen()); drawn != sizes.end()) {
            const std::size_t w = needed(picture.width, drawn->second.first, rewrite.resolution);
            const std::size_t h = needed(picture.height, drawn->second.second, rewrite.resolution);
            if (w < picture.width || h < picture.height) {
                shrink(picture, w, h);
                if (has_mask) {
                    // Shrunk to the same size as the picture, so that key_out can still use one
                    // index for both.
                    shrink(mask, w, h);
                    mask_changed = true;
                }
            }
        }
        // Comes after the shrinking, so that the mask has the size of the samples finally stored.
        if (rewrite.transparent_colour && components == 3) {
            key_out(pdf, object, picture, has_mask ? &mask : nullptr, *rewrite.transparent_colour);
            mask_changed = mask_changed || has_mask;
        }
        // A negative quality means no JPEG is asked for.
        if (rewrite.jpeg_quality >= 0)
            store_jpeg(object, picture, rewrite.jpeg_quality);
        else
            store_flate(object, picture);
        if (rewrite.jpeg_quality >= 0 && rewrite.smallest) {
            const std::size_t jpeg = object.getRawStreamData()->getSize();
            store_flate(object, picture);
            if (object.getRawStreamData()->getSize() > jpeg) store_jpeg(object, picture, rewrite.jpeg_quality);
        }
        // The mask is stored as Flate even beside a JPEG picture, which keeps its values exact,
        // and only if it was shrunk or keyed.
        if (mask_changed) store_flate(soft, mask);
    }
}

}  // namespace velmora::standin::presentation::exporting
