// Shims of System.Drawing.Brush, SolidBrush, TextureBrush and the stock
// brushes of Brushes and SystemBrushes, over the model of drawing_paint.h.
#include "gen/shim_support.h"
#include "drawing/paint/drawing_paint.h"
#include "drawing/values/known_color_shims.h"
#include "drawing/values/known_colors.h"
#include "drawing/geometry/transform_shims.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;
namespace gs = velmora::standin::gen;

namespace {

// Serves the .NET side's brush calls by resolving a handle to a brush object, checking it, and
// then reading, changing or copying it. Most calls enter through live(), which refuses a disposed
// brush and, when a change is announced, a stock one. The texture constructors share texture(),
// which validates and copies the image, and pass through with_destination() when a rectangle is
// given. Stock brushes are solid brushes built from a colour number and then flagged immutable.
// The registrars and shim tables at the end bind the exported names to these functions.
const gs::TypeInfo kBrushType{"System.Drawing.Brush", nullptr};
const gs::TypeInfo kSolidBrushType{"System.Drawing.SolidBrush", "System.Drawing.Brush"};
const gs::TypeInfo kTextureBrushType{"System.Drawing.TextureBrush", "System.Drawing.Brush"};

// Returns shared ownership rather than a reference, so the brush lives at least to the end of the
// caller's expression. Callers that write to a solid brush pass `changing` as true; without it
// check() would let a stock brush be altered.
template <class T>
std::shared_ptr<T> live(void* handle, bool changing = false) {
    auto brush = deref_as<T>(handle);
    brush->check(changing);
    return brush;
}

uint8_t is_brush(Call&, void* handle) { return gs::assignable(handle, kBrushType); }

// ---------------------------------------------------------------- Brush

// Any brush, the 2-D ones included: a copy of the same class.
PyObject* brush_clone(Call& call, void* handle) {
    // Uses plain deref() instead of live<BrushObject>() because the 2-D brushes need not derive
    // from BrushObject; fill_of() likewise recognises them by type name. The disposal test is
    // therefore written out here, and the virtual clone() picks the concrete class.
    ObjectPtr brush = deref(handle);
    if (brush->disposed()) throw_invalid_parameter();
    return gs::write_object(call, brush->clone());
}

// ---------------------------------------------------------------- SolidBrush

void* solid_new(Call&, const ColorRec* color) { return make_handle(std::make_shared<SolidBrushObject>(record_at(color))); }

// The copy of a stock brush is an ordinary one: BrushObject's copy constructor leaves stock_
// false, so the clone can be recoloured and disposed.
PyObject* solid_clone(Call& call, void* handle) { return gs::write_object(call, live<SolidBrushObject>(handle)->clone()); }

void solid_get_color(Call&, void* handle, ColorRec* out) {
    record_at(out) = live<SolidBrushObject>(handle)->color;
}

// Passing true makes a stock brush refuse the new colour. Stock brushes are meant to be shared, so
// a change here would show wherever the same object is used.
void solid_set_color(Call&, void* handle, const ColorRec* value) {
    live<SolidBrushObject>(handle, true)->color = record_at(value);
}

uint8_t is_solid_brush(Call&, void* handle) { return gs::assignable(handle, kSolidBrushType); }

// ---------------------------------------------------------------- TextureBrush

int32_t checked_wrap_mode(int32_t value, const char* parameter) {
    // The accepted range is 0 to 4 inclusive, so -1 and 5 are both refused. `parameter` is the
    // name shown in the error: "wrapMode" from the constructors, "value" from the property setter.
    if (value < 0 || value > 4) throw_invalid_enum(parameter, value, "WrapMode");
    return value;
}

// Shared by the constructors. The refusals come in a fixed order: null image, disposed image,
// wrong type, then wrap mode. The handle is made by the caller, so a refusal here leaves no handle
// behind.
std::shared_ptr<TextureBrushObject> texture(void* image, int32_t wrap_mode) {
    if (!image) throw_argument_null("image");
    ObjectPtr source = deref(image);
    if (source->disposed()) throw_invalid_parameter();
    // The type is tested by its .NET name, not by a C++ cast, so an image of whatever C++ class
    // passes as long as its type name is assignable to Image.
    if (!gs::is_assignable(source->type_name(), "System.Drawing.Image")) throw std::bad_cast();
    // The brush takes a clone, so the caller may dispose or edit its own image afterwards without
    // affecting the brush.
    auto brush = std::make_shared<TextureBrushObject>(source->clone());
    brush->wrap_mode = checked_wrap_mode(wrap_mode, "wrapMode");
    return brush;
}

void* with_destination(std::shared_ptr<TextureBrushObject> brush, const RectangleFRec& rect) {
    // Written as a negated "greater than zero" so that NaN is refused along with zero and negative
    // sizes. It runs after texture() has finished, so a null image or a bad wrap mode is reported
    // before an empty rectangle.
    if (!(rect.width > 0 && rect.height > 0)) throw_invalid_parameter();
    brush->has_destination = true;
    brush->destination = rect;
    return make_handle(std::move(brush));
}

// Converts the integer rectangle to the floating-point record, so that both rectangle overloads
// can share with_destination().
RectangleFRec widen(const RectangleRec* rect) {
    const RectangleRec& r = record_at(rect);
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height)};
}

