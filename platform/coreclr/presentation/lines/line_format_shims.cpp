// Line formats, their fills and sketches as .NET gives them: a new format
// defines nothing (every setting "not defined", the width and miter limit
// NaN, no dash pattern); the effective data resolve the line through its
// shape and style (line_model.h); two formats are equal when their own
// settings and fills are.
#include <cmath>

#include "gen_formatting_effects_lines_delegates.h"
#include "gen_formatting_fill_delegates.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/lines/float_arrays.h"
#include "presentation/lines/line_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"
#include "presentation/model/access.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace velmora::standin::lines;

// Creates line formats with nothing defined, compares them, and builds their effective data. The
// makers, the comparison and the "not defined" test walk the same lists of settings, so a setting
// added to a list reaches all three. Formats are compared setting by setting, with absent parts
// counted as undefined, while effective data are compared as whole trees. The delegates at the end
// only wrap these functions in error handling.
constexpr const char* kFloatSettings[] = {prop::Width, prop::MiterLimit};

std::shared_ptr<gs::GenObject> new_line_format() {
    auto format = std::make_shared<gs::GenObject>("Velmora.Dudeze.LineFormat");
    for (const EnumSetting& setting : enum_settings()) format->set(setting.name, setting.not_defined);
    // NaN marks a number nobody set. It is unequal to itself, so code that looks for it must use
    // isnan or same().
    for (const char* name : kFloatSettings) format->set(name, static_cast<double>(NAN));
    format->set(prop::CustomDashPattern, ObjectPtr());
    return format;
}

// The fill type and the rotation flag start undefined, and no colour object is made; same_fill
// copes with a missing one.
std::shared_ptr<gs::GenObject> new_line_fill_format() {
    auto fill = std::make_shared<gs::GenObject>("Velmora.Dudeze.LineFillFormat");
    model::set(*fill, field::FillType, en::FillType::NotDefined);
    model::set(*fill, of::LineFillFormat::RotateWithShape, en::NullableBool::NotDefined);
    return fill;
}

std::shared_ptr<gs::GenObject> new_sketch_format() {
    auto sketch = std::make_shared<gs::GenObject>("Velmora.Dudeze.SketchFormat");
    model::set(*sketch, field::SketchType, en::LineSketchType::NotDefined);
    return sketch;
}

// The chain stops at the first registration that gives false, so each one must succeed for the
// next to run.
[[maybe_unused]] const bool makers_registered = gs::register_object_maker("Velmora.Dudeze.LineFormat", new_line_format) &&
                               gs::register_object_maker("Velmora.Dudeze.LineFillFormat", new_line_fill_format) &&
                               gs::register_object_maker("Velmora.Dudeze.SketchFormat", new_sketch_format);

// Equal values, NaN equal to NaN (a width nobody set equals another).
bool same(const gs::Value& a, const gs::Value& b) {
    auto* x = std::get_if<double>(&a);
    auto* y = std::get_if<double>(&b);
    if (x && y) return *x == *y || (std::isnan(*x) && std::isnan(*y));
    return a == b;
}

// The line fill's own settings: its type and, for a solid fill, its colour.
bool same_fill(const gs::GenObject* a, const gs::GenObject* b) {
    // A missing fill counts as an undefined one, so a line whose fill object was never made equals
    // a line whose fill was made but not set.
    auto type = [](const gs::GenObject* fill) {
        return fill ? fill->get(prop::FillType) : gs::Value(en::FillType::NotDefined);
    };
    if (!same(type(a), type(b))) return false;
    // Compared only when both fills exist, since a missing one has no flag to read.
    if (a && b && !same(a->get(prop::RotateWithShape), b->get(prop::RotateWithShape))) return false;
    // The resolved colours are compared, so two colours described differently are equal when they
    // come to the same ARGB value. A missing colour counts as a default Argb.
    auto colour = [](const gs::GenObject* fill) {
        Gen format = fill ? model::get(*fill, of::LineFillFormat::SolidFillColor) : nullptr;
        return format ? velmora::standin::fill::effective_colour(*format) : Argb{};
    };
    return colour(a) == colour(b);
}

