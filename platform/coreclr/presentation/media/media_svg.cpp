// SVG images: an SvgImage keeps its source as bytes and as text, with the
// resolver and base URI it was given; librsvg draws it (never loading what
// the document refers to) for the pictures made of it and for the renderer.
// librsvg is loaded with the first SVG document read (svg_plugin.h).
#include <algorithm>
#include <memory>

#include "presentation/media/media_shims.h"
#include "presentation/media/svg_limits.h"
#include "presentation/media/svg_plugin.h"
#include "drawing/images/image_codecs.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_limits.h"
#include "gen_media_images_delegates.h"
#include "gen_model_keys.h"
#include "runtime/plugin_library.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;

// The size an SVG document is drawn at when it names none (a browser's).
constexpr double kDefaultWidth = 300, kDefaultHeight = 150;

[[noreturn]] void not_svg() {
    throw DotNetException{"System.ArgumentException", "The data is not a valid SVG document."};
}

const SvgFunctions& rsvg() {
    static const SvgFunctions& functions = plugin_functions<SvgFunctions>(kSvgPlugin);
    return functions;
}

struct HandleClose {
    void operator()(SvgDocument* document) const { rsvg().close(document); }
};
using Handle = std::unique_ptr<SvgDocument, HandleClose>;

// The document librsvg reads from `svg`, once its cost is checked: with no
// base file, it loads nothing the document refers to.
Handle parse(const Bytes& svg, SvgCost* cost = nullptr) {
    std::optional<SvgCost> checked = check_svg(svg);
    if (!checked) not_svg();
    if (cost) *cost = std::move(*checked);
    Handle handle(rsvg().open(svg.data(), svg.size()));
    if (!handle) not_svg();
    return handle;
}

struct Canvas {
    Handle handle;
    int32_t width, height;
};

// The document and the pixels it is drawn on, its cost checked against them.
Canvas canvas_of(const Bytes& svg) {
    SvgCost cost;
    Handle handle = parse(svg, &cost);
    double width = 0, height = 0;
    if (!rsvg().intrinsic_size(handle.get(), &width, &height) || !(width > 0) || !(height > 0)) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    if (width > 1 << 20 || height > 1 << 20) d::throw_invalid_parameter();
    d::PixelBudget budget;
    int32_t w = std::max(1, static_cast<int32_t>(width + 0.5)), h = std::max(1, static_cast<int32_t>(height + 0.5));
    budget.take(w, h);
    cost.check_canvas(w, h);
    return {std::move(handle), w, h};
}

std::shared_ptr<d::BitmapModel> rasterise(const Bytes& svg) {
    auto [handle, w, h] = canvas_of(svg);
    auto model = std::make_shared<d::BitmapModel>(w, h);
    cairo_t* cr = cairo_create(model->surface);
    bool drawn = rsvg().render(handle.get(), cr, w, h);
    cairo_destroy(cr);
    if (!drawn) not_svg();
    model->mark_dirty();
    model->raw_format = d::RawFormat::png;
    return model;
}

// An SvgImage of `data`, checked to be SVG librsvg reads within the limits
// (it is drawn when needed, on a canvas checked then).
void* new_svg(Bytes data, const gs::VariantArg* resolver, const gs::StringArg* base_uri) {
    parse(data);
    auto svg = gen::make_object(kSvgType);
    std::string text(data.begin(), data.end());
    model::set(*svg, field::SvgContent, utf8_to_utf16(text));
    model::set(*svg, field::SvgData, std::move(data));
    model::set(*svg, field::ExternalResourceResolver, ObjectPtr(argument(resolver)));
    if (base_uri && base_uri->length >= 0)
        model::set(*svg, field::BaseUri, gs::text_of(base_uri));
    else
        model::set(*svg, field::BaseUri, std::u16string());
    return make_handle(svg);
}

Bytes text_bytes(const gs::StringArg* text) {
    if (!text || text->length < 0) null_argument("svgContent");
    std::string utf8 = utf16_to_utf8(gs::text_of(text));
    return Bytes(utf8.begin(), utf8.end());
}

template <typename F>
void* construct(Call& call, F&& source) {
    return guarded<void*>(call, nullptr, std::forward<F>(source));
}

}  // namespace

Bytes svg_bytes(const gen::GenObject& svg) {
    return model::get(svg, field::SvgData);
}

Bytes svg_to_png(const Bytes& svg) { return d::encode_png(*rasterise(svg)); }

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;

namespace velmora::standin::delegates::Velmora::Dudeze::SvgImage {
void* ctor_000_SvgImage(Call& c, const gsn::BytesArg* b) {
    return m::construct(c, [&] { return m::new_svg(m::bytes_of(b, "data"), nullptr, nullptr); });
}
void* ctor_001_SvgImage(Call& c, const gsn::StringArg* t) {
    return m::construct(c, [&] { return m::new_svg(m::text_bytes(t), nullptr, nullptr); });
}
void* ctor_002_SvgImage(Call& c, const gsn::VariantArg* s) {
    return m::construct(c, [&] { return m::new_svg(velmora::standin::drawing::read_stream(c, s, "stream"), nullptr, nullptr); });
}
void* ctor_003_SvgImage(Call& c, const gsn::BytesArg* b, const gsn::VariantArg* r, const gsn::StringArg* u) {
    return m::construct(c, [&] { return m::new_svg(m::bytes_of(b, "data"), r, u); });
}
void* ctor_004_SvgImage(Call& c, const gsn::StringArg* t, const gsn::VariantArg* r, const gsn::StringArg* u) {
    return m::construct(c, [&] { return m::new_svg(m::text_bytes(t), r, u); });
}
void* ctor_005_SvgImage(Call& c, const gsn::VariantArg* s, const gsn::VariantArg* r, const gsn::StringArg* u) {
    return m::construct(c, [&] { return m::new_svg(velmora::standin::drawing::read_stream(c, s, "stream"), r, u); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::SvgImage