// Image attributes only change how the image is read once; the brush keeps
// the image itself.
void check_attributes(void* attributes) {
    // Null attributes are accepted as "none given". The constructors call this before texture(),
    // so disposed attributes are reported even when the image is null as well.
    if (attributes && deref(attributes)->disposed()) throw_invalid_parameter();
}

// Wrap mode 0 is Tile. has_destination stays false, which means no part of the image was singled
// out.
void* texture_new(Call&, void* image) { return make_handle(texture(image, 0)); }
void* texture_new_wrap(Call&, void* image, int32_t wrap) { return make_handle(texture(image, wrap)); }
void* texture_new_wrap_rect_f(Call&, void* image, int32_t wrap, const RectangleFRec* rect) {
    return with_destination(texture(image, wrap), record_at(rect));
}
void* texture_new_wrap_rect(Call&, void* image, int32_t wrap, const RectangleRec* rect) {
    return with_destination(texture(image, wrap), widen(rect));
}
void* texture_new_rect_f(Call&, void* image, const RectangleFRec* rect) {
    return with_destination(texture(image, 0), record_at(rect));
}
void* texture_new_rect_f_attrs(Call&, void* image, const RectangleFRec* rect, void* attributes) {
    check_attributes(attributes);
    return with_destination(texture(image, 0), record_at(rect));
}
void* texture_new_rect(Call&, void* image, const RectangleRec* rect) {
    return with_destination(texture(image, 0), widen(rect));
}
void* texture_new_rect_attrs(Call&, void* image, const RectangleRec* rect, void* attributes) {
    check_attributes(attributes);
    return with_destination(texture(image, 0), widen(rect));
}

// The shared_ptr from live() is gone once this returns, so the reference stays valid only while
// the handle keeps the brush alive. The unnamed flag is the `changing` argument that
// TransformShims supplies; the brushes made stock here are solid ones.
Transform& texture_transform(void* handle, bool) { return live<TextureBrushObject>(handle)->transform; }
using TextureTransform = TransformShims<texture_transform>;

PyObject* texture_clone(Call& call, void* handle) {
    return gs::write_object(call, live<TextureBrushObject>(handle)->clone());
}
int32_t texture_get_wrap(Call&, void* handle) { return live<TextureBrushObject>(handle)->wrap_mode; }
void texture_set_wrap(Call&, void* handle, int32_t value) {
    live<TextureBrushObject>(handle)->wrap_mode = checked_wrap_mode(value, "value");
}
// A copy of the brush's image, as .NET hands out.
void* texture_get_image(Call&, void* handle) {
    // Holding the brush in a local keeps it alive across both uses of its image. A brush without
    // an image yields a null handle.
    auto brush = live<TextureBrushObject>(handle);
    return brush->image ? make_handle(brush->image->clone()) : nullptr;
}
uint8_t is_texture_brush(Call&, void* handle) { return gs::assignable(handle, kTextureBrushType); }

// ---------------------------------------------------------------- stock brushes

