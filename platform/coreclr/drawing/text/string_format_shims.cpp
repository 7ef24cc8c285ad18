// System.Drawing.StringFormat: layout settings, tab stops and the character
// ranges that MeasureCharacterRanges measures.
#include <string>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "runtime/interop.h"
#include "drawing/text/string_format.h"

namespace gs = velmora::standin::gen;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

using namespace velmora::standin::drawing;

// The tags tell read_array and number_array which array type is meant. Tab stops use the same tag
// for reading and for returning them.
constexpr const char* kRangeArrayTag = "C678D6A4";
constexpr const char* kSingleArrayTag = "FCB07591";
// The limit is inclusive: 32 ranges are accepted, 33 throw in set_ranges.
constexpr std::size_t kMaxRanges = 32;

const gs::TypeInfo type{"System.Drawing.StringFormat", nullptr, {}};

StringFormatPtr self(void* h) { return velmora::standin::deref_as<StringFormatObject>(h); }

void* handle_of(StringFormatPtr format) { return velmora::standin::make_handle(std::move(format)); }

void* new_default(Call&) { return handle_of(std::make_shared<StringFormatObject>()); }
void* with_options(Call&, int32_t options) {
    auto format = std::make_shared<StringFormatObject>();
    format->flags = options;
    return handle_of(format);
}
void* with_language(Call& call, int32_t options, int32_t language) {
    // The handle is made first and then resolved again, so the language is set on the very object
    // the caller receives.
    void* h = with_options(call, options);
    self(h)->language = language;
    return h;
}
void* copy_of(Call&, void* format) {
    if (!format)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'format')"};
    // The static cast holds because StringFormatObject::clone makes a StringFormatObject. The copy
    // has its own tab stops and ranges, so later changes to either format do not reach the other.
    return handle_of(std::static_pointer_cast<StringFormatObject>(self(format)->clone()));
}

PyObject* clone(Call& call, void* h) {
    self(h);
    return gs::clone_object(call, h);
}

const velmora::standin::interop::VariantArg& array_argument(const gs::VariantArg* arg, const char* parameter) {
    // Kind 0 counts as null only when its value is empty too; kind 0 with a value goes on to
    // read_array.
    if (!arg || (arg->kind == 0 && !arg->value))
        throw DotNetException{"System.ArgumentNullException",
                              std::string("Value cannot be null. (Parameter '") + parameter + "')"};
    // Both VariantArg types must keep the same layout, since one is read here as the other without
    // conversion.
    return *reinterpret_cast<const velmora::standin::interop::VariantArg*>(arg);
}

// Turns a Python argument into an array of the tagged type. The parameter name is used only for
// the message when the argument is null.
std::shared_ptr<velmora::standin::generic::ArrayBase> read(const Call& call, const char* tag,
                                                          const gs::VariantArg* arg, const char* parameter) {
    ObjectPtr array = velmora::standin::generic::read_array(call.assembly, tag, array_argument(arg, parameter));
    return std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(array);
}

// Reads one number of a range by its property name. An object of another type, or a value not held
// as a 64-bit integer, counts as 0 rather than raising an error.
int32_t range_field(const ObjectPtr& range, const char* name) {
    auto object = std::dynamic_pointer_cast<gs::GenObject>(range);
    if (!object) return 0;
    gs::Value value = object->get(name);
    const int64_t* number = std::get_if<int64_t>(&value);
    return number ? static_cast<int32_t>(*number) : 0;
}

void set_ranges(Call& call, void* h, const gs::VariantArg* ranges) {
    auto format = self(h);
    try {
        auto array = read(call, kRangeArrayTag, ranges, "ranges");
        std::vector<ObjectPtr> items;
        array->objects(items);
        std::vector<std::pair<int32_t, int32_t>> read_ranges;
        for (const ObjectPtr& range : items)
            read_ranges.emplace_back(range_field(range, "First"), range_field(range, "Length"));
        // Checked before the format is touched, so too many ranges leave the earlier ones in
        // place.
        if (read_ranges.size() > kMaxRanges)
            throw DotNetException{"System.OverflowException", "Arithmetic operation resulted in an overflow."};
        // Replaces the whole list, so an empty array clears it. When reading stops with
        // PythonErrorPending, the function returns normally and the old ranges stay; the .NET
        // exceptions thrown above are not caught here.
        format->ranges = std::move(read_ranges);
    } catch (const velmora::standin::interop::PythonErrorPending&) {
    }
}

void set_tab_stops(Call& call, void* h, float first_tab_offset, const gs::VariantArg* tab_stops) {
    auto format = self(h);
    try {
        auto array = read(call, kSingleArrayTag, tab_stops, "tabStops");
        std::vector<double> values;
        array->numbers(values);
        // Both fields are set only after the array has been read, so a failed read changes neither
        // the offset nor the stops. The numbers arrive as doubles and are narrowed to float.
        format->first_tab_offset = first_tab_offset;
        format->tab_stops.assign(values.begin(), values.end());
    } catch (const velmora::standin::interop::PythonErrorPending&) {
    }
}

