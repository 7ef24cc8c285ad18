// The hand-written delegates of a document's properties and protection:
// typed custom properties, kept in order of creation, and the passwords of
// the protection manager (the write-protection password as a salted digest).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/interop.h"
#include "presentation/document/presentation_model.h"
#include "presentation/model/model.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_presentation_document_delegates.h"
#include "gen_presentation_views_delegates.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace en = velmora::standin::enums::Velmora::Dudeze;

using velmora::standin::Call;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace p = velmora::standin::presentation;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;


// ---------------------------------------------------------------- custom properties

// The .NET types a custom property can hold, in the order of the overloads.
enum class Kind : int64_t { boolean, int32, datetime, string, single, real };
// Indexed by the numeric value of Kind, so both lists must keep the same order. fetch also
// compares that number with the one stored in a property, and renumbering Kind would change what
// stored properties mean.
constexpr const char* kKindNames[] = {"Boolean", "Int32", "DateTime", "String", "Single", "Double"};
constexpr const char* kListType = "Velmora.Dudeze.CustomDocumentProperties";
constexpr const char* kPropertyType = "Velmora.Dudeze.CustomDocumentProperty";

// Creates the list on first use and attaches it to the properties, so the result is not null and
// later calls find the same list. Reads such as count or contains create it as well.
std::shared_ptr<gs::GenObject> custom_list(void* handle) {
    auto properties = gs::self(handle);
    auto list = model::get(*properties, field::CustomProperties);
    if (!list) {
        list = std::make_shared<gs::GenObject>(kListType);
        model::set(*properties, field::CustomProperties, ObjectPtr(list));
    }
    return list;
}

// A null .NET string arrives as a null pointer or as a negative length; both raise. An empty
// string is accepted as a name.
std::u16string name_of(const gs::StringArg* name) {
    if (!name || name->length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'name')"};
    return gs::text_of(name);
}

// Gives null both past the end and for an item that is not a generated object, so callers need one
// test for the two.
std::shared_ptr<gs::GenObject> item_at(const gs::GenObject& list, std::size_t index) {
    gs::Value item;
    if (!list.item(index, item)) return nullptr;
    auto* object = std::get_if<ObjectPtr>(&item);
    return object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr;
}

std::u16string property_name(const gs::GenObject& property) {
    gs::Value name = property.get(prop::Name);
    auto* text = std::get_if<std::u16string>(&name);
    return text ? *text : std::u16string();
}

// A linear search that returns the first match. Names are compared exactly, code unit by code
// unit, so Title and title are two properties.
std::shared_ptr<gs::GenObject> find(const gs::GenObject& list, const std::u16string& name) {
    for (std::size_t i = 0, n = list.item_count(); i < n; ++i)
        if (auto property = item_at(list, i); property && property_name(*property) == name) return property;
    return nullptr;
}

// Updates a property in place or appends a new one, so an existing name keeps its index. The kind
// may change: setting `a` to the Int32 5 and then to the string x leaves one property, and a later
// Int32 read of it raises InvalidCastException.
void store(void* handle, const gs::StringArg* name_arg, Kind kind, gs::Value value) {
    std::u16string name = name_of(name_arg);
    auto list = custom_list(handle);
    auto property = find(*list, name);
    if (!property) {
        property = std::make_shared<gs::GenObject>(kPropertyType);
        property->set(prop::Name, name);
        list->add_item(ObjectPtr(property));
    }
    // Kind and value are written together: fetch decides by the kind alone, and fetch_as expects
    // the value in the form that kind is stored in.
    property->set(prop::Kind, static_cast<int64_t>(kind));
    property->set(prop::Value, std::move(value));
}

// The stored value of a property of `kind`; .NET refuses a property that
// does not exist or holds another type.
gs::Value fetch(void* handle, const gs::StringArg* name_arg, Kind kind) {
    std::u16string name = name_of(name_arg);
    auto property = find(*custom_list(handle), name);
    if (!property)
        throw DotNetException{"System.ArgumentException", "There is no custom property named '" +
                                                              velmora::standin::utf16_to_utf8(name) + "'."};
    gs::Value stored = property->get(prop::Kind);
    auto* held = std::get_if<int64_t>(&stored);
    if (!held || *held != static_cast<int64_t>(kind)) {
        // A stored kind outside 0 to 5, or none at all, must not index kKindNames, so the message
        // falls back to its first entry, Boolean. An Int32 property read as a string gives: holds
        // a Int32 value, not a String value.
        std::size_t k = held && *held >= 0 && *held < 6 ? static_cast<std::size_t>(*held) : 0;
        throw DotNetException{"System.InvalidCastException", "The custom property '" + velmora::standin::utf16_to_utf8(name) +
                                                                 "' holds a " + kKindNames[k] + " value, not a " +
                                                                 kKindNames[static_cast<int>(kind)] + " value."};
    }
    return property->get(prop::Value);
}

