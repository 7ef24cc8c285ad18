// ActiveX controls of a slide: a control keeps its name, class id, frame,
// binary data and a collection of named text properties; a slide's
// collection adds, removes and lists them. A control's data is kept as
// bytes and never run.
#include <algorithm>

#include "presentation/media/media_model.h"
#include "presentation/media/media_shims.h"
#include "runtime/interop_streams.h"
#include "presentation/model/access.h"
#include "runtime/interop.h"
#include "gen_media_embedded_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::media {

namespace {

namespace e = velmora::standin::enums::Velmora::Dudeze;
// Builds controls for a collection and edits the named properties that each one carries. A
// properties collection is held as two lists, the names as its own items and the values under
// prop::Values. Position alone pairs a name with its value, so adding, removing and clearing must
// change both lists alike. The entry points at the end forward to static helpers that work inside
// guarded calls. A new control also needs a frame, made through a function that must be registered
// before the first control is added.
constexpr const char* kControlType = "Velmora.Dudeze.Control";
constexpr const char* kPropertiesType = "Velmora.Dudeze.ControlPropertiesCollection";

// The media player's class id {6BF52A52-394A-11D3-B153-00C04F79FAA6}, in .NET's byte order.
const Bytes kMediaPlayerClassId = {0x52, 0x2A, 0xF5, 0x6B, 0x4A, 0x39, 0xD3, 0x11,
                                   0xB1, 0x53, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6};

FrameMaker frame_maker = nullptr;

// The names of a properties collection are its items; its values lie beside them.
Gen values_of(gen::GenObject& properties) {
    return model::collection(properties, prop::Values, "Velmora.Dudeze.ControlPropertyValueList");
}

// Enumerating the collection gives the values, in the order of the names.
std::vector<gen::Value> enumerated_values(const gen::GenObject& properties) {
    Gen values = model::get(properties, field::Values);
    // The object is const here, so the values list is only read, never made. Without one the
    // result starts empty, and the resize below brings it to one entry per name: three names and
    // no list give three nulls.
    std::vector<gen::Value> out = values ? values->items() : std::vector<gen::Value>{};
    out.resize(properties.item_count());  // a value never given reads null
    return out;
}

// The initialiser does the registration, during static initialisation. Nothing reads the constant
// itself, hence maybe_unused.
[[maybe_unused]] const bool kEnumeratesValues = gen::register_items_enumerated(kPropertiesType, enumerated_values);

// Gives the position of an exact, case-sensitive match, or -1. The same position is valid in the
// values list.
std::ptrdiff_t index_of(const gen::GenObject& properties, const std::u16string& name) {
    std::vector<gen::Value> names = properties.items();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == gen::Value(name)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::u16string required_text(const gs::StringArg* text, const char* parameter) {
    // A null pointer and a negative length both stand for a .NET null; length 0 is an empty string
    // and passes.
    if (!text || text->length < 0) null_argument(parameter);
    return gs::text_of(text);
}

}  // namespace

struct ControlShims {
    static void add(Call& call, void* handle, int32_t type, float x, float y, float width, float height, Out* out) {
        guarded(call, [&] {
            // The check comes before anything is made, so a bad type adds nothing. The type plays
            // no further part: each control made here gets the media player's class id.
            gs::check_member(gs::is_member(e::ControlType, type), "controlType", type, "ControlType");
            auto controls = gs::self(handle);
            auto control = gen::make_object(kControlType);
            // The number is the current item count plus one, taken before the new control is
            // added: with two controls present the name is WindowsMediaPlayer3.
            model::set(*control, of::Control::Name, utf16("WindowsMediaPlayer" + std::to_string(controls->item_count() + 1)));
            control->set(prop::ClassId, kMediaPlayerClassId);
            model::set(*control, field::Persistence, e::PersistenceType::PersistPropertyBag);  // PersistPropertyBag
            model::set(*control, field::ActiveXControlBinary, Bytes());
            model::set(*control, field::Frame, ObjectPtr(new_frame(x, y, width, height)));
            model::set(*control, field::Properties, ObjectPtr(gen::make_object(kPropertiesType)));
            // Added only once its fields are set, so an exception on the way, for instance from
            // the frame maker, leaves the collection as it was.
            controls->add_item(ObjectPtr(control));
            set_result(out, control);
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* item) {
        guarded(call, [&] { model::drop(*gs::self(handle), required(item, "item").get()); });
    }
    // Serves both the controls and the properties collection.
    static void clear(Call& call, void* handle) {
        guarded(call, [&] {
            auto list = gs::self(handle);
            list->set_items({});
            // Only a collection that already has a values list gets it emptied. If the values
            // stayed behind, they would pair up with names added later.
            if (list->has(prop::Values)) values_of(*list)->set_items({});
        });
    }

    static void add_property(Call& call, void* handle, const gs::StringArg* name, const gs::StringArg* value) {
        guarded(call, [&] {
            auto properties = gs::self(handle);
            std::u16string key = required_text(name, "name");
            // Duplicates are refused before either list is touched, so a failed call leaves names
            // and values matched.
            if (index_of(*properties, key) >= 0)
                throw DotNetException{"System.ArgumentException",
                                      "An item with the same key has already been added. Key: " + utf16_to_utf8(key)};
            // Unlike the name, the value may be null. It is stored as an empty Value, so the list
            // still grows by one and later positions keep matching.
            gen::Value text = value && value->length >= 0 ? gen::Value(gs::text_of(value)) : gen::Value();
            values_of(*properties)->add_item(text);
            properties->add_item(key);
        });
    }
    static void remove_property(Call& call, void* handle, const gs::StringArg* name) {
        guarded(call, [&] {
            auto properties = gs::self(handle);
            std::ptrdiff_t at = index_of(*properties, required_text(name, "name"));
            // An unknown name is passed over without an error, while a null name has already
            // failed above.
            if (at < 0) return;
            properties->erase_item(static_cast<std::size_t>(at));
            // Uses the position found before the first erase; looking the name up again here would
            // no longer find it.
            values_of(*properties)->erase_item(static_cast<std::size_t>(at));
        });
    }
    static int32_t count(Call& call, void* handle) {
        return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(gs::self(handle)->item_count()); });
    }
    // The names, as a collection of their own.
    static void names(Call& call, void* handle, gs::CollectionOutArg* out) {
        guarded(call, [&] {
            auto names = interop::new_array_list();
            // The texts are copied into a new list, so later changes to the collection do not show
            // in it. Items that are not text are left out.
            for (const gen::Value& name : gs::self(handle)->items())
                if (auto* text = std::get_if<std::u16string>(&name)) names->items().emplace_back(*text);
            set_object(out, names);
        });
    }
};

// There is one slot for all controls; a later registration replaces the earlier one.
void register_frame_maker(FrameMaker make) { frame_maker = make; }

// Calls the pointer without a null test, so register_frame_maker must have run first.
Gen new_frame(double x, double y, double width, double height) { return frame_maker(x, y, width, height); }

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;

namespace velmora::standin::delegates::Velmora::Dudeze::ControlCollection {
void call_000_AddControl(Call& c, void* h, int32_t t, float x, float y, float w, float ht, gsn::ObjectOutArg* r) {
    m::ControlShims::add(c, h, t, x, y, w, ht, r);
}
void call_000_Remove(Call& c, void* h, const gsn::VariantArg* i) { m::ControlShims::remove(c, h, i); }
// Controls have no second list to keep in step, so the general remove_at is enough.
void call_000_RemoveAt(Call& c, void* h, int32_t i) { m::remove_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { m::ControlShims::clear(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ControlCollection

namespace velmora::standin::delegates::Velmora::Dudeze::ControlPropertiesCollection {
void call_000_Add(Call& c, void* h, const gsn::StringArg* n, const gsn::StringArg* v) { m::ControlShims::add_property(c, h, n, v); }
void call_000_Remove(Call& c, void* h, const gsn::StringArg* n) { m::ControlShims::remove_property(c, h, n); }
void call_000_Clear(Call& c, void* h) { m::ControlShims::clear(c, h); }
void get_NamesOfProperties(Call& c, void* h, gsn::CollectionOutArg* r) { m::ControlShims::names(c, h, r); }
int32_t get_Count(Call& c, void* h) { return m::ControlShims::count(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ControlPropertiesCollection