// The unnamed float is ignored. The offset goes back through the pointer, if there is one, and the
// stops as a new array, so changing that array does not alter the format.
void* get_tab_stops(Call&, void* h, float, float* first_tab_offset) {
    auto format = self(h);
    if (first_tab_offset) *first_tab_offset = format->first_tab_offset;
    std::vector<double> values(format->tab_stops.begin(), format->tab_stops.end());
    return velmora::standin::make_handle(velmora::standin::generic::number_array(kSingleArrayTag, values));
}

// The language comes first and the method second. Both are stored as given, without the range
// check of EnumProperty.
void set_digit_substitution(Call&, void* h, int32_t language, int32_t substitute) {
    auto format = self(h);
    format->digit_language = language;
    format->digit_method = substitute;
}

// An enumeration property refuses values outside its members, as .NET does.
template <int32_t StringFormatObject::*Field, int32_t Last, const char* Enum>
struct EnumProperty {
    static int32_t get(Call&, void* h) { return (*self(h)).*Field; }
    static void set(Call&, void* h, int32_t value) {
        auto format = self(h);
        // Last is the highest member and is itself allowed. Alignment accepts 0 to 2, so 3 or -1
        // throws and the old value stays; trimming accepts 0 to 5.
        if (value < 0 || value > Last)
            throw DotNetException{"System.ComponentModel.InvalidEnumArgumentException",
                                  "The value of argument 'value' (" + std::to_string(value) +
                                      ") is invalid for Enum type '" + Enum + "'. (Parameter 'value')"};
        (*format).*Field = value;
    }
};

// The enum names are named arrays because a string literal cannot be a template argument.
constexpr char kStringAlignment[] = "StringAlignment";
constexpr char kHotkeyPrefix[] = "HotkeyPrefix";
constexpr char kStringTrimming[] = "StringTrimming";
using Alignment = EnumProperty<&StringFormatObject::alignment, kAlignFar, kStringAlignment>;
using LineAlignment = EnumProperty<&StringFormatObject::line_alignment, kAlignFar, kStringAlignment>;
using Hotkey = EnumProperty<&StringFormatObject::hotkey_prefix, 2, kHotkeyPrefix>;
using Trimming = EnumProperty<&StringFormatObject::trimming, kTrimEllipsisPath, kStringTrimming>;

int32_t flags(Call&, void* h) { return self(h)->flags; }
// Takes unnamed bits too; to_string then shows the flags as a number.
void set_flags(Call&, void* h, int32_t value) { self(h)->flags = value; }
int32_t digit_method(Call&, void* h) { return self(h)->digit_method; }
int32_t digit_language(Call&, void* h) { return self(h)->digit_language; }

// Each read makes a new format, as .NET does.
void* generic_default(Call& call) { return new_default(call); }
void* generic_typographic(Call&) {
    auto format = std::make_shared<StringFormatObject>();
    // The three bits add up to 4 + 8192 + 16384 = 24580, which replaces the default of 0. Trimming
    // is also turned off, where a default format trims by character.
    format->flags = kFormatFitBlackBox | kFormatLineLimit | kFormatNoClip;
    format->trimming = kTrimNone;
    format->typographic = true;
    return handle_of(format);
}

uint8_t assignable(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace

// The digit substitution properties have getters only; SetDigitSubstitution sets both values
// together.
VELMORA_SHIM_CLASS(shim_string_format, "WrpNs_System.WrpNs_Drawing.WrpCs_StringFo_FE6DFA8E",
    VELMORA_SHIM("ctor_000_StringFormat", new_default),
    VELMORA_SHIM("ctor_001_StringFormat", with_options),
    VELMORA_SHIM("ctor_002_StringFormat", with_language),
    VELMORA_SHIM("ctor_003_StringFormat", copy_of),
    VELMORA_SHIM("call_000_Clone", clone),
    VELMORA_SHIM("call_000_SetMeasurableCharacterRanges", set_ranges),
    VELMORA_SHIM("call_000_SetTabStops", set_tab_stops),
    VELMORA_SHIM("call_000_GetTabStops", get_tab_stops),
    VELMORA_SHIM("call_000_SetDigitSubstitution", set_digit_substitution),
    VELMORA_SHIM("get_FormatFlags", flags),
    VELMORA_SHIM("set_FormatFlags", set_flags),
    VELMORA_SHIM("get_Alignment", Alignment::get),
    VELMORA_SHIM("set_Alignment", Alignment::set),
    VELMORA_SHIM("get_LineAlignment", LineAlignment::get),
    VELMORA_SHIM("set_LineAlignment", LineAlignment::set),
    VELMORA_SHIM("get_HotkeyPrefix", Hotkey::get),
    VELMORA_SHIM("set_HotkeyPrefix", Hotkey::set),
    VELMORA_SHIM("get_Trimming", Trimming::get),
    VELMORA_SHIM("set_Trimming", Trimming::set),
    VELMORA_SHIM("get_DigitSubstitutionMethod", digit_method),
    VELMORA_SHIM("get_DigitSubstitutionLanguage", digit_language),
    VELMORA_SHIM("getsa_GenericDefault", generic_default),
    VELMORA_SHIM("getsa_GenericTypographic", generic_typographic),
    VELMORA_SHIM("btp_IsAssignableTo", assignable))
