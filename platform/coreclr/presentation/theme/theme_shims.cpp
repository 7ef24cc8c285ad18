// What themes, their schemes, effective data and the theme managers answer:
// override themes scheme by scheme, the effective values a page's theme
// chain gives, and the theme manager of every page kind.
#include <cstring>

#include "gen_ns_theme_delegates.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_masters_delegates.h"
#include "gen_theme_schemes_delegates.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/theme/default_styles.h"
#include "presentation/theme/theme_model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace th = velmora::standin::theme;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace model = velmora::standin::model;
using sl::guarded;
using sl::Out;
using th::Gen;

constexpr const char* kOverrideType = "Velmora.Dudeze.Theme.OverrideTheme";
// The twelve colour slots, walked both when a copied scheme is settled and when effective colours
// are gathered, so the two cover the same set.
constexpr const char* kSlots[] = {prop::Dark1,   prop::Light1,  prop::Dark2,   prop::Light2,  prop::Accent1,   prop::Accent2,
                                  prop::Accent3, prop::Accent4, prop::Accent5, prop::Accent6, prop::Hyperlink, prop::FollowedHyperlink};

// Ties the property a theme keeps a scheme under to the class made for it, which lets one set of
// functions serve colours, fonts and formats.
struct Scheme {
    const char* name;
    const char* type;
};
// copy_scheme recognises the colour scheme by the address of this constant, so it has to be passed
// on by reference; a copy of it would go unrecognised and leave the colours unsettled.
constexpr Scheme kColor{th::kColorScheme, "Velmora.Dudeze.Theme.ColorScheme"};
constexpr Scheme kFont{th::kFontScheme, "Velmora.Dudeze.Theme.FontScheme"};
constexpr Scheme kFormat{th::kFormatScheme, "Velmora.Dudeze.Theme.FormatScheme"};

bool is_override(const gs::GenObject& theme) { return theme.type_name() == kOverrideType; }

// A scheme of a theme: an override theme's only once initialised, any other
// theme's made on first read.
void scheme_of(Call& call, void* handle, const Scheme& scheme, Out* out) {
    // Reading an override theme must not create the scheme: one made here would end
    // is_empty_override and hide the inherited scheme from every lookup through the chain. An
    // uninitialised scheme is therefore answered as null.
    guarded(call, [&] {
        Gen theme = gs::self(handle);
        if (is_override(*theme))
            sl::set_result(out, model::property(*theme, scheme.name));
        else
            gs::get_interface(handle, scheme.name, scheme.type, out);
    });
}

// The page an object of a theme belongs to, through its owners (null: none).
gs::GenObject* page_above(const gs::GenObject& object) { return model::page_of(object); }

// The themes an override theme inherits: those of the pages its page follows.
std::vector<Gen> inherited_of(const gs::GenObject& theme) {
    // An override theme not yet on a page still inherits the document's master theme when it has a
    // document, and nothing otherwise.
    const gs::GenObject* page = page_above(theme);
    if (page) return th::inherited_themes_of_page(*page);
    Gen document = model::document_holding(theme);
    Gen master = document ? model::get(*document, field::MasterTheme) : nullptr;
    return master ? std::vector<Gen>{master} : std::vector<Gen>{};
}

// A copied colour scheme holds the colours its source gave, slot by slot.
void settle_colours(gs::GenObject& copy, const gs::GenObject* source) {
    // Slots with a defined colour are kept as they are, scheme references included. A slot that is
    // missing or NotDefined gets a fixed RGB colour, resolved through `source` at this moment, so
    // the copy no longer depends on where it came from for that slot. A null `source` gives the
    // Office colours.
    for (const char* slot : kSlots) {
        Gen format = model::property(copy, slot);
        if (format && th::fill_answers().colour_type_of(*format) != en::ColorType::NotDefined) continue;
        Gen fixed = gs::make_object("Velmora.Dudeze.ColorFormat");
        model::set(*fixed, field::ColorType, en::ColorType::RGB);
        fixed->set(prop::Color, th::fill_answers().slot_colour(slot, source));
        copy.set(slot, ObjectPtr(fixed));
    }
}