// Maps five of the kinds onto three stored forms: bool for Boolean, int64_t for Int32 and
// DateTime, double for Single and Double; strings are read through fetch directly. A T other than
// the first two takes the double branch. If the value is not in the expected form the result is
// false or zero, without an exception.
template <typename T>
T fetch_as(void* handle, const gs::StringArg* name, Kind kind) {
    gs::Value value = fetch(handle, name, kind);
    if constexpr (std::is_same_v<T, bool>) {
        auto* v = std::get_if<bool>(&value);
        return v && *v;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        auto* v = std::get_if<int64_t>(&value);
        return v ? *v : 0;
    } else {
        auto* v = std::get_if<double>(&value);
        return v ? *v : 0.0;
    }
}

// The bodies run inside guarded, so that what name_of, fetch or store raises is handled there and
// does not leave the delegate as a C++ exception. Where guarded takes a second argument, it is the
// value returned in that case: null for a name, 0 for an answer, -1 for a count, which an empty
// list could not be mistaken for.
struct Custom {
    static void get_bool(Call& call, void* h, const gs::StringArg* name, uint8_t* out) {
        guarded(call, [&] { *out = fetch_as<bool>(h, name, Kind::boolean) ? 1 : 0; });
    }
    static void get_int(Call& call, void* h, const gs::StringArg* name, int32_t* out) {
        // The value is kept as int64_t, but the Int32 setter widened it from an int32_t, so
        // narrowing it back loses nothing.
        guarded(call, [&] { *out = static_cast<int32_t>(fetch_as<int64_t>(h, name, Kind::int32)); });
    }
    static void get_datetime(Call& call, void* h, const gs::StringArg* name, void* out) {
        // The record is filled for the value 0 first, outside the fetch, so the caller gets a
        // well-formed date even when the name is unknown or the property is of another kind.
        gs::datetime_record(out, 0);
        guarded(call, [&] { gs::datetime_record(out, fetch_as<int64_t>(h, name, Kind::datetime)); });
    }
    static void get_str(Call& call, void* h, const gs::StringArg* name, PyObject** out) {
        guarded(call, [&] {
            gs::Value value = fetch(h, name, Kind::string);
            auto* text = std::get_if<std::u16string>(&value);
            *out = text ? gs::make_str(call, *text) : nullptr;  // null: None
        });
    }
    static void get_single(Call& call, void* h, const gs::StringArg* name, float* out) {
        guarded(call, [&] { *out = static_cast<float>(fetch_as<double>(h, name, Kind::single)); });
    }
    static void get_double(Call& call, void* h, const gs::StringArg* name, double* out) {
        guarded(call, [&] { *out = fetch_as<double>(h, name, Kind::real); });
    }
    static void set(Call& call, void* h, const gs::StringArg* name, Kind kind, gs::Value value) {
        guarded(call, [&] { store(h, name, kind, std::move(value)); });
    }
    static PyObject* name_at(Call& call, void* h, int32_t index) {
        return guarded(call, static_cast<PyObject*>(nullptr), [&] {
            auto list = custom_list(h);
            // The sign is tested before the cast, since -1 as std::size_t would be a huge index.
            // item_at answers null past the end, so with two properties both -1 and 2 raise.
            auto property = index >= 0 ? item_at(*list, static_cast<std::size_t>(index)) : nullptr;
            if (!property) throw DotNetException{"System.ArgumentOutOfRangeException", "Index was out of range. (Parameter 'index')"};
            return gs::make_str(call, property_name(*property));
        });
    }
    static uint8_t remove(Call& call, void* h, const gs::StringArg* name) {
        return guarded(call, uint8_t{0}, [&] {
            std::u16string wanted = name_of(name);
            auto list = custom_list(h);
            // Removal builds a second list without the property instead of changing the first. The
            // new list replaces the old one even when the name was not found, so a reference to
            // the earlier list must not be kept across this call.
            auto kept = std::make_shared<gs::GenObject>(kListType);
            bool removed = false;
            for (std::size_t i = 0, n = list->item_count(); i < n; ++i) {
                auto property = item_at(*list, i);
                // `removed` in the test stops the removal at the first match; later properties are
                // carried over in their order, which shifts their indexes down by one.
                if (property && property_name(*property) == wanted && !removed)
                    removed = true;
                else
                    kept->add_item(ObjectPtr(property));
            }
            model::set(*gs::self(h), field::CustomProperties, ObjectPtr(kept));
            return static_cast<uint8_t>(removed ? 1 : 0);
        });
    }
    static uint8_t contains(Call& call, void* h, const gs::StringArg* name) {
        return guarded(call, uint8_t{0}, [&] { return static_cast<uint8_t>(find(*custom_list(h), name_of(name)) ? 1 : 0); });
    }
    static void clear(Call& call, void* h) {
        guarded(call, [&] { model::set(*gs::self(h), field::CustomProperties, ObjectPtr(std::make_shared<gs::GenObject>(kListType))); });
    }
    // Every built-in property back to its default: only the custom ones stay.
    static void clear_built_in(Call& call, void* h) {
        guarded(call, [&] {
            auto properties = gs::self(h);
            // Held before the loop, which removes the custom list along with the built-in
            // properties; the shared pointer keeps it alive until it is set again. If there was
            // none, none is created.
            auto custom = model::get(*properties, field::CustomProperties);
            for (const auto& [name, value] : properties->properties()) properties->remove(name);
            if (custom) model::set(*properties, field::CustomProperties, ObjectPtr(custom));
        });
    }
    static int32_t count(Call& call, void* h) {
        return guarded(call, int32_t{-1}, [&] { return static_cast<int32_t>(custom_list(h)->item_count()); });
    }
};

