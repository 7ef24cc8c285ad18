// Shims of System.Drawing.Pen and the stock pens of Pens and SystemPens,
// over the model of drawing_paint.h.
#include <cmath>
#include <initializer_list>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "drawing/paint/drawing_paint.h"
#include "drawing/values/known_color_shims.h"
#include "drawing/values/known_colors.h"
#include "drawing/geometry/transform_shims.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;
namespace gs = velmora::standin::gen;

namespace {

// Serves the .NET side's pen calls. pen() and state() turn a handle into a checked object or its
// settings, and the setters validate their argument before storing it. Objects that a pen holds,
// such as a brush or a custom cap, are cloned when stored and again when handed out, so caller and
// pen never share one. Some settings move together: a solid pen has a colour and no brush, a new
// dash pattern selects the custom style, and a custom cap selects the custom cap value. Float
// arrays cross the boundary through float_array() and read_floats(), and stock pens are solid pens
// flagged immutable.
const gs::TypeInfo kPenType{"System.Drawing.Pen", nullptr};

constexpr const char* kFloatArray = "FCB07591";  // System.Single[]

// Setters pass `changing` as true so that stock pens refuse; getters leave it false and then fail
// for disposed pens only.
PenObject& pen(void* handle, bool changing = false) {
    auto object = deref_as<PenObject>(handle);
    object->check(changing);
    return *object;  // the handle keeps the object alive for the call
}

PenState& state(void* handle, bool changing = false) { return pen(handle, changing).state; }

float checked_width(float width) {
    // The negated comparison catches NaN, for which `width < 0` would be false. Zero is allowed.
    if (!(width >= 0)) throw_invalid_parameter();  // negative or NaN
    return width;
}

// .NET's InvalidEnumArgumentException for a value outside the enumeration.
int32_t member_of(int32_t value, std::initializer_list<int32_t> members, const char* parameter, const char* name) {
    // Compares against a list instead of a range because some of the enumerations have gaps.
    for (int32_t m : members)
        if (m == value) return value;
    throw_invalid_enum(parameter, value, name);
}

int32_t line_cap(int32_t value, const char* parameter) {
    // The valid values jump from 3 to 16 and from 20 to 240, so 3 and 16 pass while 4 is refused.
    return member_of(value, {0, 1, 2, 3, 16, 17, 18, 19, 20, 240, 255}, parameter, "LineCap");
}
// There is no member 1: 0, 2 and 3 pass, 1 is refused.
int32_t dash_cap(int32_t value, const char* parameter) { return member_of(value, {0, 2, 3}, parameter, "DashCap"); }

// Sets the three fields together to keep the rule that a solid pen is described by its colour
// alone. Leaving the old brush in place would keep an unused object alive. It makes no stock check
// itself; callers that change an existing pen do that first.
void set_solid(PenState& s, const ColorRec& color) {
    s.fill = Fill::solid_color;
    s.color = color;
    s.brush.reset();
}

void set_brush(PenState& s, void* handle) {
    if (!handle) throw_argument_null("brush");
    ObjectPtr brush = deref(handle);
    if (brush->disposed()) throw_invalid_parameter();
    // Runs before the pen is touched, so an object that is not a brush is refused with
    // std::bad_cast and the pen keeps its old settings.
    Fill fill = fill_of(*brush);
    // A solid brush is reduced to its colour, so a pen made from a red SolidBrush ends up in the
    // same state as one made from the colour red.
    if (auto* solid = dynamic_cast<SolidBrushObject*>(brush.get())) {
        set_solid(s, solid->color);
        return;
    }
    s.fill = fill;
    // A pen with another kind of brush has no colour of its own; get_color() refuses it by looking
    // at the fill.
    s.color = ColorRec{0, 0, 0, 0, kStateEmpty};
    // The clone lets the caller dispose its brush while the pen goes on using its own.
    s.brush = brush->clone();
}

void* made(const std::shared_ptr<PenObject>& object) { return make_handle(object); }

// ---------------------------------------------------------------- constructors

std::shared_ptr<PenObject> solid_pen(const ColorRec& color, float width) {
    auto object = std::make_shared<PenObject>();
    set_solid(object->state, color);
    object->state.width = checked_width(width);
    return object;
}

std::shared_ptr<PenObject> brush_pen(void* brush, float width) {
    auto object = std::make_shared<PenObject>();
    // The brush is examined before the width, so a null brush combined with a negative width is
    // reported as the null brush.
    set_brush(object->state, brush);
    object->state.width = checked_width(width);
    return object;
}

void* new_with_color(Call&, const ColorRec* color) { return made(solid_pen(record_at(color), 1)); }
void* new_with_color_width(Call&, const ColorRec* color, float width) { return made(solid_pen(record_at(color), width)); }
void* new_with_brush(Call&, void* brush) { return made(brush_pen(brush, 1)); }
void* new_with_brush_width(Call&, void* brush, float width) { return made(brush_pen(brush, width)); }

// ---------------------------------------------------------------- methods

Transform& pen_transform(void* handle, bool changing) { return state(handle, changing).transform; }
using PenTransform = TransformShims<pen_transform>;

PyObject* clone(Call& call, void* handle) { return gs::write_object(call, pen(handle).clone()); }

void set_line_cap(Call&, void* handle, int32_t start, int32_t end, int32_t dash) {
    PenState& s = state(handle, true);
    // Nothing is stored until the three values have passed, so a bad dash cap leaves both line
    // caps unchanged. The checks are separate initializers, which fixes their order: a bad start
    // cap is reported before a bad end cap.
    int32_t checked_start = line_cap(start, "startCap"), checked_end = line_cap(end, "endCap");
    s.dash_cap = dash_cap(dash, "dashCap");
    s.start_cap = checked_start;
    s.end_cap = checked_end;
}

// ---------------------------------------------------------------- properties

float get_width(Call&, void* h) { return state(h).width; }
// Since C++17 the right side of an assignment is evaluated first. A bad width on a disposed or
// stock pen is therefore reported as the bad width; the other one-line setters that check their
// value behave the same way.
void set_width(Call&, void* h, float v) { state(h, true).width = checked_width(v); }
int32_t get_start_cap(Call&, void* h) { return state(h).start_cap; }
void set_start_cap(Call&, void* h, int32_t v) { state(h, true).start_cap = line_cap(v, "value"); }
int32_t get_end_cap(Call&, void* h) { return state(h).end_cap; }
void set_end_cap(Call&, void* h, int32_t v) { state(h, true).end_cap = line_cap(v, "value"); }
int32_t get_dash_cap(Call&, void* h) { return state(h).dash_cap; }
void set_dash_cap(Call&, void* h, int32_t v) { state(h, true).dash_cap = dash_cap(v, "value"); }
int32_t get_line_join(Call&, void* h) { return state(h).line_join; }
void set_line_join(Call&, void* h, int32_t v) { state(h, true).line_join = member_of(v, {0, 1, 2, 3}, "value", "LineJoin"); }
float get_miter_limit(Call&, void* h) { return state(h).miter_limit; }
// GDI+ keeps a miter limit of at least 1.
void set_miter_limit(Call&, void* h, float v) {
    // NaN needs its own test: `v < 1` is false for NaN, so the clamp below would store it.
    // Otherwise 0.5 becomes 1 and 10 stays 10.
    if (std::isnan(v)) throw_invalid_parameter();
    state(h, true).miter_limit = v < 1 ? 1 : v;
}
int32_t get_alignment(Call&, void* h) { return state(h).alignment; }
void set_alignment(Call&, void* h, int32_t v) {
    state(h, true).alignment = member_of(v, {0, 1, 2, 3, 4}, "value", "PenAlignment");
}
// Fill uses the numbers of PenType, so the cast is the whole conversion; a texture pen returns 2.
// Renumbering Fill would change what .NET sees.
int32_t get_pen_type(Call&, void* h) { return static_cast<int32_t>(state(h).fill); }

// A pen that draws with a brush other than a solid one has no colour.
void get_color(Call&, void* h, ColorRec* out) {
    // The reference points into the pen and is used within this call only, while the handle keeps
    // the pen alive.
    const PenState& s = state(h);
    if (s.fill != Fill::solid_color) throw_invalid_parameter();
    record_at(out) = s.color;
}
void set_color(Call&, void* h, const ColorRec* v) { set_solid(state(h, true), record_at(v)); }

// A new brush each time: a solid brush of the pen's colour, or a copy of the
// pen's own brush.
void* get_brush(Call&, void* h) {
    const PenState& s = state(h);
    // For a solid pen the brush is built from the colour, since set_solid() drops any brush
    // object. Changing the returned brush does not change the pen.
    if (s.fill == Fill::solid_color || !s.brush) return make_handle(std::make_shared<SolidBrushObject>(s.color));
    return make_handle(s.brush->clone());
}
void set_brush_shim(Call&, void* h, void* brush) {
    PenState& s = state(h, true);
    // Tested here as well as in set_brush() because the property setter must name the parameter
    // "value", whereas the constructor's name is "brush".
    if (!brush) throw_argument_null("value");
    set_brush(s, brush);
}

int32_t get_dash_style(Call&, void* h) { return state(h).dash_style; }
void set_dash_style(Call&, void* h, int32_t v) {
    PenState& s = state(h, true);
    s.dash_style = member_of(v, {0, 1, 2, 3, 4, 5}, "value", "DashStyle");
    // An empty pattern would make dashes() return the same as for a solid pen, so the custom style
    // gets a default of one element. A pattern set earlier is kept: after {2, 1}, choosing style 1
    // and then 5 brings {2, 1} back.
    if (v == 5 && s.dash_pattern.empty()) s.dash_pattern = {1};
}
float get_dash_offset(Call&, void* h) { return state(h).dash_offset; }
void set_dash_offset(Call&, void* h, float v) { state(h, true).dash_offset = v; }

// A new Single[] holding `values`.
void* float_array(const std::vector<float>& values) {
    // The array is created empty and then filled through ArrayBase, which takes its numbers as
    // doubles. A float converts to double exactly, so the widening loses nothing.
    ObjectPtr array = generic::new_array(kFloatArray, 0);
    auto* typed = dynamic_cast<generic::ArrayBase*>(array.get());
    if (!typed || !typed->assign_numbers(std::vector<double>(values.begin(), values.end())))
        throw DotNetException{"System.InvalidOperationException", "System.Single[] is not available."};
    return make_handle(array);
}

// What .NET reads from a Single[] argument; null for a null array.
bool read_floats(const Call& call, const void* arg, std::vector<float>& out) {
    // A missing argument pointer is a null reference, which differs from an argument that holds a
    // null array. The latter returns false below, leaves `out` untouched and lets the caller
    // choose its error.
    if (!arg) throw_null_reference();
    ObjectPtr array = generic::read_array(call.assembly, kFloatArray, *static_cast<const generic::VariantArg*>(arg));
    if (!array) return false;
    std::vector<double> values;
    auto* typed = dynamic_cast<generic::ArrayBase*>(array.get());
    // Reached when the object is not an ArrayBase or cannot give its elements as numbers.
    if (!typed || !typed->numbers(values)) throw std::bad_cast();
    out.assign(values.begin(), values.end());
    return true;
}

// Returns the dashes in effect, not the stored pattern: a pen of style 1 gives {3, 1}, and a solid
// pen gives an empty array.
void* get_dash_pattern(Call&, void* h) { return float_array(pen(h).dashes()); }
void set_dash_pattern(Call& call, void* h, const void* v) {
    PenState& s = state(h, true);
    std::vector<float> values;
    // A null array and an empty one get the same error here, unlike in set_compound_array(), where
    // null has its own.
    if (!read_floats(call, v, values) || values.empty())
        throw DotNetException{"System.ArgumentException", "Invalid dash pattern."};
    // Checks the whole pattern before storing it, so {3, 0} is refused and the old pattern stays.
    // NaN fails the negated comparison too.
    for (float d : values)
        if (!(d > 0)) throw DotNetException{"System.ArgumentException", "Invalid dash pattern."};
    // The style has to change with the pattern, because dashes() ignores the pattern in the other
    // styles.
    s.dash_pattern = std::move(values);
    s.dash_style = 5;  // DashStyle.Custom
}

void* get_compound_array(Call&, void* h) { return float_array(state(h).compound_array); }
// Pairs of ascending offsets across the pen's width, from 0 to 1.
void set_compound_array(Call& call, void* h, const void* v) {
    PenState& s = state(h, true);
    std::vector<float> values;
    if (!read_floats(call, v, values)) throw_argument_null("value");
    // Offsets come in pairs, so the count must be even and at least 2: {0, 0.3, 0.7, 1} passes,
    // while {0, 0.5, 1} is refused for having three.
    if (values.size() < 2 || values.size() % 2) throw_invalid_parameter();
    float last = 0;
    for (float x : values) {
        // Starting `last` at 0 also rules out negative offsets. Equal neighbours pass, {0.5, 0.2}
        // is refused because 0.2 is below 0.5, and NaN fails the comparison.
        if (!(x >= last && x <= 1)) throw_invalid_parameter();
        last = x;
    }
    s.compound_array = std::move(values);
}

// Hands out a copy, so editing the returned cap does not reach the pen. A pen without a custom cap
// gives a null handle.
void* cap_of(const ObjectPtr& cap) { return cap ? make_handle(cap->clone()) : nullptr; }
// Validates in the order null, disposed, wrong type, and returns a clone that the pen can own.
ObjectPtr checked_cap(void* handle) {
    if (!handle) throw_argument_null("value");
    ObjectPtr cap = deref(handle);
    if (cap->disposed()) throw_invalid_parameter();
    if (!gs::is_assignable(cap->type_name(), "System.Drawing.Drawing2D.CustomLineCap")) throw std::bad_cast();
    return cap->clone();
}
void* get_custom_start_cap(Call&, void* h) { return cap_of(state(h).custom_start_cap); }
void set_custom_start_cap(Call&, void* h, void* v) {
    PenState& s = state(h, true);
    // Comes before the cap value is set, so a refused cap leaves both fields as they were.
    s.custom_start_cap = checked_cap(v);
    s.start_cap = 255;  // LineCap.Custom
}
void* get_custom_end_cap(Call&, void* h) { return cap_of(state(h).custom_end_cap); }
void set_custom_end_cap(Call&, void* h, void* v) {
    PenState& s = state(h, true);
    s.custom_end_cap = checked_cap(v);
    // The same pairing as for the start cap: the number must say "custom" for the stored cap to
    // agree with it.
    s.end_cap = 255;
}

uint8_t is_pen(Call&, void* h) { return gs::assignable(h, kPenType); }

// ---------------------------------------------------------------- stock pens

// An immutable pen of width 1 of a known colour.
ObjectPtr make_stock_pen(int32_t number) {
    // The pen is completed first and flagged last, because a new PenObject is never stock. Its
    // clones are ordinary pens again, as the copy constructor takes over the state but not the
    // flag.
    auto object = solid_pen(known_color(number), 1);
    object->make_stock();
    return object;
}

using StockPens = StockShims<make_stock_pen>;

// Passes the two class names to known_color_class as a type, as BrushesTag does for brushes.
struct PensTag {
    static constexpr const char* dotnet = "System.Drawing.Pens";
    static constexpr const char* shim = "WrpNs_System.WrpNs_Drawing.WrpCs_Pens_409718E3";
};
struct SystemPensTag {
    static constexpr const char* dotnet = "System.Drawing.SystemPens";
    static constexpr const char* shim = "WrpNs_System.WrpNs_Drawing.WrpCs_SystemPe_2553E01F";
};

// Registers during static initialization. Pens adds no shims of its own, while SystemPens below
// also gets FromSystemColor.
const ShimClassRegistrar pens_registrar{known_color_class<WebColors, StockPens::Getter, PensTag>({})};
const ShimClassRegistrar system_pens_registrar{known_color_class<SystemColorNumbers, StockPens::Getter, SystemPensTag>(
    {VELMORA_SHIM("call_000_FromSystemColor", StockPens::from_system_color)})};

}  // namespace