// With no source the result is a new scheme of the right class, and only the colour scheme is then
// filled in, through `anchor`. With a source, unset colours resolve from the source itself, which
// still has its owners; the fresh copy has not been put into a theme yet.
Gen copy_scheme(const Gen& source, const Scheme& scheme, const gs::GenObject* anchor) {
    Gen copy = source ? model::deep_copy(*source) : gs::make_object(scheme.type);
    if (&scheme == &kColor) settle_colours(*copy, source ? source.get() : anchor);
    return copy;
}

// A new master theme: the Office scheme's colours and fonts, and the default format styles.
Gen new_master_theme() {
    // Constructed directly, as this function is itself registered below as the maker for that type
    // name.
    auto made = std::make_shared<gs::GenObject>("Velmora.Dudeze.Theme.MasterTheme");
    auto colours = std::make_shared<gs::GenObject>(kColor.type);
    // The scheme is still bare, so each of the twelve slots is filled, and the null source selects
    // the Office colours. This calls the registered fill answers, which must be in place before
    // the first master theme is made.
    settle_colours(*colours, nullptr);
    made->set(kColor.name, ObjectPtr(colours));
    auto fonts = std::make_shared<gs::GenObject>(kFont.type);
    model::set(*fonts, of::Theme::FontScheme::Name, std::u16string(u"Office"));
    // These are the same two names that effective_of and resolve_font_reference fall back to, so a
    // new theme and a missing font give the same text.
    for (const auto& [name, font] : {std::pair{prop::Major, u"Calibri Light"}, std::pair{prop::Minor, u"Calibri"}}) {
        Gen set = gs::make_object("Velmora.Dudeze.Fonts");
        model::set(*set, field::LatinFont, ObjectPtr(velmora::standin::fonts::new_font_data(font)));
        fonts->set(name, ObjectPtr(set));
    }
    made->set(kFont.name, ObjectPtr(fonts));
    auto formats = std::make_shared<gs::GenObject>(kFormat.type);
    th::hold_default_styles(*formats);
    made->set(kFormat.name, ObjectPtr(formats));
    return made;
}
// The variable exists for its initialiser, which registers the maker while the program loads,
// before main code asks for a theme.
const bool master_theme_registered = gs::register_object_maker("Velmora.Dudeze.Theme.MasterTheme", new_master_theme);

// Even an empty scheme counts as held: the override theme stops being empty, and scheme_in now
// stops at this one instead of going on to the master's. Calling it again replaces the earlier
// scheme, whatever was in it.
void init_empty(Call& call, void* handle, const Scheme& scheme) {
    guarded(call, [&] { gs::self(handle)->set(scheme.name, ObjectPtr(std::make_shared<gs::GenObject>(scheme.type))); });
}

// The given scheme is copied, so the override theme and the source can be edited apart afterwards.
// `parameter` is the argument name handed to sl::required along with the value.
void init_from(Call& call, void* handle, const gs::VariantArg* source, const Scheme& scheme, const char* parameter) {
    guarded(call, [&] {
        Gen given = sl::required(source, parameter);
        gs::self(handle)->set(scheme.name, ObjectPtr(copy_scheme(given, scheme, given.get())));
    });
}

// Looks only at the themes beyond the page's own override, so the scheme being replaced is not its
// own source. For a slide whose layout has no override, the master's theme supplies the copy. If
// no inherited theme holds this scheme, a new one is made, and missing colours resolve from the
// nearest inherited theme.
void init_inherited(Call& call, void* handle, const Scheme& scheme) {
    guarded(call, [&] {
        Gen theme = gs::self(handle);
        std::vector<Gen> themes = inherited_of(*theme);
        Gen inherited = th::scheme_in(themes, scheme.name);
        // The raw pointer stays valid because `themes` holds the theme until the copy is finished.
        const gs::GenObject* anchor = themes.empty() ? nullptr : themes.front().get();
        theme->set(scheme.name, ObjectPtr(copy_scheme(inherited, scheme, anchor)));
    });
}

void clear(Call& call, void* handle) {
    guarded(call, [&] {
        Gen theme = gs::self(handle);
        // The schemes are removed rather than replaced with empty ones, so lookups pass on to the
        // inherited themes again. The override theme object itself stays with its manager.
        for (const Scheme* s : {&kColor, &kFont, &kFormat}) theme->remove(s->name);
    });
}