bool same_settings(const gs::GenObject& a, const gs::GenObject& b) {
    for (const EnumSetting& setting : enum_settings())
        if (!same(a.get(setting.name), b.get(setting.name))) return false;
    for (const char* name : kFloatSettings)
        if (!same(a.get(name), b.get(name))) return false;
    // Two null patterns are equal and so are two with the same numbers in order, but a null
    // pattern differs from an empty one.
    return numbers_of(a, prop::CustomDashPattern) == numbers_of(b, prop::CustomDashPattern);
}

// A null argument is unequal, without an error, and an object equals itself without any
// comparison. Otherwise the settings, the fill and the sketch must all agree.
uint8_t line_formats_equal(Call& call, void* handle, const gs::VariantArg* other) {
    return guarded<uint8_t>(call, 0, [&] {
        auto self = gs::self(handle);
        Gen that = other && other->value ? gs::self(other->value) : nullptr;
        if (!that) return uint8_t{0};
        if (that == self) return uint8_t{1};
        Gen sketch_a = model::get(*self, field::SketchFormat), sketch_b = model::get(*that, field::SketchFormat);
        // A missing sketch counts as one whose type is undefined, as with fills.
        auto sketch = [](const Gen& s) {
            return s ? s->get(prop::SketchType) : gs::Value(en::LineSketchType::NotDefined);
        };
        return static_cast<uint8_t>(same_settings(*self, *that) &&
                                    same_fill(model::get(*self, field::FillFormat).get(), model::get(*that, field::FillFormat).get()) &&
                                    same(sketch(sketch_a), sketch(sketch_b)));
    });
}

// Two snapshots hold the same values: their settings, and their objects and
// items alike in turn (a snapshot is a small tree).
bool same_tree(const gs::GenObject& a, const gs::GenObject& b, int depth) {
    // The root is at depth 0, so four levels below it are compared. Anything deeper makes the
    // trees unequal, which also ends the recursion if objects refer to each other in a circle.
    if (depth > 4) return false;
    auto alike = [&](const gs::Value& x, const gs::Value& y) {
        auto* p = std::get_if<ObjectPtr>(&x);
        auto* q = std::get_if<ObjectPtr>(&y);
        // Unless both values are objects they are compared as plain values, where NaN equals NaN.
        if (!p || !q) return same(x, y);
        auto m = std::dynamic_pointer_cast<gs::GenObject>(*p), n = std::dynamic_pointer_cast<gs::GenObject>(*q);
        // Generated objects are compared by content. Others are equal only when they are the same
        // object, and two nulls are equal.
        return m && n ? same_tree(*m, *n, depth + 1) : *p == *q;
    };
    auto pa = a.properties(), pb = b.properties();
    // The size check comes first because the loop below tests only the end of `pa` and steps
    // through `pb` alongside it. The names must then match pair by pair.
    if (pa.size() != pb.size()) return false;
    for (auto i = pa.begin(), j = pb.begin(); i != pa.end(); ++i, ++j)
        if (i->first != j->first || !alike(i->second, j->second)) return false;
    auto ia = a.items(), ib = b.items();
    if (ia.size() != ib.size()) return false;
    for (std::size_t k = 0; k < ia.size(); ++k)
        if (!alike(ia[k], ib[k])) return false;
    return true;
}

// Effective data are equal when they hold the same resolved line.
uint8_t effective_equal(Call& call, void* handle, const gs::VariantArg* other) {
    return guarded<uint8_t>(call, 0, [&] {
        auto self = gs::self(handle);
        Gen that = other && other->value ? gs::self(other->value) : nullptr;
        // A null argument gives 0 before the trees are looked at.
        return static_cast<uint8_t>(that && same_tree(*self, *that, 0));
    });
}

