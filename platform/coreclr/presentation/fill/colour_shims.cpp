// Colour formats, colour operations and their collection as .NET keeps
// them: a colour format holds its kind and value (setting a colour, a preset,
// scheme or system colour, a channel or an HSL part makes it of that kind)
// and answers its effective colour; operations are kept in order.
#include <cstdio>
#include <cstring>

#include "drawing/values/drawing_values.h"
#include "gen_formatting_fill_delegates.h"
#include "presentation/fill/colour_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace fl = velmora::standin::fill;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace velmora::standin::slides;
using velmora::standin::model::object_of;
using velmora::standin::model::property;
using velmora::standin::drawing::ColorRec;

// Writes the colour as the raw bytes of a ColorRec and marks the format with the given kind. The
// operation list is not touched, so operations already on the format still apply to the new
// colour.
void store_rgb(gs::GenObject& format, const fl::Argb& c, int64_t kind) {
    // The bytes stored are the in-memory layout of ColorRec, so a change to that struct also
    // changes the stored Color value. Its last field is zero here, as it is in the record colour()
    // hands out.
    ColorRec record{c.a, c.r, c.g, c.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    format.set(prop::Color, std::vector<uint8_t>(bytes, bytes + sizeof record));
    model::set(format, field::ColorType, kind);
}

// The base colour rounded to 8-bit channels, without operations. The format is its own anchor, and
// no style colour is supplied.
fl::Argb base_of(const gs::GenObject& format) {
    return fl::to_argb(fl::base_colour(format, fl::Context{&format, nullptr}));
}

// A channel of the base colour set, the format made an RGB colour.
void set_channel(Call& call, void* handle, int channel, double value, int64_t kind) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        // Starts from the base colour and not the effective one. The operations stay on the format
        // and are applied again on reading, so starting from the effective colour would apply them
        // twice. The other two channels and the alpha carry over, and a scheme or preset colour is
        // thereby turned into fixed channels.
        fl::Argb c = base_of(*format);
        // The value must already lie in 0..255, because converting a double outside the range of
        // uint8_t is undefined. Callers pass either a uint8_t or the clamped result of
        // set_fraction.
        auto byte = static_cast<uint8_t>(value);
        if (channel == 0) c.r = byte;
        if (channel == 1) c.g = byte;
        if (channel == 2) c.b = byte;
        // The kind differs by caller: RGB for the byte setters, RGBPercentage for the fraction
        // setters. The stored record has the same form for both.
        store_rgb(*format, c, kind);
    });
}

// Reads the effective colour, operations included, while set_channel writes the base. With
// operations present, a channel just set can therefore read back as a different value.
uint8_t channel_of(Call& call, void* handle, int channel) {
    return guarded<uint8_t>(call, 0, [&] {
        fl::Argb c = fl::effective_colour(*gs::self(handle));
        return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
    });
}

// Percent channels are fractions of full intensity (0..1).
void set_fraction(Call& call, void* handle, int channel, float value) {
    // NaN is the one value unequal to itself and becomes 0; the rest is clamped to 0..1. This
    // keeps the integer conversions that follow in range.
    double v = value != value ? 0.0 : value < 0 ? 0.0 : value > 1 ? 1.0 : value;
    // Rounds half up to an 8-bit step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to
    // 255.
    set_channel(call, handle, channel, static_cast<double>(static_cast<int>(v * 255.0 + 0.5)), en::ColorType::RGBPercentage);
}

// Goes through the 8-bit channel, so fractions come back in steps of 1/255. Without operations, a
// channel set to 0.5 is kept as 128 and reads as about 0.502.
float fraction_of(Call& call, void* handle, int channel) {
    return guarded<float>(call, 0, [&] { return static_cast<float>(channel_of(call, handle, channel) / 255.0); });
}

// Hue in degrees, saturation and luminance as fractions: an HSL colour's own
// while no operation changes it, else those of the effective colour.
float hsl_part(Call& call, void* handle, int part) {
    return guarded<float>(call, 0, [&] {
        auto format = gs::self(handle);
        // The stored parts are returned directly only when they are the whole answer, which spares
        // them the loss of a trip through 8-bit RGB. A single operation on the list sends the read
        // down the path below.
        if (fl::colour_type_of(*format) == en::ColorType::HSL && fl::operations(*format).empty())
            return static_cast<float>(model::get(*format, part == 0 ? field::Hue : part == 1 ? field::Saturation : field::Luminance));
        // The effective colour has 8-bit channels, so parts derived from it are approximate.
        fl::Hsl hsl = fl::to_hsl(fl::to_rgba(fl::effective_colour(*format)));
        // Hsl holds the hue as a fraction of the circle while the property is in degrees: 1/3
        // becomes 120.
        return static_cast<float>(part == 0 ? hsl.h * 360.0 : part == 1 ? hsl.s : hsl.l);
    });
}

// Changes one HSL part and keeps the other two, turning a format of another kind into an HSL
// colour. The value is stored as given, with no clamping or wrapping.
void set_hsl_part(Call& call, void* handle, int part, float value) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        double h, s, l;
        // An HSL format supplies its own stored parts, so setting hue, saturation and luminance
        // one after another loses nothing between the calls.
        if (fl::colour_type_of(*format) == en::ColorType::HSL) {
            h = model::get(*format, field::Hue);
            s = model::get(*format, field::Saturation);
            l = model::get(*format, field::Luminance);
        } else {
            // Another kind is converted from its base colour, left unrounded and without
            // operations, since those stay on the format. Pure green gives hue 120, saturation 1
            // and luminance 0.5; setting luminance to 0.25 then stores 120, 1 and 0.25.
            fl::Hsl hsl = fl::to_hsl(fl::base_colour(*format, fl::Context{format.get(), nullptr}));
            h = hsl.h * 360.0, s = hsl.s, l = hsl.l;
        }
        (part == 0 ? h : part == 1 ? s : l) = value;
        // All three parts are written, not just the changed one, because the format may have held
        // none of them, or old ones, before it became HSL.
        model::set(*format, field::Hue, h);
        model::set(*format, field::Saturation, s);
        model::set(*format, field::Luminance, l);
        // The kind changes only after the old one has been used to work out the parts above.
        model::set(*format, field::ColorType, en::ColorType::HSL);
    });
}

// Stores the value under the property of its kind and then makes that kind current. Values kept
// under other kinds' properties are not removed, so ColorType tells which one counts.
void set_kind(Call& call, void* handle, const char* property, int64_t kind, int32_t value) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        format->set(property, static_cast<int64_t>(value));
        model::set(*format, field::ColorType, kind);
    });
}

void colour(Call& call, void* handle, void* out) {
    guarded(call, [&] {
        fl::Argb c = fl::effective_colour(*gs::self(handle));
        ColorRec record{c.a, c.r, c.g, c.b, 0};
        // The caller's buffer must have room for a whole ColorRec. Copying bytes asks no
        // particular alignment of it, and the same holds for the read in set_colour.
        std::memcpy(out, &record, sizeof record);
    });
}

void set_colour(Call& call, void* handle, const void* value) {
    guarded(call, [&] {
        ColorRec record;
        std::memcpy(&record, value, sizeof record);
        // Alpha is kept along with the three channels. The record's remaining field is dropped,
        // and store_rgb writes zero in its place.
        store_rgb(*gs::self(handle), fl::Argb{record.a, record.r, record.g, record.b}, en::ColorType::RGB);
    });
}

// The VML form of the colour: "#rrggbb".
PyObject* to_string(Call& call, void* handle, int32_t format) {
    return guarded<PyObject*>(call, nullptr, [&] {
        fl::Argb c = fl::effective_colour(*gs::self(handle));
        // Room for the hash sign, six digits and the terminating null. Each channel is a uint8_t,
        // so it never prints more than two digits.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
        (void)format;
        // Widens the seven characters and leaves out the null. Red 255, green 128, blue 0 gives
        // "#ff8000"; alpha has no place in this form.
        std::u16string out(text, text + 7);
        return gs::make_str(call, out);
    });
}

// Builds a new list with copies of the operations in the same order, so a later change to an
// operation in one list does not show in the other. Items that are not objects are left out.
Gen copy_operations(const gs::GenObject& list) {
    auto copy = gs::make_object("Velmora.Dudeze.ColorOperationCollection");
    for (const gs::Value& item : list.items()) {
        if (Gen op = object_of(item)) copy->add_item(ObjectPtr(op->copy_alone()));
    }
    return copy;
}

// The properties copy_from carries over one by one. The operation list is missing on purpose, as
// it has to be copied item by item and not shared. A new colour property must be added here, or
// copying would leave the target's old value in place.
constexpr const char* kColourProperties[] = {prop::ColorType, prop::Color, prop::PresetColor, prop::SystemColor,
                                             prop::SchemeColor, prop::Hue, prop::Saturation, prop::Luminance};

void copy_from(Call& call, void* handle, const gs::VariantArg* source) {
    guarded(call, [&] {
        Gen from = required(source, "color");
        auto format = gs::self(handle);
        // Copying a format onto itself changes nothing, and it keeps its present operation list
        // object.
        if (from.get() == format.get()) return;
        for (const char* name : kColourProperties) {
            if (from->has(name))
                format->set(name, from->get(name));
            else
                format->remove(name);
        }
        Gen list = model::get(*from, field::ColorTransform);
        // The target always receives a new list, an empty one when the source has none. An
        // operation list fetched from the target earlier is no longer the one it holds.
        model::set(*format, field::ColorTransform, ObjectPtr(list ? copy_operations(*list)
                                                     : gs::make_object("Velmora.Dudeze.ColorOperationCollection")));
    });
}

// Makes a standalone operation, in no list yet, and returns its handle; null is the value given to
// guarded as its fallback. The parameter is widened to double, the type insert_operation stores
// too.
void* new_operation(Call& call, int32_t op, float parameter) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.ColorOperation");
        auto object = gs::self(handle);
        model::set(*object, field::OperationType, static_cast<int64_t>(op));
        model::set(*object, field::Parameter, static_cast<double>(parameter));
        return handle;
    });
}

// Shared by the add and insert entry points. The new operation is both put in the list and handed
// back through `out`, so the caller gets the very object the list holds.
void insert_operation(Call& call, void* handle, int32_t position, int32_t op, float parameter, Out* out) {
    guarded(call, [&] {
        auto list = gs::self(handle);
        std::size_t count = list->item_count();
        // A negative position means append and skips the index check. An index that came from a
        // caller must therefore not arrive here negative; the Insert entry points see to that.
        if (position < 0) position = static_cast<int32_t>(count);  // add
        else check_index(position, count, true);
        auto item = gs::make_object("Velmora.Dudeze.ColorOperation");
        model::set(*item, field::OperationType, static_cast<int64_t>(op));
        model::set(*item, field::Parameter, static_cast<double>(parameter));
        list->insert_item(static_cast<std::size_t>(position), ObjectPtr(item));
        set_result(out, item);
    });
}

void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        auto list = gs::self(handle);
        // The check comes before the conversion to size_t, which would turn a negative index into
        // a huge one.
        check_index(index, list->item_count(), false);
        list->erase_item(static_cast<std::size_t>(index));
    });
}

// Replaces the item at `index` with a copy of the operation given (status 0,
// or 2 outside the list).
int32_t store_operation(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
    return guarded<int32_t>(call, 1, [&] {
        auto list = gs::self(handle);
        // The value is looked up before the index is tested, so a missing value is dealt with
        // first even when the index is outside the list too.
        Gen op = required(value, "value");
        // A negative index is not counted from the end; it gives status 2 like one past the last
        // item. Status 1 is the fallback passed to guarded.
        if (index < 0 || static_cast<std::size_t>(index) >= list->item_count()) return int32_t{2};
        // The change is made on a copy of the items and handed back whole through set_items.
        std::vector<gs::Value> items = list->items();
        items[static_cast<std::size_t>(index)] = ObjectPtr(op->copy_alone());
        list->set_items(std::move(items));
        return int32_t{0};
    });
}

// A slice assigned from another operation list: copies of its items in
// place (1), or 0 for a source .NET cannot read as one.
int32_t store_slice(Call& call, void* handle, const gs::VariantArg* source, int32_t start, int32_t count,
                    int32_t step, int32_t length) {
    return guarded<int32_t>(call, 0, [&] {
        auto list = gs::self(handle);
        Gen from = argument(source);
        if (!from || !gs::is_assignable(from->type_name(), "Velmora.Dudeze.IColorOperationCollection")) return int32_t{0};
        // Both item lists are copied before anything is written, so a list can be assigned to a
        // slice of itself: reversing reads the original order and not items already replaced.
        std::vector<gs::Value> given = from->items();
        std::vector<gs::Value> items = list->items();
        // The source must have exactly as many items as the slice, since the list is never resized
        // here. `length` must equal the present item count, so a slice worked out for another
        // length is refused. A negative count becomes a huge size_t and fails as well.
        if (given.size() != static_cast<std::size_t>(count) || items.size() != static_cast<std::size_t>(length))
            return int32_t{0};
        for (int32_t i = 0; i < count; ++i) {
            // Computed in 64 bits so that start plus i times step cannot overflow. The step may be
            // negative: start 4, step -2 and count 3 reach positions 4, 2 and 0.
            int64_t at = int64_t{start} + int64_t{i} * step;
            Gen op = object_of(given[static_cast<std::size_t>(i)]);
            // Leaving here in the middle of the loop changes nothing in the list, as only the
            // local copy has been written so far.
            if (at < 0 || at >= length || !op) return int32_t{0};
            items[static_cast<std::size_t>(at)] = ObjectPtr(op->copy_alone());
        }
        // The one point where the list itself changes, reached once every item has been placed.
        list->set_items(std::move(items));
        return int32_t{1};
    });
}

void clear(Call& call, void* handle) {
    // Empties the list in place, so a format holding this list object keeps it.
    guarded(call, [&] { gs::self(handle)->set_items({}); });
}

}  // namespace

// Entry points that pass the property index (0, 1, 2 for red, green, blue or hue, saturation,
// luminance) and the kind to the helpers above. set_ColorType differs from the other setters: it
// changes the kind alone and stores no value for it. A line comment inside the macro would swallow
// the lines joined after it by the backslashes.
#define VELMORA_COLOR_FORMAT_SHIMS                                                                   \
    PyObject* call_000_ToString(Call& c, void* h, int32_t f) { return to_string(c, h, f); }         \
    void call_000_CopyFrom(Call& c, void* h, const gs::VariantArg* v) { copy_from(c, h, v); }        \
    int32_t get_ColorType(Call& c, void* h) {                                                        \
        return guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(fl::colour_type_of(*gs::self(h))); }); \
    }                                                                                                \
    void set_ColorType(Call& c, void* h, int32_t v) {                                                \
        guarded(c, [&] { model::set(*gs::self(h), field::ColorType, static_cast<int64_t>(v)); });                 \
    }                                                                                                \
    void get_Color(Call& c, void* h, void* r) { colour(c, h, r); }                                   \
    void set_Color(Call& c, void* h, const void* v) { set_colour(c, h, v); }                         \
    void set_PresetColor(Call& c, void* h, int32_t v) { set_kind(c, h, prop::PresetColor, en::ColorType::Preset, v); } \
    void set_SystemColor(Call& c, void* h, int32_t v) { set_kind(c, h, prop::SystemColor, en::ColorType::System, v); } \
    void set_SchemeColor(Call& c, void* h, int32_t v) { set_kind(c, h, prop::SchemeColor, en::ColorType::Scheme, v); } \
    uint8_t get_R(Call& c, void* h) { return channel_of(c, h, 0); }                                  \
    uint8_t get_G(Call& c, void* h) { return channel_of(c, h, 1); }                                  \
    uint8_t get_B(Call& c, void* h) { return channel_of(c, h, 2); }                                  \
    void set_R(Call& c, void* h, uint8_t v) { set_channel(c, h, 0, v, en::ColorType::RGB); }                      \
    void set_G(Call& c, void* h, uint8_t v) { set_channel(c, h, 1, v, en::ColorType::RGB); }                      \
    void set_B(Call& c, void* h, uint8_t v) { set_channel(c, h, 2, v, en::ColorType::RGB); }                      \
    float get_FloatR(Call& c, void* h) { return fraction_of(c, h, 0); }                              \
    float get_FloatG(Call& c, void* h) { return fraction_of(c, h, 1); }                              \
    float get_FloatB(Call& c, void* h) { return fraction_of(c, h, 2); }                              \
    void set_FloatR(Call& c, void* h, float v) { set_fraction(c, h, 0, v); }                         \
    void set_FloatG(Call& c, void* h, float v) { set_fraction(c, h, 1, v); }                         \
    void set_FloatB(Call& c, void* h, float v) { set_fraction(c, h, 2, v); }                         \
    float get_Hue(Call& c, void* h) { return hsl_part(c, h, 0); }                                    \
    float get_Saturation(Call& c, void* h) { return hsl_part(c, h, 1); }                             \
    float get_Luminance(Call& c, void* h) { return hsl_part(c, h, 2); }                              \
    void set_Hue(Call& c, void* h, float v) { set_hsl_part(c, h, 0, v); }                            \
    void set_Saturation(Call& c, void* h, float v) { set_hsl_part(c, h, 1, v); }                     \
    void set_Luminance(Call& c, void* h, float v) { set_hsl_part(c, h, 2, v); }

namespace velmora::standin::delegates::Velmora::Dudeze::ColorFormat {
VELMORA_COLOR_FORMAT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ColorFormat

namespace velmora::standin::delegates::Velmora::Dudeze::ColorOperation {
// Without a parameter the operation stores 0, as the Add and Insert forms without one do.
void* ctor_000_ColorOperation(Call& c, int32_t op) { return new_operation(c, op, 0.0f); }
void* ctor_001_ColorOperation(Call& c, int32_t op, float parameter) { return new_operation(c, op, parameter); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ColorOperation

namespace velmora::standin::delegates::Velmora::Dudeze::ColorOperationCollection {
// The position -1 is insert_operation's sign for appending.
void call_000_Add(Call& c, void* h, int32_t op, float p, Out* r) { insert_operation(c, h, -1, op, p, r); }
void call_001_Add(Call& c, void* h, int32_t op, Out* r) { insert_operation(c, h, -1, op, 0.0f, r); }
void call_000_Insert(Call& c, void* h, int32_t i, int32_t op, float p, Out* r) {
    // Passed on unchanged, an index of -1 would append silently where the caller asked for a
    // position.
    if (i < 0) i = INT32_MAX;  // out of range, never "add"
    insert_operation(c, h, i, op, p, r);
}
void call_001_Insert(Call& c, void* h, int32_t i, int32_t op, Out* r) {
    if (i < 0) i = INT32_MAX;
    insert_operation(c, h, i, op, 0.0f, r);
}
void call_000_RemoveAt(Call& c, void* h, int32_t i) { remove_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { clear(c, h); }
int32_t btp_SqSetItem(Call& c, void* h, int32_t i, const gs::VariantArg* v) { return store_operation(c, h, i, v); }
// Despite its name it takes the same path as btp_SqSetItem, bounds test included.
int32_t btp_SqSetItemNoChek(Call& c, void* h, int32_t i, const gs::VariantArg* v) {
    return store_operation(c, h, i, v);
}
int32_t btp_MpSetItemsSizable(Call& c, void* h, const gs::VariantArg* s, int32_t start, int32_t count, int32_t step,
                              int32_t length) {
    return store_slice(c, h, s, start, count, step, length);
}
void call_000_CloneT(Call& c, void* h, Out* r) {
    // The clone has its own operation objects, so editing it leaves this list, and a format using
    // it, as they were.
    guarded(c, [&] { set_result(r, copy_operations(*gs::self(h))); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ColorOperationCollection
