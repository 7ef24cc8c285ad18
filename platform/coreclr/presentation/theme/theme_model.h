// The theme hierarchy of a document: which themes hold the schemes of what
// stands on a page (the override themes of the page and of the pages it
// follows, then its master's theme), the theme manager every page owns, and
// the theme fonts text falls back to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "gen_model_keys.h"

namespace velmora::standin::theme {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kColorScheme = prop::ColorScheme;
inline constexpr const char* kFontScheme = prop::FontScheme;
inline constexpr const char* kFormatScheme = prop::FormatScheme;

// The themes `anchor` resolves its schemes through, nearest first: override
// themes that hold schemes (a slide's, its layout's), then the master's
// theme, else the document's master theme. Empty when `anchor` is in no
// document and in no theme.
std::vector<Gen> themes_for(const gen::GenObject& anchor);
// The same from a page itself (a slide, layout, master, notes slide...).
std::vector<Gen> themes_of_page(const gen::GenObject& page);
// What a page's own override theme inherits: the chain without the page's
// own override theme.
std::vector<Gen> inherited_themes_of_page(const gen::GenObject& page);

// The scheme `name` (kColorScheme...) the nearest theme of `themes` holds.
Gen scheme_in(const std::vector<Gen>& themes, const char* name);

// The theme manager of a page, made on first read of the class its kind
// takes (a master's MasterThemeManager, a slide's SlideThemeManager...; a
// chart's ChartThemeManager).
Gen manager_of(gen::GenObject& page);
// The page a theme manager belongs to (null: none).
gen::GenObject* page_of_manager(const gen::GenObject& manager);
// The theme a master's manager answers: its own when given, else the
// document's master theme (null: neither).
Gen master_theme_of(const gen::GenObject& master);

// True when an override theme holds no scheme.
bool is_empty_override(const gen::GenObject& theme);

// The theme's Latin font of text on `anchor`: the major (heading) font or
// the minor (body) one, through the themes of `anchor`; `fallback` when no
// theme names one.
std::u16string theme_font(const gen::GenObject* anchor, bool major, const std::u16string& fallback);
// A theme font reference ("+mj-lt", "+mn-lt") as the themes of `anchor`
// resolve it; any other name unchanged.
std::u16string resolve_font_reference(const gen::GenObject* anchor, const std::u16string& name);

// What the theme shims ask of fill/, which registers it at load: the colour
// record (a drawing ColorRec's bytes) a scheme slot gives where `anchor`
// resolves it (null: the Office scheme's), the colour type of a colour
// format, and the effective data of a fill format, its style colour (a
// drawing ColorRec) given.
struct FillAnswers {
    std::vector<uint8_t> (*slot_colour)(const char* slot, const gen::GenObject* anchor);
    int64_t (*colour_type_of)(const gen::GenObject& format);
    Gen (*effective_fill)(const gen::GenObject& format, const void* style_colour);
};
void register_fill_answers(const FillAnswers& answers);
const FillAnswers& fill_answers();

}  // namespace velmora::standin::theme