// A deep copy: the custom properties are the copy's own.
std::shared_ptr<gs::GenObject> copy_of(void* handle) {
    auto source = gs::self(handle);
    // Copies the properties object first, then gives it a custom list of its own made of clones,
    // so that a value set in the copy leaves the source's property as it was. Without a list in
    // the source none is made here; custom_list creates one when it is first needed.
    auto copy = std::make_shared<gs::GenObject>(*source);
    if (auto list = model::get(*source, field::CustomProperties)) {
        auto copied = std::make_shared<gs::GenObject>(kListType);
        for (std::size_t i = 0, n = list->item_count(); i < n; ++i)
            if (auto property = item_at(*list, i)) copied->add_item(property->clone());
        model::set(*copy, field::CustomProperties, ObjectPtr(copied));
    }
    return copy;
}

// ---------------------------------------------------------------- slide size


// The size each predefined type stands for, in points, landscape.
struct TypeSize {
    int32_t type;
    double width, height;
};
// The width is the larger side in each row; set_typed_size swaps the two for portrait. Custom has
// no row, as it is handled before the lookup, and a type without a row is refused. At 72 points to
// the inch, 720 x 540 is 10 x 7.5 inches, and 720 x 405 has the ratio 16:9.
constexpr TypeSize kTypeSizes[] = {
    {101, 720, 540},     // OnScreen
    {8020, 720, 540},    // LetterPaper
    {15939, 780, 540},   // A4Paper
    {23858, 810, 540},   // Slide35mm
    {31777, 720, 540},   // Overhead
    {39696, 576, 72},    // Banner
    {55534, 959, 719},   // Ledger
    {63453, 1008, 756},  // A3Paper
    {71372, 852, 639},   // B4IsoPaper
    {79291, 564, 423},   // B5IsoPaper
    {87210, 912, 684},   // B4JisPaper
    {95129, 642, 482},   // B5JisPaper
    {103048, 420, 283},  // HagakiCard
    {110967, 720, 405},  // OnScreen16x9
    {118886, 720, 450},  // OnScreen16x10
    {126805, 960, 540},  // Widescreen
};

struct PageSize {
    double width, height;
};

// The size is stored as the bytes of two doubles, width then height, in the machine's own byte
// order. A missing value, another type or too few bytes give the default of 720 x 540 points
// instead of an error.
PageSize size_of(const gs::GenObject& size) {
    double record[2] = {720, 540};
    gs::Value value = size.get(prop::Size);
    if (auto* bytes = std::get_if<p::Bytes>(&value); bytes && bytes->size() >= sizeof record)
        std::memcpy(record, bytes->data(), sizeof record);
    return {record[0], record[1]};
}

// Writes the layout that size_of reads; the two must change together.
void store_size(gs::GenObject& size, PageSize to) {
    const double record[2] = {to.width, to.height};
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    size.set(prop::Size, p::Bytes(bytes, bytes + sizeof record));
}

// Scales the shapes of the document's slides, layouts and masters from one
// slide size to another: EnsureFit keeps them inside, Maximize fills the new
// size; either keeps their proportions and centres them.
void scale_content(const gs::GenObject& size, PageSize from, PageSize to, int32_t scale_type) {
    // Other scale types change the slide size alone and leave the shapes where they are.
    if (scale_type != en::DudezEizeScaleType::EnsureFit && scale_type != en::DudezEizeScaleType::Maximize) return;
    // Both sides are divisors below; the negated test also turns away NaN.
    if (!(from.width > 0 && from.height > 0)) return;
    namespace m = velmora::standin::model;
    // A size object that belongs to no document has no pages to scale, so only its own numbers
    // change.
    auto document = m::document_holding(size);
    if (!document) return;
    // From 720 x 540 to 960 x 540, sx is 1.333 and sy is 1. EnsureFit takes the smaller, 1, and
    // the offsets are dx = (960 - 720) / 2 = 120 and dy = 0: the content keeps its size and sits
    // in the middle. Maximize takes 1.333, so the content becomes 960 x 720, with dx = 0 and dy =
    // (540 - 720) / 2 = -90: it overhangs at the top and bottom.
    double sx = to.width / from.width, sy = to.height / from.height;
    double factor = scale_type == en::DudezEizeScaleType::EnsureFit ? std::min(sx, sy) : std::max(sx, sy);
    double dx = (to.width - from.width * factor) / 2, dy = (to.height - from.height * factor) / 2;
    for (const auto& page : m::pages_of(*document)) {
        const m::Node* typed = m::node(page.get());
        if (!typed || !(typed->kind() == m::Kind::slide || typed->kind() == m::Kind::layout ||
                        typed->kind() == m::Kind::master))
            continue;
        auto held = m::get(*page, field::Shapes);
        if (!held) continue;
        gs::Value item;
        // The loop ends when item answers false, past the last index. Only the shapes listed
        // directly in the page's collection are visited here.
        for (std::size_t i = 0; held->item(i, item); ++i) {
            auto* object = std::get_if<ObjectPtr>(&item);
            auto* shape = object ? dynamic_cast<gs::GenObject*>(object->get()) : nullptr;
            if (!shape) continue;
            // Position and size take the same factor, and the position also takes the centring
            // offset: in the EnsureFit example above, a shape at x = 100 moves to 220 and keeps
            // its width.
            auto frame = velmora::standin::shapes::frame_of(*shape);
            frame.x = frame.x * factor + dx;
            frame.y = frame.y * factor + dy;
            frame.width *= factor;
            frame.height *= factor;
            velmora::standin::shapes::set_frame(*shape, frame);
        }
    }
}

// SetSize(width, height, scale): a custom size of that many points.
void set_custom_size(Call& call, void* handle, float width, float height, int32_t scale_type) {
    guarded(call, [&] {
        // The first part fails for NaN as well as for zero and negative sides; infinity passes it
        // and is tested apart.
        if (!(width > 0 && height > 0) || std::isinf(width) || std::isinf(height))
            throw DotNetException{"System.ArgumentException", "The slide size must be positive."};
        auto size = gs::self(handle);
        PageSize to{width, height};
        // The shapes are scaled while size_of still reads the old size; with store_size first,
        // both sizes would be equal and nothing would move.
        scale_content(*size, size_of(*size), to, scale_type);
        store_size(*size, to);
        // The type becomes Custom even when the numbers match a predefined size such as 720 x 540.
        model::set(*size, of::DudezEize::Type, en::DudezEizeType::Custom);
    });
}

// SetSize(type, scale): the size the type stands for, in the slides'
// orientation; Custom keeps the size.
void set_typed_size(Call& call, void* handle, int32_t type, int32_t scale_type) {
    guarded(call, [&] {
        auto size = gs::self(handle);
        // Custom leaves `to` equal to `from`, so the factor in scale_content is 1 and the offsets
        // 0, and the same size is written back.
        PageSize from = size_of(*size), to = from;
        if (type != en::DudezEizeType::Custom) {
            const TypeSize* found = nullptr;
            for (const auto& entry : kTypeSizes)
                if (entry.type == type) found = &entry;
            // Raised before anything is scaled or stored, so an unknown type leaves the document
            // unchanged.
            if (!found)
                throw DotNetException{"System.ArgumentOutOfRangeException",
                                      "The slide size type is not defined. (Parameter 'type')"};
            to = {found->width, found->height};
            // The table is landscape, so portrait swaps the sides: A4Paper's 780 x 540 becomes 540
            // x 780.
            if (model::get(*size, of::DudezEize::Orientation) == en::SlideOrientation::Portrait)
                std::swap(to.width, to.height);
        }
        scale_content(*size, from, to, scale_type);
        store_size(*size, to);
        model::set(*size, of::DudezEize::Type, type);
    });
}

