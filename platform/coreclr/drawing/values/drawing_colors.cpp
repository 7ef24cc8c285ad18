// Shims of System.Drawing.SystemColors and ColorTranslator: the system
// colours, and colours to and from HTML texts, OLE and Win32 integers.
#include <cstdio>
#include <cstring>
#include <string>

#include "gen/shim_support.h"
#include "drawing/values/known_color_shims.h"
#include "drawing/values/known_colors.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;
namespace gs = velmora::standin::gen;

namespace {

const gs::TypeInfo kColorTranslatorType{"System.Drawing.ColorTranslator", nullptr};

// ---------------------------------------------------------------- SystemColors

template <int32_t Number>
struct SystemColor {
    // The number is a template argument, so each property gets its own plain function and needs no
    // state to know its colour.
    static void get(Call&, ColorRec* out) { record_at(out) = known_color(Number); }
};

struct SystemColorsTag {
    static constexpr const char* dotnet = "System.Drawing.SystemColors";
    static constexpr const char* shim = "WrpNs_System.WrpNs_Drawing.WrpCs_SystemCo_EB20FBC3";
};

const ShimClassRegistrar system_colors_registrar{known_color_class<SystemColorNumbers, SystemColor, SystemColorsTag>({})};

// ---------------------------------------------------------------- ColorTranslator

constexpr uint32_t kOleSystemFlag = 0x80000000u;

// The Win32 system colour index of each system colour, in the order of
// SystemColorNumbers (KnownColor's order).
constexpr int32_t kWin32Index[SystemColorNumbers::count] = {
    10, 2, 9, 12, 15, 16, 21, 22, 20, 18, 1, 17, 13, 14, 26, 11, 3,  // ActiveBorder ... InactiveCaption
    19, 24, 23, 4, 7, 0, 5, 6, 8,                                    // InactiveCaptionText ... WindowText
    15, 20, 16, 27, 28, 30, 29,                                      // ButtonFace ... MenuHighlight
};

// System colours have two runs of numbers, before and after the web colours, and this closes the
// gap: 26 gives 25 and kLastWebColor + 1 gives 26. Only valid for a system colour's number; any
// other would index outside `kWin32Index` or hit a wrong entry.
int32_t system_position(int32_t number) { return number <= 26 ? number - 1 : 26 + (number - kLastWebColor - 1); }

// Serves two tables read in opposite directions: `kHtmlSystemNames` is searched by `html`, which
// must be lower case there, and `kHtmlOfSystemColor` by `known`, which must match in exact case.
struct HtmlName {
    const char* html;
    const char* known;
};

// HTML's names of system colours, as the browser knows them.
constexpr HtmlName kHtmlSystemNames[] = {
    {"activeborder", "ActiveBorder"},        {"activecaption", "ActiveCaption"},
    {"appworkspace", "AppWorkspace"},        {"background", "Desktop"},
    {"buttonface", "Control"},               {"buttonhighlight", "ControlLightLight"},
    {"buttonshadow", "ControlDark"},         {"buttontext", "ControlText"},
    {"captiontext", "ActiveCaptionText"},    {"graytext", "GrayText"},
    {"highlight", "Highlight"},              {"highlighttext", "HighlightText"},
    {"inactiveborder", "InactiveBorder"},    {"inactivecaption", "InactiveCaption"},
    {"inactivecaptiontext", "InactiveCaptionText"}, {"infobackground", "Info"},
    {"infotext", "InfoText"},                {"menu", "Menu"},
    {"menutext", "MenuText"},                {"scrollbar", "ScrollBar"},
    {"threeddarkshadow", "ControlDarkDark"}, {"threedface", "Control"},
    {"threedhighlight", "ControlLight"},     {"threedlightshadow", "ControlLight"},
    {"window", "Window"},                    {"windowframe", "WindowFrame"},
    {"windowtext", "WindowText"},
};

// The HTML name that ToHtml writes for a system colour (several share one).
constexpr HtmlName kHtmlOfSystemColor[] = {
    {"activeborder", "ActiveBorder"},     {"activecaption", "ActiveCaption"},
    {"activecaption", "GradientActiveCaption"}, {"appworkspace", "AppWorkspace"},
    {"background", "Desktop"},            {"buttonface", "Control"},
    {"buttonface", "ControlLight"},       {"buttonshadow", "ControlDark"},
    {"buttontext", "ControlText"},        {"captiontext", "ActiveCaptionText"},
    {"graytext", "GrayText"},             {"highlight", "Highlight"},
    {"highlight", "HotTrack"},            {"highlighttext", "HighlightText"},
    {"highlighttext", "MenuHighlight"},   {"inactiveborder", "InactiveBorder"},
    {"inactivecaption", "InactiveCaption"}, {"inactivecaption", "GradientInactiveCaption"},
    {"inactivecaptiontext", "InactiveCaptionText"}, {"infobackground", "Info"},
    {"infotext", "InfoText"},             {"menu", "Menu"},
    {"menu", "MenuBar"},                  {"menutext", "MenuText"},
    {"scrollbar", "ScrollBar"},           {"threeddarkshadow", "ControlDarkDark"},
    {"buttonhighlight", "ControlLightLight"}, {"window", "Window"},
    {"windowframe", "WindowFrame"},       {"windowtext", "WindowText"},
};

// Gives 0 when no known colour has the name, so names in the tables above must be spelled as the
// known colours are.
int32_t number_named(const char* name) { return known_color_named(utf8_to_utf16(name)); }

// Red goes into the lowest byte, the reverse of ARGB: r 0x11, g 0x22, b 0x33 give 0x332211. Alpha
// is dropped.
int32_t to_win32_value(const ColorRec& c) { return c.r | c.g << 8 | c.b << 16; }

// The first colour with a name (system colours aside) of that ARGB value, or
// the plain ARGB colour.
ColorRec known_or_argb(uint32_t argb) {
    // Goes upwards and stops at the first match, so of two names with the same value the lower
    // number wins.
    for (int32_t n = kFirstWebColor; n <= kLastWebColor; ++n)
        if (argb_of(known_color(n)) == argb) return known_color(n);
    return from_argb_value(argb);
}

ColorRec from_ole_value(int32_t ole) {
    auto bits = static_cast<uint32_t>(ole);
    // The whole top byte must be 0x80. An index that is not in the table falls through and is read
    // as a plain colour: 0x80000019 gives red 0x19 with green and blue 0.
    if ((bits & 0xFF000000u) == kOleSystemFlag) {
        auto index = static_cast<int32_t>(bits & 0x00FFFFFFu);
        // Indexes 15, 20 and 16 occur twice, and the first hit wins. ButtonFace is therefore
        // written as 0x8000000F but read back as Control.
        for (std::size_t i = 0; i < SystemColorNumbers::count; ++i)
            if (kWin32Index[i] == index) return known_color(SystemColorNumbers::at(i));
    }
    // Swaps red and blue into ARGB order and makes the colour opaque, as the integer carries no
    // alpha: 0x332211 becomes 0xFF112233.
    return known_or_argb(0xFF000000u | (bits & 0xFFu) << 16 | (bits & 0xFF00u) | (bits >> 16 & 0xFFu));
}

// A system colour is written as its current RGB value here and loses its identity, unlike in
// `to_ole`.
int32_t to_win32(Call&, const ColorRec* c) { return to_win32_value(record_at(c)); }

int32_t to_ole(Call&, const ColorRec* color) {
    const ColorRec& c = record_at(color);
    // The flag sets the sign bit, so system colours come out as negative integers: Window is
    // 0x80000005.
    if (is_system_color(c))
        return static_cast<int32_t>(kOleSystemFlag | static_cast<uint32_t>(kWin32Index[system_position(known_number(c))]));
    return to_win32_value(c);
}

void from_ole(Call&, int32_t ole, ColorRec* out) { record_at(out) = from_ole_value(ole); }
// Shares the OLE path, so a value with the system flag gives a system colour here too.
void from_win32(Call&, int32_t win32, ColorRec* out) { record_at(out) = from_ole_value(win32); }

int hex_digit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    throw DotNetException{"System.FormatException", "Could not find any recognizable digits."};
}