uint8_t is_empty(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] { return th::is_empty_override(*gs::self(handle)) ? 1 : 0; });
}

// ---------------------------------------------------------------- effective data

Gen effective_fonts(const Gen& fonts, const std::u16string& fallback) {
    // `fallback` replaces only a missing or empty Latin name. East Asian and complex script fonts
    // without a name still get a font data object, holding empty text, so the three properties are
    // always set.
    Gen out = gs::make_object("Velmora.Dudeze.IFontsEffectiveData");
    for (const char* name : {prop::LatinFont, prop::EastAsianFont, prop::ComplexScriptFont}) {
        Gen given = fonts ? model::property(*fonts, name) : nullptr;
        auto font = given ? velmora::standin::fonts::font_name_of(given.get()) : std::nullopt;
        std::u16string text = font ? *font : std::u16string();
        if (text.empty() && std::strcmp(name, prop::LatinFont) == 0) text = fallback;
        out->set(name, ObjectPtr(velmora::standin::fonts::new_font_data(text)));
    }
    return out;
}

// The effective values of a theme chain, anchored where its scheme colours
// resolve: a snapshot, unchanged by later edits of the themes.
Gen effective_of(const gs::GenObject& anchor) {
    Gen data = gs::make_object("Velmora.Dudeze.Theme.IThemeEffectiveData");
    Gen colours = gs::make_object("Velmora.Dudeze.Theme.IColorSchemeEffectiveData");
    // Each slot holds resolved colour bytes instead of a colour format, so no theme lookup is left
    // for the reader.
    for (const char* slot : kSlots) colours->set(slot, th::fill_answers().slot_colour(slot, &anchor));
    data->set(th::kColorScheme, ObjectPtr(colours));

    // The font scheme's name and its Major and Minor sets come from the nearest theme that has a
    // font scheme, while theme_font searches the whole chain for the Latin names. If a slide's
    // override has a font scheme without a major Latin font and its master names Georgia, the
    // result carries the override's scheme name with Georgia as its heading font.
    std::vector<Gen> themes = th::themes_for(anchor);
    Gen fonts = gs::make_object("Velmora.Dudeze.Theme.IFontSchemeEffectiveData");
    Gen scheme = th::scheme_in(themes, th::kFontScheme);
    model::set(*fonts, of::Theme::IFontSchemeEffectiveData::Name,
               scheme ? model::get(*scheme, of::Theme::FontScheme::Name) : std::u16string());
    model::set(*fonts, field::Major, ObjectPtr(effective_fonts(scheme ? model::get(*scheme, field::Major) : nullptr,
                                                  th::theme_font(&anchor, true, u"Calibri Light"))));
    model::set(*fonts, field::Minor, ObjectPtr(effective_fonts(scheme ? model::get(*scheme, field::Minor) : nullptr,
                                                  th::theme_font(&anchor, false, u"Calibri"))));
    data->set(th::kFontScheme, ObjectPtr(fonts));
    Gen formats = gs::make_object("Velmora.Dudeze.Theme.IFormatSchemeEffectiveData");
    // fill_styles later reads its lists from Source. With no format scheme in the chain, Source
    // stays unset and those lists come out empty.
    if (Gen source = th::scheme_in(themes, th::kFormatScheme)) model::set(*formats, field::Source, ObjectPtr(source));
    data->set(th::kFormatScheme, ObjectPtr(formats));
    return data;
}

// The effective fills of a format scheme's fill list, a style colour given.
void fill_styles(Call& call, void* handle, const char* list, const void* style_color, Out* out) {
    // A missing source or list gives an empty collection instead of null. The order of the styles
    // is kept, so positions match those in the format scheme.
    guarded(call, [&] {
        Gen source = model::get(*gs::self(handle), field::Source);
        Gen styles = source ? model::property(*source, list) : nullptr;
        Gen out_list = gs::make_object("Velmora.Dudeze.Theme.IFillFormatCollectionEffectiveData");
        for (const Gen& format : styles ? model::objects(*styles) : std::vector<Gen>{})
            out_list->add_item(ObjectPtr(th::fill_answers().effective_fill(*format, style_color)));
        sl::set_result(out, out_list);
    });
}