// ---------------------------------------------------------------- protection

// The presentation a protection manager belongs to is not known to it: the
// password lives in the manager, where the document file looks for it.
struct Protection {
    // Encrypting only records the password in the manager; no data is sealed in this call, as that
    // happens when the document is saved.
    static void encrypt(Call& call, void* h, const gs::StringArg* password) {
        guarded(call, [&] {
            if (!password || password->length < 0)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'encryptionPassword')"};
            std::u16string text = gs::text_of(password);
            // An empty password means not encrypted where the document is saved, so it cannot be
            // accepted here.
            if (text.empty()) throw DotNetException{"System.ArgumentException", "The encryption password is empty."};
            auto manager = gs::self(h);
            // The password and the flag are set as a pair, here and in remove_encryption, so
            // IsEncrypted agrees with whether the saved file gets sealed.
            model::set(*manager, field::EncryptionPassword, text);
            model::set(*manager, field::IsEncrypted, true);
        });
    }
    static void remove_encryption(Call& call, void* h) {
        guarded(call, [&] {
            auto manager = gs::self(h);
            model::set(*manager, field::EncryptionPassword, std::u16string());
            model::set(*manager, field::IsEncrypted, false);
        });
    }
    static void set_write_protection(Call& call, void* h, const gs::StringArg* password) {
        guarded(call, [&] {
            if (!password || password->length < 0)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'password')"};
            auto manager = gs::self(h);
            // The password is kept in two derived forms, the digest and the package's verifier.
            // Both are renewed together: write_protection_matches goes by the digest and turns to
            // the verifier only without one, so an outdated verifier would speak for an earlier
            // password. Unlike in encrypt, an empty password is not refused here.
            manager->set(prop::WriteProtection, p::password_digest(gs::text_of(password)));
            p::keep_verifier(*manager, p::password_verifier(gs::text_of(password)));
            model::set(*manager, of::ProtectionManager::IsWriteProtected, true);
        });
    }
    static void remove_write_protection(Call& call, void* h) {
        guarded(call, [&] {
            auto manager = gs::self(h);
            // All four entries have to go: the first is the digest, the others the parts of the
            // verifier. If the verifier stayed, write_protection_matches would fall back to it and
            // the old password would still match.
            for (const char* name : {prop::WriteProtection, "WriteProtectionSalt", "WriteProtectionHash", "WriteProtectionSpins"})
                manager->remove(name);
            model::set(*manager, of::ProtectionManager::IsWriteProtected, false);
        });
    }
    static uint8_t check_write_protection(Call& call, void* h, const gs::StringArg* password) {
        return guarded(call, uint8_t{0}, [&] {
            // A null password is answered with 0 and not with an exception, unlike in
            // set_write_protection.
            if (!password || password->length < 0) return uint8_t{0};
            return static_cast<uint8_t>(p::write_protection_matches(*gs::self(h), gs::text_of(password)) ? 1 : 0);
        });
    }
};

}  // namespace