// Folds ASCII letters only, so the result does not depend on the locale; other characters pass
// unchanged.
std::u16string lower(std::u16string text) {
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return text;
}

// "#RRGGBB", "#RGB", "LightGrey", HTML's system colour names, or a colour's
// name; None and "" give Color.Empty.
ColorRec from_html_text(const std::u16string& text) {
    if (text.empty()) return {0, 0, 0, 0, kStateEmpty};
    // A "#" text of any other length is not rejected here but goes on to the name lookups and
    // fails there with the ArgumentException.
    if (text[0] == u'#' && (text.size() == 7 || text.size() == 4)) {
        int v[3];
        // A short digit is doubled by multiplying by 17: 0xA becomes 0xAA, so "#1AF" equals
        // "#11AAFF". The result is a plain ARGB colour even if a known colour has the same value.
        for (int i = 0; i < 3; ++i)
            v[i] = text.size() == 7 ? hex_digit(text[1 + 2 * i]) * 16 + hex_digit(text[2 + 2 * i])
                                    : hex_digit(text[1 + i]) * 17;
        return {255, static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]), kStateArgb};
    }
    std::u16string key = lower(text);
    if (key == u"lightgrey") return known_color(number_named("LightGray"));
    // Comes before the general name lookup because some names mean something else in HTML:
    // "buttonface" must give Control and "background" gives Desktop.
    for (const HtmlName& name : kHtmlSystemNames)
        if (key == utf8_to_utf16(name.html)) return known_color(number_named(name.known));
    if (int32_t number = known_color_named(text)) return known_color(number);
    throw DotNetException{"System.ArgumentException",
                          "'" + utf16_to_utf8(text) + "' is not a valid value for Int32. (Parameter 'htmlColor')"};
}