// The handle may be a theme, a page or another themeable object; effective_of only needs something
// whose themes can be found through its owners.
void theme_effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, effective_of(*gs::self(handle))); });
}

// The third argument is ignored, because the colours were already resolved when the effective data
// was made. A copy is returned, so changing it leaves the stored data as it was.
void colour_scheme_effective(Call& call, void* handle, const void*, Out* out) {
    guarded(call, [&] {
        Gen colours = model::property(*gs::self(handle), th::kColorScheme);
        sl::set_result(out, colours ? model::copy_of(*colours) : nullptr);
    });
}

// ---------------------------------------------------------------- managers

void manager_effective(Call& call, void* handle, Out* out) {
    // The page is the anchor because its chain includes its layout and master. A manager whose
    // owner is no page is resolved from the manager itself.
    guarded(call, [&] {
        Gen manager = gs::self(handle);
        gs::GenObject* page = th::page_of_manager(*manager);
        sl::set_result(out, effective_of(page ? *page : *manager));
    });
}

bool is_master_manager(const gs::GenObject& manager) {
    return manager.type_name() == "Velmora.Dudeze.Theme.MasterThemeManager";
}

// The theme a manager's override theme is: a master's theme, or the page's
// override theme (made empty on first read).
Gen managed_theme(gs::GenObject& manager) {
    // A master manager never gets a theme made here: on a master page the answer may be the
    // document's own theme, and without a page it is whatever override is stored, possibly null.
    if (is_master_manager(manager)) {
        gs::GenObject* page = th::page_of_manager(manager);
        return page ? th::master_theme_of(*page) : model::get(manager, field::OverrideTheme);
    }
    // The stored theme comes first, and an empty one is made only if the property was never set.
    // has() tells that case from one set to none, which stays null. The new theme is stored, so
    // schemes later initialised on it take part in the page's chain, while an empty one is skipped
    // there.
    if (Gen theme = model::get(manager, field::OverrideTheme)) return theme;
    if (manager.has(prop::OverrideTheme)) return nullptr;  // set to none
    Gen theme = gs::make_object(kOverrideType);
    model::set(manager, field::OverrideTheme, ObjectPtr(theme));
    return theme;
}

// Only the colours of the given theme are taken; its fonts and formats are left alone. If it holds
// no colour scheme, a new one is settled from the colours that theme resolves to.
void apply_colour_scheme(Call& call, void* handle, const gs::VariantArg* scheme) {
    guarded(call, [&] {
        Gen extra = sl::required(scheme, "scheme");
        Gen manager = gs::self(handle);
        Gen colours = model::property(*extra, th::kColorScheme);
        // For a master that follows the document's theme, this is that shared theme, so the new
        // colours reach the other pages that resolve through it.
        Gen theme = managed_theme(*manager);
        // Null here means an override set to none, or a master with no theme at all; a new
        // override theme is then stored so the colours have a place to go.
        if (!theme) {
            theme = gs::make_object(kOverrideType);
            model::set(*manager, field::OverrideTheme, ObjectPtr(theme));
        }
        theme->set(th::kColorScheme, ObjectPtr(copy_scheme(colours, kColor, extra.get())));
    });
}

void master_override(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, managed_theme(*gs::self(handle))); });
}

// The flag is written together with the theme. Setting null therefore records an explicit false,
// and master_theme_of goes back to the document's theme; setting a theme turns it on again, even
// after an earlier false.
void set_master_override(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen manager = gs::self(handle);
        Gen theme = sl::argument(value);
        model::set(*manager, field::OverrideTheme, ObjectPtr(theme));
        model::set(*manager, field::IsOverrideThemeEnabled, theme != nullptr);
    });
}

// A stored flag decides alone. Without one, the answer is whether any theme is found, and the
// document's master theme counts too.
uint8_t master_enabled(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen manager = gs::self(handle);
        if (auto flag = model::find(*manager, field::IsOverrideThemeEnabled)) return *flag ? 1 : 0;
        return managed_theme(*manager) ? 1 : 0;
    });
}