// The number in a value delegate's name selects the overload and with it the Kind. In the getters
// the unnamed parameter after the name is not read; it only fills its place in the signature. The
// setters widen Int32 to int64_t and Single to double, the forms fetch_as looks for.
#define VELMORA_CUSTOM_PROPERTY_DELEGATES                                                                               \
    void call_000_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, bool, uint8_t* out) {          \
        Custom::get_bool(call, h, name, out);                                                                           \
    }                                                                                                                   \
    void call_001_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, int32_t, int32_t* out) {       \
        Custom::get_int(call, h, name, out);                                                                            \
    }                                                                                                                   \
    void call_002_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, int64_t, void* out) {          \
        Custom::get_datetime(call, h, name, out);                                                                       \
    }                                                                                                                   \
    void call_003_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, const gs::StringArg*,          \
                                         PyObject** out) {                                                              \
        Custom::get_str(call, h, name, out);                                                                            \
    }                                                                                                                   \
    void call_004_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, float, float* out) {           \
        Custom::get_single(call, h, name, out);                                                                         \
    }                                                                                                                   \
    void call_005_GetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, double, double* out) {         \
        Custom::get_double(call, h, name, out);                                                                         \
    }                                                                                                                   \
    void call_000_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, bool value) {                  \
        Custom::set(call, h, name, Kind::boolean, value);                                                               \
    }                                                                                                                   \
    void call_001_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, int32_t value) {               \
        Custom::set(call, h, name, Kind::int32, int64_t{value});                                                        \
    }                                                                                                                   \
    void call_002_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, int64_t value) {               \
        Custom::set(call, h, name, Kind::datetime, value);                                                              \
    }                                                                                                                   \
    void call_003_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, const gs::StringArg* value) {  \
        Custom::set(call, h, name, Kind::string, gs::text_value(value));                                                    \
    }                                                                                                                   \
    void call_004_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, float value) {                 \
        Custom::set(call, h, name, Kind::single, static_cast<double>(value));                                           \
    }                                                                                                                   \
    void call_005_SetCustomPropertyValue(Call& call, void* h, const gs::StringArg* name, double value) {                \
        Custom::set(call, h, name, Kind::real, value);                                                                  \
    }                                                                                                                   \
    PyObject* call_000_GetCustomPropertyName(Call& call, void* h, int32_t index) { return Custom::name_at(call, h, index); } \
    uint8_t call_000_RemoveCustomProperty(Call& call, void* h, const gs::StringArg* name) {                             \
        return Custom::remove(call, h, name);                                                                           \
    }                                                                                                                   \
    uint8_t call_000_ContainsCustomProperty(Call& call, void* h, const gs::StringArg* name) {                           \
        return Custom::contains(call, h, name);                                                                         \
    }                                                                                                                   \
    void call_000_ClearCustomProperties(Call& call, void* h) { Custom::clear(call, h); }                                \
    void call_000_ClearBuiltInProperties(Call& call, void* h) { Custom::clear_built_in(call, h); }                      \
    int32_t get_CountOfCustomProperties(Call& call, void* h) { return Custom::count(call, h); }

namespace velmora::standin::delegates::Velmora::Dudeze::DocumentProperties {
VELMORA_CUSTOM_PROPERTY_DELEGATES
PyObject* call_000_Clone(Call& call, void* h) {
    return guarded(call, static_cast<PyObject*>(nullptr), [&] { return gs::write_object(call, copy_of(h)); });
}
void call_000_CloneT(Call& call, void* h, gs::ObjectOutArg* result) {
    // Cleared before the guarded body, so a failed copy leaves a null handle and a type key of 0,
    // not whatever the caller's record held.
    result->handle = nullptr;
    result->type_key = 0;
    guarded(call, [&] {
        auto copy = copy_of(h);
        result->type_key = copy->type_key();
        result->handle = velmora::standin::make_handle(copy);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::DocumentProperties

#define VELMORA_PROTECTION_DELEGATES                                                                                    \
    void call_000_Encrypt(Call& call, void* h, const gs::StringArg* encryption_password) {                              \
        Protection::encrypt(call, h, encryption_password);                                                              \
    }                                                                                                                   \
    void call_000_RemoveEncryption(Call& call, void* h) { Protection::remove_encryption(call, h); }                     \
    void call_000_SetWriteProtection(Call& call, void* h, const gs::StringArg* password) {                              \
        Protection::set_write_protection(call, h, password);                                                            \
    }                                                                                                                   \
    void call_000_RemoveWriteProtection(Call& call, void* h) { Protection::remove_write_protection(call, h); }          \
    uint8_t call_000_CheckWriteProtection(Call& call, void* h, const gs::StringArg* password) {                         \
        return Protection::check_write_protection(call, h, password);                                                   \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::DudezEize {
// The overloads differ in what names the size: this one takes a type from kTypeSizes or Custom,
// the next a width and height in points.
void call_000_SetSize(Call& call, void* handle, int32_t type, int32_t scale_type) {
    set_typed_size(call, handle, type, scale_type);
}
void call_001_SetSize(Call& call, void* handle, float width, float height, int32_t scale_type) {
    set_custom_size(call, handle, width, height, scale_type);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::DudezEize

namespace velmora::standin::delegates::Velmora::Dudeze::ProtectionManager {
VELMORA_PROTECTION_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ProtectionManager