void from_html(Call&, const gs::StringArg* html, ColorRec* out) {
    // A null pointer is an error, while a negative length stands for None and gives the empty
    // colour.
    if (!html) throw_null_reference();
    record_at(out) = html->length < 0 ? ColorRec{0, 0, 0, 0, kStateEmpty} : from_html_text(gs::text_of(html));
}

// The cases go from special to general, and the order matters: system colours must be caught
// before `color_name`, which would give their .NET names.
std::string to_html_text(const ColorRec& c) {
    if (c.state == kStateEmpty) return {};
    if (is_system_color(c)) {
        const char* known = known_color_name(known_number(c));
        // Several colours share an HTML name, so reading the text back may give another one:
        // HotTrack is written "highlight", which `from_html_text` turns into Highlight.
        for (const HtmlName& name : kHtmlOfSystemColor)
            if (std::strcmp(name.known, known) == 0) return name.html;
        return {};  // ButtonFace, ButtonHighlight, ButtonShadow have no HTML name
    }
    std::u16string name;
    // HTML's spelling differs from the .NET name; `from_html_text` has the matching case.
    if (known_number(c) == number_named("LightGray")) return "LightGrey";
    if (color_name(c, name)) return utf16_to_utf8(name);
    // Exactly "#", six digits and the terminator. Alpha is not written, so a translucent colour
    // reads back as opaque.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
    return hex;
}

PyObject* to_html(Call& call, const ColorRec* c) { return call.make_str(utf8_to_utf16(to_html_text(record_at(c)))); }

uint8_t is_color_translator(Call&, void* handle) { return gs::assignable(handle, kColorTranslatorType); }

}  // namespace

VELMORA_SHIM_CLASS(color_translator, "WrpNs_System.WrpNs_Drawing.WrpCs_ColorTra_634B8567",
    VELMORA_SHIM("call_000_ToWin32", to_win32),
    VELMORA_SHIM("call_000_ToOle", to_ole),
    VELMORA_SHIM("call_000_FromOle", from_ole),
    VELMORA_SHIM("call_000_FromWin32", from_win32),
    VELMORA_SHIM("call_000_FromHtml", from_html),
    VELMORA_SHIM("call_000_ToHtml", to_html),
    VELMORA_SHIM("btp_IsAssignableTo", is_color_translator))
