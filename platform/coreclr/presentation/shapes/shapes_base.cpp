// What every shape answers as .NET does: its frame (a negative size is
// refused; a group's covers its shapes and carries them along), its place
// among its slide's shapes, its identifiers, slide, group and presentation,
// its placeholder and hyperlinks (none until given), and its thumbnails
// (cairo, the drawing module's bitmap model) and SVG.
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_files.h"
#include "presentation/export/svg_export.h"
#include "presentation/model/model.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/slides/slides_model.h"
#include "presentation/model/access.h"
#include "presentation/model/resolver.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_text_links_fields_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::object_of;
using velmora::standin::model::property;

// ShapeThumbnailBounds members (SLIDE, SHAPE, APPEARANCE) and BlackWhiteMode's
// NOT_DEFINED, by their places in the enumerations.
namespace en = velmora::standin::enums::Velmora::Dudeze;
constexpr int32_t kBoundsSlide = static_cast<int32_t>(en::ShapeThumbnailBounds::Slide);
constexpr int32_t kBoundsShape = static_cast<int32_t>(en::ShapeThumbnailBounds::Shape);
constexpr int32_t kBoundsAppearance = static_cast<int32_t>(en::ShapeThumbnailBounds::Appearance);
constexpr int64_t kBlackWhiteNotDefined = en::BlackWhiteMode::NotDefined;
// The largest thumbnail the stand-in renders (4096 x 4096 pixels, 64 MiB).
constexpr int64_t kMaxThumbnailPixels = int64_t{1} << 24;

struct Box {
    double x, y, width, height;
};

// The slide size of the shape's document in points (the default without one).
Box slide_box(const gs::GenObject& shape) {
    Box box{0, 0, 720, 540};
    Gen size = object_of(velmora::standin::model::effective(shape, prop::DudezEize));
    if (!size) return box;
    gs::Value record = size->get(prop::Size);
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&record); bytes && bytes->size() == 2 * sizeof(double)) {
        std::memcpy(&box.width, bytes->data(), sizeof(double));
        std::memcpy(&box.height, bytes->data() + sizeof(double), sizeof(double));
    }
    return box;
}

int32_t pixels(double points, double scale) {
    double value = std::round(points * scale);
    if (!(value >= 1 && value <= 32767)) throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
    return static_cast<int32_t>(value);
}

// The area a thumbnail of the shape covers: the slide for SLIDE, the
// shape's own box for SHAPE, the bounds of the shape as it stands (turned,
// in its groups) for APPEARANCE.
Box thumbnail_box(const gs::GenObject& shape, int32_t bounds) {
    if (bounds == kBoundsSlide) return slide_box(shape);
    if (bounds == kBoundsShape) {
        sh::Frame f = sh::frame_of(shape);
        return {f.x, f.y, f.width, f.height};
    }
    if (bounds == kBoundsAppearance) {
        sh::Bounds b = sh::bounds_on_slide(shape);
        return {b.x, b.y, b.width, b.height};
    }
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "Specified argument was out of the range of valid values. (Parameter 'bounds')"};
}

// The shape drawn over the area `bounds` names, at the scales asked, the
// slide's white under it for SLIDE.
void* thumbnail(Call& call, void* handle, int32_t bounds, float scale_x, float scale_y) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        auto shape = gs::self(handle);
        Box box = thumbnail_box(*shape, bounds);
        int32_t width = pixels(box.width, scale_x), height = pixels(box.height, scale_y);
        if (int64_t{width} * height > kMaxThumbnailPixels)
            throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
        auto model = std::make_shared<d::BitmapModel>(width, height);
        cairo_t* cr = cairo_create(model->surface);
        struct Release {
            cairo_t* cr;
            ~Release() { cairo_destroy(cr); }
        } release{cr};
        if (bounds == kBoundsSlide) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
        }
        cairo_scale(cr, scale_x, scale_y);
        cairo_translate(cr, -box.x, -box.y);
        velmora::standin::render::paint_shape(cr, *shape);
        model->mark_dirty();
        return d::new_image(d::kBitmapType, std::move(model));
    });
}

// The shape as an SVG document of its own box.
void write_svg(Call& call, void* handle, const gs::VariantArg* stream, const gs::VariantArg* options) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        if (!stream || !stream->value) null_argument("stream");
        auto chosen = velmora::standin::slides::argument(options);
        auto data = velmora::standin::presentation::exporting::shape_svg(*shape, chosen.get());
        d::write_stream(call, stream, data);
    });
}

// A property that holds an object only once one was given (null before).
void held(Call& call, void* handle, const char* name, Out* out) {
    guarded(call, [&] { set_result(out, property(*gs::self(handle), name)); });
}

void add_placeholder(Call& call, void* handle, const gs::VariantArg* source, Out* out) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        auto copy = std::make_shared<gs::GenObject>(*required(source, "placeholderToCopyFrom"));
        shape->set(prop::Placeholder, ObjectPtr(copy));
        set_result(out, copy);
    });
}

void remove_placeholder(Call& call, void* handle) {
    guarded(call, [&] { gs::self(handle)->remove(prop::Placeholder); });
}

// A frame object holding a copy of the shape's frame.
void frame(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        sh::Frame f = sh::frame_of(*gs::self(handle));
        auto frame = std::make_shared<gs::GenObject>("Velmora.Dudeze.ShapeFrame");
        sh::set_frame(*frame, f);
        set_result(out, frame);
    });
}

void set_frame(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        sh::set_frame(*shape, sh::frame_of(*required(value, "value")));
    });
}