// Binds exported names to functions. The constructor numbers stand for distinct parameter lists,
// so ctor_000 and ctor_001 must stay with the colour forms and ctor_002 and ctor_003 with the
// brush forms. set_Brush goes to set_brush_shim, since set_brush works on a PenState and makes no
// stock check.
VELMORA_SHIM_CLASS(pen, "WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB",
    VELMORA_SHIM("ctor_000_Pen", new_with_color),
    VELMORA_SHIM("ctor_001_Pen", new_with_color_width),
    VELMORA_SHIM("ctor_002_Pen", new_with_brush),
    VELMORA_SHIM("ctor_003_Pen", new_with_brush_width),
    VELMORA_TRANSFORM_METHOD_SHIMS(PenTransform),
    VELMORA_SHIM("call_000_Clone", clone),
    VELMORA_SHIM("call_000_SetLineCap", set_line_cap),
    VELMORA_SHIM("call_000_ResetTransform", PenTransform::reset),
    VELMORA_SHIM("get_Width", get_width),
    VELMORA_SHIM("set_Width", set_width),
    VELMORA_SHIM("get_StartCap", get_start_cap),
    VELMORA_SHIM("set_StartCap", set_start_cap),
    VELMORA_SHIM("get_EndCap", get_end_cap),
    VELMORA_SHIM("set_EndCap", set_end_cap),
    VELMORA_SHIM("get_DashCap", get_dash_cap),
    VELMORA_SHIM("set_DashCap", set_dash_cap),
    VELMORA_SHIM("get_LineJoin", get_line_join),
    VELMORA_SHIM("set_LineJoin", set_line_join),
    VELMORA_SHIM("get_MiterLimit", get_miter_limit),
    VELMORA_SHIM("set_MiterLimit", set_miter_limit),
    VELMORA_SHIM("get_Alignment", get_alignment),
    VELMORA_SHIM("set_Alignment", set_alignment),
    VELMORA_SHIM("get_Transform", PenTransform::get),
    VELMORA_SHIM("set_Transform", PenTransform::set),
    VELMORA_SHIM("get_PenType", get_pen_type),
    VELMORA_SHIM("get_Color", get_color),
    VELMORA_SHIM("set_Color", set_color),
    VELMORA_SHIM("get_Brush", get_brush),
    VELMORA_SHIM("set_Brush", set_brush_shim),
    VELMORA_SHIM("get_DashStyle", get_dash_style),
    VELMORA_SHIM("set_DashStyle", set_dash_style),
    VELMORA_SHIM("get_DashOffset", get_dash_offset),
    VELMORA_SHIM("set_DashOffset", set_dash_offset),
    VELMORA_SHIM("get_DashPattern", get_dash_pattern),
    VELMORA_SHIM("set_DashPattern", set_dash_pattern),
    VELMORA_SHIM("get_CompoundArray", get_compound_array),
    VELMORA_SHIM("set_CompoundArray", set_compound_array),
    VELMORA_SHIM("get_CustomStartCap", get_custom_start_cap),
    VELMORA_SHIM("set_CustomStartCap", set_custom_start_cap),
    VELMORA_SHIM("get_CustomEndCap", get_custom_end_cap),
    VELMORA_SHIM("set_CustomEndCap", set_custom_end_cap),
    VELMORA_SHIM("btp_IsAssignableTo", is_pen))