// Any single setting makes the format defined. A width of 0 does, since only NaN counts as unset,
// and so does an empty dash pattern. A fill object alone does not, as long as its type is
// undefined.
bool not_defined(const gs::GenObject& format) {
    for (const EnumSetting& setting : enum_settings())
        if (format.get(setting.name) != gs::Value(setting.not_defined)) return false;
    for (const char* name : kFloatSettings) {
        gs::Value value = format.get(name);
        auto* number = std::get_if<double>(&value);
        if (!number || !std::isnan(*number)) return false;
    }
    if (numbers_of(format, prop::CustomDashPattern)) return false;
    Gen fill = model::get(format, field::FillFormat);
    return !fill || model::find(*fill, field::FillType) == en::FillType::NotDefined;
}

// The gradient and pattern parts of a line's own fill (an empty one when it
// has none), as the fill format's effective data give them.
void take_fill_parts(Call& call, const gs::GenObject& format, gs::GenObject& data) {
    Gen fill = model::get(format, field::FillFormat);
    if (!fill) fill = gs::make_object("Velmora.Dudeze.LineFillFormat");
    Gen effective_fill = model::get(data, field::FillFormat);
    if (!effective_fill) return;
    // The fill format's delegate works on handles, so the fill gets a temporary one that is freed
    // as soon as the call returns.
    gs::ObjectOutArg out{nullptr, 0};
    void* handle = make_handle(fill);
    velmora::standin::delegates::Velmora::Dudeze::FillFormat::call_000_GetEffective(call, handle, &out);
    velmora::standin::free_handle(handle);
    // A null handle means the delegate failed. The throw leaves the method before a result is
    // handed out.
    if (!out.handle) throw velmora::standin::interop::PythonErrorPending{};
    // The shared pointer is taken before the handle is freed, so the parts outlive the handle.
    auto parts = std::dynamic_pointer_cast<gs::GenObject>(velmora::standin::deref(out.handle));
    velmora::standin::free_handle(out.handle);
    // Only parts that exist are copied; the rest of the resolved fill stays as effective_object
    // made it.
    for (const char* name : {prop::GradientFormat, prop::PatternFormat})
        if (Gen part = parts ? model::property(*parts, name) : nullptr) effective_fill->set(name, ObjectPtr(part));
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::LineFormat {
uint8_t call_000_Equals(Call& c, void* h, const gs::VariantArg* line_format) {
    return line_formats_equal(c, h, line_format);
}
void call_000_GetEffective(Call& c, void* h, gs::ObjectOutArg* r) {
    guarded(c, [&] {
        auto format = gs::self(h);
        // The line is resolved first, because the fill parts are written into its data. Those
        // parts come from the format's own fill. The handle is made last, when the data are
        // complete.
        Gen data = effective_object(effective_line(*format));
        take_fill_parts(c, *format, *data);
        r->handle = make_handle(data);
        r->type_key = data->type_key();
    });
}
uint8_t get_IsFormatNotDefined(Call& c, void* h) {
    return guarded<uint8_t>(c, 0, [&] { return static_cast<uint8_t>(not_defined(*gs::self(h))); });
}
void* get_CustomDashPattern(Call& c, void* h) {
    return guarded<void*>(c, nullptr, [&] { return array_of(c, *gs::self(h), prop::CustomDashPattern); });
}
// The numbers are copied out of the array, so later changes to the caller's array do not reach the
// format.
void set_CustomDashPattern(Call& c, void* h, const gs::VariantArg* value) {
    guarded(c, [&] { store_numbers(c, *gs::self(h), prop::CustomDashPattern, value); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LineFormat

namespace velmora::standin::delegates::Velmora::Dudeze::ILineFormatEffectiveData {
// Effective data use the tree comparison, not the setting by setting one of a line format.
uint8_t call_000_Equals(Call& c, void* h, const gs::VariantArg* lf) { return effective_equal(c, h, lf); }
// The effective data keep the pattern under the same property name as the format, so the same
// reader serves both.
void* get_CustomDashPattern(Call& c, void* h) {
    return guarded<void*>(c, nullptr, [&] { return array_of(c, *gs::self(h), prop::CustomDashPattern); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ILineFormatEffectiveData