// An immutable solid brush of a known colour.
ObjectPtr make_stock_brush(int32_t number) {
    // The flag must be set on this very object after construction, since both BrushObject
    // constructors leave it false. From then on check(true) and dispose() refuse, while reading
    // and cloning still work.
    auto brush = std::make_shared<SolidBrushObject>(known_color(number));
    brush->make_stock();
    return brush;
}

using StockBrushes = StockShims<make_stock_brush>;

// Carries the .NET class name and the shim class name into known_color_class as a type, because
// string literals cannot be template arguments themselves.
struct BrushesTag {
    static constexpr const char* dotnet = "System.Drawing.Brushes";
    static constexpr const char* shim = "WrpNs_System.WrpNs_Drawing.WrpCs_Brushes_30B03D40";
};
struct SystemBrushesTag {
    static constexpr const char* dotnet = "System.Drawing.SystemBrushes";
    static constexpr const char* shim = "WrpNs_System.WrpNs_Drawing.WrpCs_SystemBr_2DC409C9";
};

// A namespace-scope object, so its constructor runs during static initialization, with no explicit
// call. The empty braces add no further shims; SystemBrushes below adds FromSystemColor.
const ShimClassRegistrar brushes_registrar{known_color_class<WebColors, StockBrushes::Getter, BrushesTag>({})};
const ShimClassRegistrar system_brushes_registrar{known_color_class<SystemColorNumbers, StockBrushes::Getter, SystemBrushesTag>(
    {VELMORA_SHIM("call_000_FromSystemColor", StockBrushes::from_system_color)})};

}  // namespace

// Here and in the tables below, the exported name selects the overload. In the texture table
// ctor_002 takes a RectangleFRec and ctor_003 a RectangleRec, so swapping the two functions would
// read one record with the layout of the other.
VELMORA_SHIM_CLASS(brush, "WrpNs_System.WrpNs_Drawing.WrpCs_Brush_2E8C6935",
    VELMORA_SHIM("call_000_Clone", brush_clone),
    VELMORA_SHIM("btp_IsAssignableTo", is_brush))

VELMORA_SHIM_CLASS(solid_brush, "WrpNs_System.WrpNs_Drawing.WrpCs_SolidBru_43898902",
    VELMORA_SHIM("ctor_000_SolidBrush", solid_new),
    VELMORA_SHIM("call_000_Clone", solid_clone),
    VELMORA_SHIM("get_Color", solid_get_color),
    VELMORA_SHIM("set_Color", solid_set_color),
    VELMORA_SHIM("btp_IsAssignableTo", is_solid_brush))

VELMORA_SHIM_CLASS(texture_brush, "WrpNs_System.WrpNs_Drawing.WrpCs_TextureB_F9278296",
    VELMORA_SHIM("ctor_000_TextureBrush", texture_new),
    VELMORA_SHIM("ctor_001_TextureBrush", texture_new_wrap),
    VELMORA_SHIM("ctor_002_TextureBrush", texture_new_wrap_rect_f),
    VELMORA_SHIM("ctor_003_TextureBrush", texture_new_wrap_rect),
    VELMORA_SHIM("ctor_004_TextureBrush", texture_new_rect_f),
    VELMORA_SHIM("ctor_005_TextureBrush", texture_new_rect_f_attrs),
    VELMORA_SHIM("ctor_006_TextureBrush", texture_new_rect),
    VELMORA_SHIM("ctor_007_TextureBrush", texture_new_rect_attrs),
    VELMORA_TRANSFORM_METHOD_SHIMS(TextureTransform),
    VELMORA_SHIM("call_000_Clone", texture_clone),
    VELMORA_SHIM("call_000_ResetTransform", TextureTransform::reset),
    VELMORA_SHIM("get_Transform", TextureTransform::get),
    VELMORA_SHIM("set_Transform", TextureTransform::set),
    VELMORA_SHIM("get_WrapMode", texture_get_wrap),
    VELMORA_SHIM("set_WrapMode", texture_set_wrap),
    VELMORA_SHIM("get_Image", texture_get_image),
    VELMORA_SHIM("btp_IsAssignableTo", is_texture_brush))
