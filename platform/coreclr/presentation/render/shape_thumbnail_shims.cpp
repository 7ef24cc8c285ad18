// A shape's thumbnails (GetThumbnail): the shape drawn by the slide renderer
// into a drawing Bitmap (the drawing module's bitmap model) over the slide,
// its own box or the bounds it covers.
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "drawing/images/bitmap_model.h"
#include "presentation/model/access.h"
#include "presentation/model/resolver.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "runtime/interop.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;
using velmora::standin::DotNetException;

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
namespace sh = velmora::standin::shapes;
namespace render = velmora::standin::render;
using velmora::standin::interop::guarded;
using velmora::standin::model::Gen;
using velmora::standin::model::object_of;

// ShapeThumbnailBounds members (SLIDE, SHAPE, APPEARANCE).
namespace en = velmora::standin::enums::Velmora::Dudeze;
constexpr int32_t kBoundsSlide = static_cast<int32_t>(en::ShapeThumbnailBounds::Slide);
constexpr int32_t kBoundsShape = static_cast<int32_t>(en::ShapeThumbnailBounds::Shape);
constexpr int32_t kBoundsAppearance = static_cast<int32_t>(en::ShapeThumbnailBounds::Appearance);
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
        render::paint_shape(cr, *shape);
        model->mark_dirty();
        return d::new_image(d::kBitmapType, std::move(model));
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
void* call_000_GetThumbnail(Call& c, void* h) { return thumbnail(c, h, kBoundsShape, 1, 1); }
void* call_001_GetThumbnail(Call& c, void* h, int32_t b, float x, float y) { return thumbnail(c, h, b, x, y); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape
