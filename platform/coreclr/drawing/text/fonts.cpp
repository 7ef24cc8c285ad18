// System.Drawing.Font, FontFamily and SystemFonts over the font model: real
// families of the machine, their styles and design metrics.
#include <cmath>
#include <string>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "standin.h"
#include "drawing/text/font_model.h"

namespace gs = velmora::standin::gen;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using namespace velmora::standin::drawing;

namespace {

// Tag handed to object_array when the installed families go back as an array. The same eight
// characters end the class name under which FontFamily is registered below.
constexpr const char* kFamilyArrayTag = "3D48B6B2";

// Puts the parameter's name into the .NET message, so "family" gives: Value cannot be null.
// (Parameter 'family'). Being noreturn, it lets callers use the value right after their check
// without an else branch.
[[noreturn]] void throw_null_argument(const char* parameter) {
    throw DotNetException{"System.ArgumentNullException",
                          std::string("Value cannot be null. (Parameter '") + parameter + "')"};
}

// Tests for null before the handle is resolved, so that a missing family is reported as an
// ArgumentNullException that names the parameter. font_of has no such test; ctor_000 makes its own
// before calling it.
FamilyPtr family_of(void* handle) {
    if (!handle) throw_null_argument("family");
    return velmora::standin::deref_as<FontFamilyObject>(handle);
}

FontPtr font_of(void* handle) { return velmora::standin::deref_as<FontObject>(handle); }

// A null pointer and a negative length both stand for a null string and give no value. Length 0 is
// a real, empty string and is kept, so callers can tell null from empty.
std::optional<std::u16string> name_of(const gs::StringArg* arg) {
    if (!arg || arg->length < 0) return std::nullopt;
    return gs::text_of(arg);
}

// Keeps the difference name_of makes: no value becomes Python's None, while an empty text becomes
// an empty str.
PyObject* str_or_none(const Call& call, const std::optional<std::u16string>& text) {
    return text ? gs::make_str(call, *text) : gs::py_none(call);
}

// The resolution of a Graphics (its handle must be live); the stand-in's
// surfaces are all at screen resolution.
double graphics_dpi(void* graphics) {
    if (!graphics) throw_null_argument("graphics");
    // The result is dropped: the call only resolves the handle, since the resolution returned does
    // not depend on the object.
    velmora::standin::deref(graphics);
    return kScreenDpi;
}

// The two overloads below end here, so size and unit are checked in one place for the constructors
// and for from_log_font. Style, character set and original name are stored as given. system_name
// stays empty, which makes is_system_font answer 0 for a font built here.
void* new_font(FamilyPtr family, float em_size, int32_t style, int32_t unit, uint8_t char_set, bool vertical,
               std::optional<std::u16string> original_name = std::nullopt) {
    // NaN needs the isfinite test, because NaN <= 0 is false. So 0, -1.5, NaN and both infinities
    // are refused, while a positive finite size passes, however small.
    if (!std::isfinite(em_size) || em_size <= 0) {
        char shown[32];
        // %g gives the short form for the message: -1.5 is shown as '-1.5' and 0 as '0'. Six
        // significant digits with sign and exponent fit well within the 32 bytes.
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(em_size));
        throw DotNetException{"System.ArgumentException",
                              std::string("Value of '") + shown +
                                  "' is not valid for 'emSize'. 'emSize' should be greater than 0 and less than or "
                                  "equal to System.Single.MaxValue. (Parameter 'emSize')"};
    }
    // The range runs from World (0) to Millimeter (6) with Display (1) cut out, so 0, 2, 3, 4, 5
    // and 6 pass, and 1, 7 or -1 are refused.
    if (unit < kUnitWorld || unit > kUnitMillimeter || unit == kUnitDisplay)
        throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
    auto font = std::make_shared<FontObject>();
    font->family = std::move(family);
    font->size = em_size;
    font->style = style;
    font->unit = unit;
    font->gdi_char_set = char_set;
    font->gdi_vertical_font = vertical;
    font->original_name = std::move(original_name);
    return velmora::standin::make_handle(font);
}

// A family name that is not installed falls back to the default family.
void* new_font(const gs::StringArg* family_name, float em_size, int32_t style, int32_t unit, uint8_t char_set,
               bool vertical) {
    std::optional<std::u16string> name = name_of(family_name);
    // A null name is no error here: it skips the search and gets the default family too. The
    // FontFamily constructor by_name differs, throwing for a null name as well as for an unknown
    // one.
    std::optional<std::string> found = name ? installed_family(*name) : std::nullopt;
    FamilyPtr family = new_family(found ? *found : generic_family_name(kGenericSansSerif));
    // The requested name goes along even when another family took its place. Asking for a 'Foo'
    // that is not installed yields a font whose get_Name is the default sans-serif family and
    // whose get_OriginalFontName is 'Foo'.
    return new_font(std::move(family), em_size, style, unit, char_set, vertical, name);
}

// The FamilyPtr from family_of selects the first overload. The family is resolved before size and
// unit are checked, so a null family with a bad size reports the family. original_name stays
// unset, and get_OriginalFontName then gives None.
void* new_font(void* family, float em_size, int32_t style, int32_t unit, uint8_t char_set, bool vertical) {
    return new_font(family_of(family), em_size, style, unit, char_set, vertical);
}

constexpr int32_t kRegular = 0;
// Equals the initial gdi_char_set of FontObject. system_font relies on that initial value, so the
// two must stay equal for system fonts and the short constructors to report the same character
// set.
constexpr uint8_t kDefaultCharSet = 1;

}  // namespace