// Reads the field directly instead of going through managed_theme, so asking the question does not
// create an override theme. One that exists but holds no scheme answers 0.
uint8_t override_enabled(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen theme = model::get(*gs::self(handle), field::OverrideTheme);
        return theme && !th::is_empty_override(*theme) ? 1 : 0;
    });
}

// Called through the shared interface, where the handle may be either kind of manager, so the
// class is checked before choosing the rule.
uint8_t enabled(Call& call, void* handle) {
    return is_master_manager(*gs::self(handle)) ? master_enabled(call, handle) : override_enabled(call, handle);
}

// An effect style's format, of its class, made on first read.
void format_of(Call& call, void* handle, const char* name, const char* type, Out* out) {
    guarded(call, [&] { gs::get_interface(handle, name, type, out); });
}

// Passes on to the general slide component getter, so schemes find their slide the same way as
// other components.
void component_slide(Call& c, void* h, Out* r) { velmora::standin::delegates::Velmora::Dudeze::ISlideComponent::get_Slide(c, h, r); }

void theme_manager(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, th::manager_of(*gs::self(handle))); });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Theme {
namespace Theme {
// The functions in these namespaces only bind a class member to the shared code above, choosing
// the scheme or property it works on.
void call_000_GetEffective(Call& c, void* h, Out* r) { theme_effective(c, h, r); }
void get_ColorScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kColor, r); }
void get_FontScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kFont, r); }
void get_FormatScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kFormat, r); }
void get_Presentation(Call& c, void* h, Out* r) { sl::owning_presentation(c, h, r); }
}  // namespace Theme
namespace OverrideTheme {
// Each scheme has three ways to start: empty, copied from a given scheme, or copied from what the
// page inherits. Each replaces the scheme held before.
void call_000_InitColorScheme(Call& c, void* h) { init_empty(c, h, kColor); }
void call_000_InitColorSchemeFrom(Call& c, void* h, const gs::VariantArg* s) { init_from(c, h, s, kColor, "colorScheme"); }
void call_000_InitColorSchemeFromInherited(Call& c, void* h) { init_inherited(c, h, kColor); }
void call_000_InitFontScheme(Call& c, void* h) { init_empty(c, h, kFont); }
void call_000_InitFontSchemeFrom(Call& c, void* h, const gs::VariantArg* s) { init_from(c, h, s, kFont, "fontScheme"); }
void call_000_InitFontSchemeFromInherited(Call& c, void* h) { init_inherited(c, h, kFont); }
void call_000_InitFormatScheme(Call& c, void* h) { init_empty(c, h, kFormat); }
void call_000_InitFormatSchemeFrom(Call& c, void* h, const gs::VariantArg* s) { init_from(c, h, s, kFormat, "formatScheme"); }
void call_000_InitFormatSchemeFromInherited(Call& c, void* h) { init_inherited(c, h, kFormat); }
void call_000_Clear(Call& c, void* h) { clear(c, h); }
// The same scheme_of as for Theme, which tells override themes apart by their type name and
// answers null for a scheme not initialised.
void get_ColorScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kColor, r); }
void get_FontScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kFont, r); }
void get_FormatScheme(Call& c, void* h, Out* r) { scheme_of(c, h, kFormat, r); }
uint8_t get_IsEmpty(Call& c, void* h) { return is_empty(c, h); }
}  // namespace OverrideTheme
namespace IFormatSchemeEffectiveData {
void call_000_GetFillStyles(Call& c, void* h, const void* s, Out* r) { fill_styles(c, h, prop::FillStyles, s, r); }
void call_000_GetBackgroundFillStyles(Call& c, void* h, const void* s, Out* r) {
    fill_styles(c, h, prop::BackgroundFillStyles, s, r);
}
}  // namespace IFormatSchemeEffectiveData
namespace IThemeEffectiveData {
void call_000_GetColorScheme(Call& c, void* h, const void* s, Out* r) { colour_scheme_effective(c, h, s, r); }
}  // namespace IThemeEffectiveData
namespace EffectStyle {
void get_EffectFormat(Call& c, void* h, Out* r) { format_of(c, h, prop::EffectFormat, "Velmora.Dudeze.EffectFormat", r); }
void get_ThreeDFormat(Call& c, void* h, Out* r) { format_of(c, h, prop::ThreeDFormat, "Velmora.Dudeze.ThreeDFormat", r); }
}  // namespace EffectStyle
namespace MasterThemeManager {
void call_000_CreateThemeEffective(Call& c, void* h, Out* r) { manager_effective(c, h, r); }
void call_000_ApplyColorScheme(Call& c, void* h, const gs::VariantArg* s) { apply_colour_scheme(c, h, s); }
void get_OverrideTheme(Call& c, void* h, Out* r) { master_override(c, h, r); }
void set_OverrideTheme(Call& c, void* h, const gs::VariantArg* v) { set_master_override(c, h, v); }
uint8_t get_IsOverrideThemeEnabled(Call& c, void* h) { return master_enabled(c, h); }
}  // namespace MasterThemeManager
namespace BaseOverrideThemeManager {
// Effective data and colour schemes are handled by the same functions as for a master; only the
// enabled test differs, as it depends on the schemes held and not on a flag.
void call_000_CreateThemeEffective(Call& c, void* h, Out* r) { manager_effective(c, h, r); }
void call_000_ApplyColorScheme(Call& c, void* h, const gs::VariantArg* s) { apply_colour_scheme(c, h, s); }
uint8_t get_IsOverrideThemeEnabled(Call& c, void* h) { return override_enabled(c, h); }
}  // namespace BaseOverrideThemeManager
namespace IThemeManager {
void call_000_CreateThemeEffective(Call& c, void* h, Out* r) { manager_effective(c, h, r); }
void call_000_ApplyColorScheme(Call& c, void* h, const gs::VariantArg* s) { apply_colour_scheme(c, h, s); }
}  // namespace IThemeManager
namespace IOverrideThemeManager {
uint8_t get_IsOverrideThemeEnabled(Call& c, void* h) { return enabled(c, h); }
}  // namespace IOverrideThemeManager
namespace IThemeable {
void call_000_CreateThemeEffective(Call& c, void* h, Out* r) { theme_effective(c, h, r); }
}  // namespace IThemeable
namespace IMasterThemeable {
void get_ThemeManager(Call& c, void* h, Out* r) { theme_manager(c, h, r); }
}  // namespace IMasterThemeable
namespace IOverrideThemeable {
void get_ThemeManager(Call& c, void* h, Out* r) { theme_manager(c, h, r); }
}  // namespace IOverrideThemeable
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Theme

