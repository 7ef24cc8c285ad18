// Shape frames and shape styles as .NET gives them. A frame is a value: its
// place, size, rotation and flips, with the centre and the rectangle derived
// from them; a clone or a shape's frame is a copy. A style keeps its style
// indexes and gives one colour format per reference, kept from its first read
// (the Office style's colours until set).
#include <cstring>

#include "presentation/fill/fill_model.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::property;

constexpr const char* kFrameType = "Velmora.Dudeze.ShapeFrame";

// The drawing module's RectangleF record.
struct RectangleRecord {
    double x, y, width, height;
};

void* new_frame(Call& call, float x, float y, float width, float height, int8_t flip_h, int8_t flip_v,
                float rotation) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object(kFrameType);
        auto frame = gs::self(handle);
        model::set(*frame, of::ShapeFrame::X, x);
        model::set(*frame, of::ShapeFrame::Y, y);
        model::set(*frame, of::ShapeFrame::Width, width);
        model::set(*frame, of::ShapeFrame::Height, height);
        model::set(*frame, field::FlipH, static_cast<int64_t>(flip_h));
        model::set(*frame, field::FlipV, static_cast<int64_t>(flip_v));
        model::set(*frame, field::Rotation, static_cast<double>(rotation));
        return handle;
    });
}

// The centre along one axis, as .NET computes it in single precision.
float centre(Call& call, void* handle, bool horizontal) {
    return guarded<float>(call, 0, [&] {
        sh::Frame f = sh::frame_of(*gs::self(handle));
        return horizontal ? static_cast<float>(f.x) + static_cast<float>(f.width) / 2
                          : static_cast<float>(f.y) + static_cast<float>(f.height) / 2;
    });
}

void rectangle(Call& call, void* handle, void* out) {
    guarded(call, [&] {
        sh::Frame f = sh::frame_of(*gs::self(handle));
        RectangleRecord record{static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                               static_cast<float>(f.height)};
        std::memcpy(out, &record, sizeof record);
    });
}

void clone_frame(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, std::make_shared<gs::GenObject>(*gs::self(handle))); });
}

// Equal frames hold the same single-precision values and flips; no frame
// equals null.
uint8_t equals(Call& call, void* handle, void* other) {
    return guarded<uint8_t>(call, 0, [&] {
        sh::Frame a = sh::frame_of(*gs::self(handle));
        if (!other) return uint8_t{0};
        sh::Frame b = sh::frame_of(*gs::self(other));
        auto same = [](double p, double q) { return static_cast<float>(p) == static_cast<float>(q); };
        return static_cast<uint8_t>(same(a.x, b.x) && same(a.y, b.y) && same(a.width, b.width) &&
                                    same(a.height, b.height) && same(a.rotation, b.rotation) &&
                                    a.flip_h == b.flip_h && a.flip_v == b.flip_v);
    });
}

// A colour reference of a style: one ColorFormat, made on first read.
void colour(Call& call, void* handle, const char* name, Out* out) {
    guarded(call, [&] {
        auto style = gs::self(handle);
        Gen format = property(*style, name);
        if (!format) {
            format = std::make_shared<gs::GenObject>("Velmora.Dudeze.ColorFormat");
            velmora::standin::fill::set_style_reference(*format, name);
            style->set(name, ObjectPtr(format));
        }
        set_result(out, format);
    });
}

}  // namespace

#define VELMORA_SHAPE_FRAME_SHIMS                                                      \
    void call_000_CloneT(Call& c, void* h, Out* r) { clone_frame(c, h, r); }           \
    float get_CenterX(Call& c, void* h) { return centre(c, h, true); }                 \
    float get_CenterY(Call& c, void* h) { return centre(c, h, false); }                \
    void get_Rectangle(Call& c, void* h, void* r) { rectangle(c, h, r); }

#define VELMORA_SHAPE_STYLE_SHIMS                                                      \
    void get_LineColor(Call& c, void* h, Out* r) { colour(c, h, prop::LineColor, r); }     \
    void get_FillColor(Call& c, void* h, Out* r) { colour(c, h, prop::FillColor, r); }     \
    void get_EffectColor(Call& c, void* h, Out* r) { colour(c, h, prop::EffectColor, r); } \
    void get_FontColor(Call& c, void* h, Out* r) { colour(c, h, prop::FontColor, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::ShapeFrame {
void* ctor_000_ShapeFrame(Call& c, float x, float y, float width, float height, int8_t flip_h, int8_t flip_v,
                          float rotation_angle) {
    return new_frame(c, x, y, width, height, flip_h, flip_v, rotation_angle);
}
uint8_t call_000_Equals(Call& c, void* h, void* value) { return equals(c, h, value); }
VELMORA_SHAPE_FRAME_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ShapeFrame


namespace velmora::standin::delegates::Velmora::Dudeze::ShapeStyle {
VELMORA_SHAPE_STYLE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ShapeStyle