// One value of the shape's frame, read and written through the whole frame
// (a group's follows its shapes).
float coordinate(Call& call, void* handle, double sh::Frame::*field) {
    return guarded<float>(call, 0, [&] { return static_cast<float>(sh::frame_of(*gs::self(handle)).*field); });
}

void place(Call& call, void* handle, double sh::Frame::*field, float value) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        sh::Frame f = sh::frame_of(*shape);
        f.*field = value;
        sh::set_frame(*shape, f);
    });
}

int32_t z_order_position(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(sh::place_of(*gs::self(handle)).index); });
}

int8_t black_white_mode(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        gs::Value value = gs::self(handle)->get(prop::BlackWhiteMode);
        auto* mode = std::get_if<int64_t>(&value);
        return static_cast<int8_t>(mode ? *mode : kBlackWhiteNotDefined);
    });
}

uint32_t unique_id(Call& call, void* handle) {
    return guarded<uint32_t>(call, 0, [&] { return sh::unique_id(*gs::self(handle)); });
}

uint32_t interop_shape_id(Call& call, void* handle) {
    return guarded<uint32_t>(call, 0, [&] { return sh::interop_shape_id(*gs::self(handle)); });
}

uint8_t is_grouped(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] { return static_cast<uint8_t>(sh::parent_group(*gs::self(handle)) != nullptr); });
}

// A text holder is a placeholder of a layout or master: the shape whose text
// the slides made on it take their place and formats from.
uint8_t is_text_holder(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        const gs::GenObject& shape = *gs::self(handle);
        if (!shape.has(prop::Placeholder)) return uint8_t{0};
        const velmora::standin::model::Page* page = velmora::standin::model::page_of(shape);
        return static_cast<uint8_t>(page && page->counts_as_master());
    });
}

void parent_group(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::parent_group(*gs::self(handle))); });
}

void slide(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::slide_of(*gs::self(handle))); });
}

}  // namespace

// The members both the class and the interface bind.
#define VELMORA_SHAPE_SHIMS                                                                                        \
    void* call_000_GetThumbnail(Call& c, void* h) { return thumbnail(c, h, kBoundsShape, 1, 1); }                 \
    void* call_001_GetThumbnail(Call& c, void* h, int32_t b, float x, float y) { return thumbnail(c, h, b, x, y); } \
    void call_000_WriteAsSvg(Call& c, void* h, const gs::VariantArg* s) { write_svg(c, h, s, nullptr); }         \
    void call_001_WriteAsSvg(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* o) {               \
        write_svg(c, h, s, o);                                                                                     \
    }                                                                                                              \
    void call_000_AddPlaceholder(Call& c, void* h, const gs::VariantArg* p, Out* r) { add_placeholder(c, h, p, r); } \
    void call_000_RemovePlaceholder(Call& c, void* h) { remove_placeholder(c, h); }                                \
    void get_Placeholder(Call& c, void* h, Out* r) { held(c, h, prop::Placeholder, r); }                               \
    void get_RawFrame(Call& c, void* h, Out* r) { frame(c, h, r); }                                                \
    void set_RawFrame(Call& c, void* h, const gs::VariantArg* v) { set_frame(c, h, v); }                           \
    void get_Frame(Call& c, void* h, Out* r) { frame(c, h, r); }                                                   \
    void set_Frame(Call& c, void* h, const gs::VariantArg* v) { set_frame(c, h, v); }                              \
    int32_t get_ZOrderPosition(Call& c, void* h) { return z_order_position(c, h); }                                \
    float get_X(Call& c, void* h) { return coordinate(c, h, &sh::Frame::x); }                                      \
    float get_Y(Call& c, void* h) { return coordinate(c, h, &sh::Frame::y); }                                      \
    float get_Width(Call& c, void* h) { return coordinate(c, h, &sh::Frame::width); }                              \
    float get_Height(Call& c, void* h) { return coordinate(c, h, &sh::Frame::height); }                            \
    void set_X(Call& c, void* h, float v) { place(c, h, &sh::Frame::x, v); }                                       \
    void set_Y(Call& c, void* h, float v) { place(c, h, &sh::Frame::y, v); }                                       \
    void set_Width(Call& c, void* h, float v) { place(c, h, &sh::Frame::width, v); }                               \
    void set_Height(Call& c, void* h, float v) { place(c, h, &sh::Frame::height, v); }                             \
    int8_t get_BlackWhiteMode(Call& c, void* h) { return black_white_mode(c, h); }                                 \
    uint32_t get_UniqueId(Call& c, void* h) { return unique_id(c, h); }                                            \
    uint32_t get_OfficeInteropShapeId(Call& c, void* h) { return interop_shape_id(c, h); }                         \
    uint8_t get_IsGrouped(Call& c, void* h) { return is_grouped(c, h); }                                           \
    uint8_t get_IsTextHolder(Call& c, void* h) { return is_text_holder(c, h); }                                    \
    void get_ParentGroup(Call& c, void* h, Out* r) { parent_group(c, h, r); }

#define VELMORA_HYPERLINK_CONTAINER_SHIMS                                                  \
    void get_HyperlinkClick(Call& c, void* h, Out* r) { held(c, h, prop::HyperlinkClick, r); } \
    void get_HyperlinkMouseOver(Call& c, void* h, Out* r) { held(c, h, prop::HyperlinkMouseOver, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
VELMORA_SHAPE_SHIMS
VELMORA_HYPERLINK_CONTAINER_SHIMS
void get_Slide(Call& c, void* h, Out* r) { slide(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape


namespace velmora::standin::delegates::Velmora::Dudeze::IHyperlinkContainer {
VELMORA_HYPERLINK_CONTAINER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IHyperlinkContainer