// The slide and presentation of a scheme, as its owners give them.
#define VELMORA_SCHEME_COMPONENT(Scheme)                                                        \
    namespace velmora::standin::delegates::Velmora::Dudeze::Theme::Scheme {                     \
    void get_Slide(Call& c, void* h, Out* r) { component_slide(c, h, r); }                      \
    void get_Presentation(Call& c, void* h, Out* r) { sl::owning_presentation(c, h, r); }       \
    }
// The macro opens its namespaces from the global scope, so it has to be used outside any other
// namespace.
VELMORA_SCHEME_COMPONENT(ColorScheme)
VELMORA_SCHEME_COMPONENT(FormatScheme)

// Every page kind's theme manager.
#define VELMORA_PAGE_THEME_MANAGER(Page)                                                      \
    namespace velmora::standin::delegates::Velmora::Dudeze::Page {                              \
    void get_ThemeManager(Call& c, void* h, Out* r) { theme_manager(c, h, r); }                 \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
// The page itself is the handle here, so its chain is read directly and no theme manager is made
// for it.
void call_000_CreateThemeEffective(Call& c, void* h, Out* r) { theme_effective(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
VELMORA_PAGE_THEME_MANAGER(Slide)
VELMORA_PAGE_THEME_MANAGER(LayoutSlide)
VELMORA_PAGE_THEME_MANAGER(MasterSlide)
VELMORA_PAGE_THEME_MANAGER(MasterNotesSlide)
VELMORA_PAGE_THEME_MANAGER(NotesSlide)
VELMORA_PAGE_THEME_MANAGER(MasterHandoutSlide)