// ==========================================================================
namespace shim_Font {

// Each shim namespace holds its own type for its assignable to test against. The separate
// namespaces also let names such as name, by_name and assignable serve more than one class.
const gs::TypeInfo type{"System.Drawing.Font", nullptr, {}};

// new_style replaces the prototype's bits rather than adding to them: a bold prototype (1) with
// new_style 2 gives italic only. original_name and system_name are not carried over, so a restyled
// system font no longer counts as one.
void* ctor_000(Call&, void* prototype, int32_t new_style) {
    if (!prototype) velmora::standin::throw_null_reference();
    FontPtr p = font_of(prototype);
    return new_font(p->family, p->size, new_style, p->unit, p->gdi_char_set, p->gdi_vertical_font);
}
// The last argument is a unit here but a style in ctor_004, and both are int32_t, so only the
// entry name tells them apart. With a size of 12 and a last argument of 2, this one makes a
// regular font of 12 pixels, ctor_004 an italic one of 12 points. ctor_002 and ctor_009 differ in
// the same way.
void* ctor_001(Call&, void* family, float em_size, int32_t unit) {
    return new_font(family, em_size, kRegular, unit, kDefaultCharSet, false);
}
void* ctor_002(Call&, const gs::StringArg* name, float em_size, int32_t unit) {
    return new_font(name, em_size, kRegular, unit, kDefaultCharSet, false);
}
void* ctor_003(Call&, void* family, float em_size) {
    return new_font(family, em_size, kRegular, kUnitPoint, kDefaultCharSet, false);
}
void* ctor_004(Call&, void* family, float em_size, int32_t style) {
    return new_font(family, em_size, style, kUnitPoint, kDefaultCharSet, false);
}
void* ctor_005(Call&, void* family, float em_size, int32_t style, int32_t unit) {
    return new_font(family, em_size, style, unit, kDefaultCharSet, false);
}
void* ctor_006(Call&, void* family, float em_size, int32_t style, int32_t unit, uint8_t char_set) {
    return new_font(family, em_size, style, unit, char_set, false);
}
void* ctor_007(Call&, void* family, float em_size, int32_t style, int32_t unit, uint8_t char_set, bool vertical) {
    return new_font(family, em_size, style, unit, char_set, vertical);
}
void* ctor_008(Call&, const gs::StringArg* name, float em_size) {
    return new_font(name, em_size, kRegular, kUnitPoint, kDefaultCharSet, false);
}
void* ctor_009(Call&, const gs::StringArg* name, float em_size, int32_t style) {
    return new_font(name, em_size, style, kUnitPoint, kDefaultCharSet, false);
}
void* ctor_010(Call&, const gs::StringArg* name, float em_size, int32_t style, int32_t unit) {
    return new_font(name, em_size, style, unit, kDefaultCharSet, false);
}
void* ctor_011(Call&, const gs::StringArg* name, float em_size, int32_t style, int32_t unit, uint8_t char_set) {
    return new_font(name, em_size, style, unit, char_set, false);
}
void* ctor_012(Call&, const gs::StringArg* name, float em_size, int32_t style, int32_t unit, uint8_t char_set,
               bool vertical) {
    return new_font(name, em_size, style, unit, char_set, vertical);
}

// The Graphics contributes only its resolution, which graphics_dpi fixes at 96, so the result
// equals that of get_height.
float get_height_graphics(Call&, void* h, void* graphics) {
    return static_cast<float>(line_height(*font_of(h), graphics_dpi(graphics)));
}
float get_height_dpi(Call&, void* h, float dpi) { return static_cast<float>(line_height(*font_of(h), dpi)); }
float get_height(Call&, void* h) { return static_cast<float>(line_height(*font_of(h), kScreenDpi)); }

// A log font is a Win32 record .NET fills in place; no Python value takes it.
void to_log_font(Call&, void* h, const gs::VariantArg* log_font) {
    // Resolves the handle and drops the result; no setting of the font is written to the log font.
    font_of(h);
    if (!log_font || log_font->kind == 0) throw_null_argument("logFont");
}
void to_log_font_graphics(Call& call, void* h, const gs::VariantArg* log_font, void* graphics) {
    // Comes first so that a null Graphics is reported ahead of a null log font.
    graphics_dpi(graphics);
    to_log_font(call, h, log_font);
}

// The log font of another font's .NET object makes a font like it.
void* from_log_font(Call&, const gs::VariantArg* lf) {
    if (!lf || lf->kind == 0) throw_null_argument("lf");
    // Only for kind 1 is the value looked up as an object handle. Another kind, or an object that
    // is not a font, leaves the pointer null and ends in the ArgumentException below.
    auto font = lf->kind == 1 ? std::dynamic_pointer_cast<FontObject>(velmora::standin::try_deref(lf->value)) : nullptr;
    if (!font) throw DotNetException{"System.ArgumentException", "Value of 'lf' is not valid. (Parameter 'lf')"};
    // The family pointer is shared with the source font, and the values go through the usual
    // checks again. The original and system names are left behind, as in ctor_000.
    return new_font(font->family, font->size, font->style, font->unit, font->gdi_char_set, font->gdi_vertical_font);
}

PyObject* clone(Call& call, void* h) {
    // Resolves the handle as a font first; the pointer is not kept, because clone_object works
    // from the handle.
    font_of(h);
    return gs::clone_object(call, h);
}

float size(Call&, void* h) { return font_of(h)->size; }
int32_t style(Call&, void* h) { return font_of(h)->style; }
// The four style getters each test one bit and return 1 or 0. A style of 5 (1 + 4) is bold and
// underlined, but neither italic nor struck out.
uint8_t bold(Call&, void* h) { return (font_of(h)->style & kFontBold) != 0; }
uint8_t italic(Call&, void* h) { return (font_of(h)->style & kFontItalic) != 0; }
uint8_t strikeout(Call&, void* h) { return (font_of(h)->style & kFontStrikeout) != 0; }
uint8_t underline(Call&, void* h) { return (font_of(h)->style & kFontUnderline) != 0; }
// Passes on the font's own family pointer, so a family from a private collection keeps its list of
// files. Building a new one from the name alone would lose them.
void* font_family(Call&, void* h) { return velmora::standin::make_handle(font_of(h)->family); }
PyObject* name(Call& call, void* h) {
    return gs::make_str(call, velmora::standin::utf8_to_utf16(font_of(h)->family->name()));
}
int32_t unit(Call&, void* h) { return font_of(h)->unit; }
uint8_t gdi_char_set(Call&, void* h) { return font_of(h)->gdi_char_set; }
uint8_t gdi_vertical_font(Call&, void* h) { return font_of(h)->gdi_vertical_font; }
PyObject* original_font_name(Call& call, void* h) { return str_or_none(call, font_of(h)->original_name); }
// system_name is a plain string, not an optional one, so an ordinary font gives an empty str here
// where original_font_name could give None.
PyObject* system_font_name(Call& call, void* h) { return gs::make_str(call, font_of(h)->system_name); }
uint8_t is_system_font(Call&, void* h) { return !font_of(h)->system_name.empty(); }
// Rounds up so that a whole number of pixels holds the line: a line height of 15.2 gives 16, and
// exactly 15 stays 15. get_height returns the unrounded value.
int32_t height(Call&, void* h) { return static_cast<int32_t>(std::ceil(line_height(*font_of(h), kScreenDpi))); }
float points(Call&, void* h) { return static_cast<float>(size_in_points(*font_of(h))); }

uint8_t assignable(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace shim_Font

// Ties each entry name to its function. The numbers follow the overloads, not the order of the
// functions above: call_000_ToLogFont is the one that takes a Graphics, call_001_ToLogFont the one
// without.
VELMORA_SHIM_CLASS(shim_font, "WrpNs_System.WrpNs_Drawing.WrpCs_Font_238358F8",
    VELMORA_SHIM("ctor_000_Font", shim_Font::ctor_000),
    VELMORA_SHIM("ctor_001_Font", shim_Font::ctor_001),
    VELMORA_SHIM("ctor_002_Font", shim_Font::ctor_002),
    VELMORA_SHIM("ctor_003_Font", shim_Font::ctor_003),
    VELMORA_SHIM("ctor_004_Font", shim_Font::ctor_004),
    VELMORA_SHIM("ctor_005_Font", shim_Font::ctor_005),
    VELMORA_SHIM("ctor_006_Font", shim_Font::ctor_006),
    VELMORA_SHIM("ctor_007_Font", shim_Font::ctor_007),
    VELMORA_SHIM("ctor_008_Font", shim_Font::ctor_008),
    VELMORA_SHIM("ctor_009_Font", shim_Font::ctor_009),
    VELMORA_SHIM("ctor_010_Font", shim_Font::ctor_010),
    VELMORA_SHIM("ctor_011_Font", shim_Font::ctor_011),
    VELMORA_SHIM("ctor_012_Font", shim_Font::ctor_012),
    VELMORA_SHIM("call_000_GetHeight", shim_Font::get_height_graphics),
    VELMORA_SHIM("call_001_GetHeight", shim_Font::get_height_dpi),
    VELMORA_SHIM("call_002_GetHeight", shim_Font::get_height),
    VELMORA_SHIM("call_000_ToLogFont", shim_Font::to_log_font_graphics),
    VELMORA_SHIM("call_001_ToLogFont", shim_Font::to_log_font),
    VELMORA_SHIM("call_000_Clone", shim_Font::clone),
    VELMORA_SHIM("call_000_FromLogFont", shim_Font::from_log_font),
    VELMORA_SHIM("get_Size", shim_Font::size),
    VELMORA_SHIM("get_Style", shim_Font::style),
    VELMORA_SHIM("get_Bold", shim_Font::bold),
    VELMORA_SHIM("get_Italic", shim_Font::italic),
    VELMORA_SHIM("get_Strikeout", shim_Font::strikeout),
    VELMORA_SHIM("get_Underline", shim_Font::underline),
    VELMORA_SHIM("get_FontFamily", shim_Font::font_family),
    VELMORA_SHIM("get_Name", shim_Font::name),
    VELMORA_SHIM("get_Unit", shim_Font::unit),
    VELMORA_SHIM("get_GdiCharSet", shim_Font::gdi_char_set),
    VELMORA_SHIM("get_GdiVerticalFont", shim_Font::gdi_vertical_font),
    VELMORA_SHIM("get_OriginalFontName", shim_Font::original_font_name),
    VELMORA_SHIM("get_SystemFontName", shim_Font::system_font_name),
    VELMORA_SHIM("get_IsSystemFont", shim_Font::is_system_font),
    VELMORA_SHIM("get_Height", shim_Font::height),
    VELMORA_SHIM("get_SizeInPoints", shim_Font::points),
    VELMORA_SHIM("btp_IsAssignableTo", shim_Font::assignable))

// ==========================================================================
namespace shim_FontFamily {

const gs::TypeInfo type{"System.Drawing.FontFamily", nullptr, {}};

// Being noreturn, it lets the callers dereference their lookup result on the next line.
[[noreturn]] void not_found(std::u16string_view name) {
    throw DotNetException{"System.ArgumentException",
                          "Font '" + velmora::standin::utf16_to_utf8(name) + "' cannot be found."};
}

void* by_name(Call&, const gs::StringArg* name) {
    std::optional<std::u16string> text = name_of(name);
    if (!text) throw_null_argument("name");
    std::optional<std::string> found = installed_family(*text);
    if (!found) not_found(*text);
    // The family takes the name that installed_family returned, not the caller's text, since the
    // search ignores case.
    return velmora::standin::make_handle(new_family(*found));
}

// A null collection means the installed fonts. With a collection given, only that collection is
// searched: a name it lacks throws, even if a family of that name is installed.
void* in_collection(Call& call, const gs::StringArg* name, void* collection) {
    if (!collection) return by_name(call, name);
    std::optional<std::u16string> text = name_of(name);
    if (!text) throw_null_argument("name");
    FamilyPtr family = velmora::standin::deref_as<FontCollectionObject>(collection)->find(*text);
    if (!family) not_found(*text);
    // Returns the family as find gave it, with the files it comes from, rather than building a new
    // one by name.
    return velmora::standin::make_handle(family);
}

void* generic(Call&, int32_t generic_family) {
    // Any other value is the monospace family, as in .NET.
    int32_t kind = generic_family == kGenericSerif || generic_family == kGenericSansSerif ? generic_family
                                                                                         : kGenericMonospace;
    return velmora::standin::make_handle(new_family(generic_family_name(kind)));
}

FamilyPtr self(void* h) { return velmora::standin::deref_as<FontFamilyObject>(h); }

// The unnamed argument is ignored, so the name is the same whatever number is passed. The name
// property passes 0 merely to fill it.
PyObject* get_name(Call& call, void* h, int32_t) {
    return gs::make_str(call, velmora::standin::utf8_to_utf16(self(h)->name()));
}
PyObject* name(Call& call, void* h) { return get_name(call, h, 0); }

// Makes a new family object for each name on each call, in the sorted order of
// installed_family_names. The list is typed as ObjectPtr because object_array takes general
// objects.
void* installed_families() {
    std::vector<ObjectPtr> families;
    for (const std::string& n : installed_family_names()) families.push_back(new_family(n));
    return velmora::standin::make_handle(velmora::standin::generic::object_array(kFamilyArrayTag, std::move(families)));
}
void* get_families(Call&, void* graphics) {
    // Only checks the Graphics; the list is the same one the static property returns.
    graphics_dpi(graphics);
    return installed_families();
}
void* families(Call&) { return installed_families(); }

uint8_t is_style_available(Call&, void* h, int32_t style) { return style_available(*self(h), style); }
// This and the next three getters look the metrics up again on each call and return one field, in
// design units. To get pixels, divide by the em height and multiply by the em size: 2384 units at
// 2048 to the em and 16 pixels make 18.625.
int32_t em_height(Call&, void* h, int32_t style) { return design_metrics(*self(h), style).em_height; }
int32_t cell_ascent(Call&, void* h, int32_t style) { return design_metrics(*self(h), style).ascent; }
int32_t cell_descent(Call&, void* h, int32_t style) { return design_metrics(*self(h), style).descent; }
int32_t line_spacing(Call&, void* h, int32_t style) { return design_metrics(*self(h), style).line_spacing; }

// The static getters receive nothing but the call, so the kind is fixed at compile time and each
// property registers its own instance.
template <int32_t Kind>
void* generic_family(Call& call) {
    return generic(call, Kind);
}

uint8_t assignable(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace shim_FontFamily

VELMORA_SHIM_CLASS(shim_font_family, "WrpNs_System.WrpNs_Drawing.WrpCs_FontFami_3D48B6B2",
    VELMORA_SHIM("ctor_000_FontFamily", shim_FontFamily::by_name),
    VELMORA_SHIM("ctor_001_FontFamily", shim_FontFamily::in_collection),
    VELMORA_SHIM("ctor_002_FontFamily", shim_FontFamily::generic),
    VELMORA_SHIM("call_000_GetName", shim_FontFamily::get_name),
    VELMORA_SHIM("call_000_GetFamilies", shim_FontFamily::get_families),
    VELMORA_SHIM("call_000_IsStyleAvailable", shim_FontFamily::is_style_available),
    VELMORA_SHIM("call_000_GetEmHeight", shim_FontFamily::em_height),
    VELMORA_SHIM("call_000_GetCellAscent", shim_FontFamily::cell_ascent),
    VELMORA_SHIM("call_000_GetCellDescent", shim_FontFamily::cell_descent),
    VELMORA_SHIM("call_000_GetLineSpacing", shim_FontFamily::line_spacing),
    VELMORA_SHIM("get_Name", shim_FontFamily::name),
    VELMORA_SHIM("getsa_Families", shim_FontFamily::families),
    VELMORA_SHIM("getsa_GenericSansSerif", shim_FontFamily::generic_family<kGenericSansSerif>),
    VELMORA_SHIM("getsa_GenericSerif", shim_FontFamily::generic_family<kGenericSerif>),
    VELMORA_SHIM("getsa_GenericMonospace", shim_FontFamily::generic_family<kGenericMonospace>),
    VELMORA_SHIM("btp_IsAssignableTo", shim_FontFamily::assignable))

// ==========================================================================
namespace shim_SystemFonts {

const gs::TypeInfo type{"System.Drawing.SystemFonts", nullptr, {}};

// Every system font is the default family at 9 points, named by its member.
constexpr float kSystemFontSize = 9.0f;

// Fills the object directly instead of using new_font, as the size is a valid constant. The unit
// keeps its initial value, points, so 9 comes to 9 / 72 * 96 = 12 pixels at screen resolution. A
// non-empty system_name is what makes is_system_font answer 1.
void* system_font(std::u16string_view member) {
    auto font = std::make_shared<FontObject>();
    font->family = new_family(generic_family_name(kGenericSansSerif));
    font->size = kSystemFontSize;
    font->system_name = std::u16string(member);
    return velmora::standin::make_handle(font);
}

// The position in this list is the Index of member, so the order must match the numbers registered
// below. Moving an entry would give a property the font name of another.
const std::u16string_view kMembers[] = {u"CaptionFont", u"DefaultFont",      u"DialogFont",       u"IconTitleFont",
                                        u"MenuFont",    u"MessageBoxFont",   u"SmallCaptionFont", u"StatusFont"};

template <int Index>
void* member(Call&) {
    return system_font(kMembers[Index]);
}

// A name .NET does not know gives null.
void* by_name(Call&, const gs::StringArg* name) {
    std::optional<std::u16string> text = name_of(name);
    // The match is exact and heeds case: 'MenuFont' is found, 'menufont' is not. A null name
    // matches no entry and also gives null, without an exception.
    for (std::u16string_view m : kMembers)
        if (text && *text == m) return system_font(m);
    return nullptr;
}

uint8_t assignable(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace shim_SystemFonts

// The index of each getter must point at its own name in kMembers: member<4> is MenuFont, for
// example.
VELMORA_SHIM_CLASS(shim_system_fonts, "WrpNs_System.WrpNs_Drawing.WrpCs_SystemFo_BDC8800F",
    VELMORA_SHIM("call_000_GetFontByName", shim_SystemFonts::by_name),
    VELMORA_SHIM("getsa_CaptionFont", shim_SystemFonts::member<0>),
    VELMORA_SHIM("getsa_DefaultFont", shim_SystemFonts::member<1>),
    VELMORA_SHIM("getsa_DialogFont", shim_SystemFonts::member<2>),
    VELMORA_SHIM("getsa_IconTitleFont", shim_SystemFonts::member<3>),
    VELMORA_SHIM("getsa_MenuFont", shim_SystemFonts::member<4>),
    VELMORA_SHIM("getsa_MessageBoxFont", shim_SystemFonts::member<5>),
    VELMORA_SHIM("getsa_SmallCaptionFont", shim_SystemFonts::member<6>),
    VELMORA_SHIM("getsa_StatusFont", shim_SystemFonts::member<7>),
    VELMORA_SHIM("btp_IsAssignableTo", shim_SystemFonts::assignable))
