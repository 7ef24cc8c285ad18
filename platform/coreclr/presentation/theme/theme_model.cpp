// The theme hierarchy of a document: the themes a page resolves its schemes
// through, its theme manager, and the theme fonts.
#include "presentation/theme/theme_model.h"

#include "presentation/fonts/presentation_fonts.h"
#include "presentation/model/model.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::theme {

namespace gs = velmora::standin::gen;
namespace model = velmora::standin::model;
using model::property;

namespace {


// An object without a model node counts as Kind::part, which manager_type sends to its default
// branch and chain treats as neither master nor slide.
model::Kind kind_of(const gs::GenObject& page) {
    const model::Node* node = model::node(&page);
    return node ? node->kind() : model::Kind::part;
}

bool is_master_kind(model::Kind kind) {
    return kind == model::Kind::master || kind == model::Kind::notes_master || kind == model::Kind::handout_master;
}

const char* manager_type(model::Kind kind) {
    switch (kind) {
        case model::Kind::slide: return "Velmora.Dudeze.Theme.SlideThemeManager";
        case model::Kind::layout: return "Velmora.Dudeze.Theme.LayoutSlideThemeManager";
        case model::Kind::notes_slide: return "Velmora.Dudeze.Theme.NotesSlideThemeManager";
        case model::Kind::master:
        case model::Kind::notes_master:
        case model::Kind::handout_master: return "Velmora.Dudeze.Theme.MasterThemeManager";
        default: return "Velmora.Dudeze.Theme.ChartThemeManager";  // the themeables that are no page
    }
}

// A page's override theme when it holds a scheme (read, never made).
Gen own_override(const gs::GenObject& page) {
    Gen manager = model::get(page, field::ThemeManager);
    Gen theme = manager ? model::get(*manager, field::OverrideTheme) : nullptr;
    return theme && !is_empty_override(*theme) ? theme : nullptr;
}

// Null both for a page in no document and for a document without a master theme; chain can take
// either, since push drops nulls.
Gen document_theme(const gs::GenObject& page) {
    Gen document = model::document_holding(page);
    return document ? model::get(*document, field::MasterTheme) : nullptr;
}

// The master a page follows (itself for a master, the notes master for a
// notes page; null: none).
Gen master_for(const gs::GenObject& page) {
    model::Kind kind = kind_of(page);
    // shared_from_this needs the page to be held by a shared_ptr already; the cast only removes
    // const to reach that owner.
    if (is_master_kind(kind)) return const_cast<gs::GenObject&>(page).shared_from_this();
    Gen document = model::document_holding(page);
    if (kind == model::Kind::notes_slide) {
        Gen manager = document ? model::get(*document, field::MasterNotesSlideManager) : nullptr;
        return manager ? model::get(*manager, field::MasterNotesSlide) : nullptr;
    }
    // A layout is its own starting point, and other pages start from the layout they hold. Without
    // a layout or a document there is no master to look up.
    Gen layout = kind == model::Kind::layout ? const_cast<gs::GenObject&>(page).shared_from_this()
                                             : model::get(page, field::LayoutSlide);
    if (!document || !layout) return nullptr;
    return model::master_of(*document, *layout);
}

void push(std::vector<Gen>& themes, Gen theme) {
    if (theme) themes.push_back(std::move(theme));
}

// The chain of a page; `own` false leaves the page's own override out.
std::vector<Gen> chain(const gs::GenObject& page, bool own) {
    // Themes go in nearest first, because scheme_in takes the first that holds a scheme. A slide
    // with an override, on a layout with another, gives slide override, layout override, master
    // theme; with `own` false the first is left out. A notes page has no layout step and goes on
    // to the notes master's theme.
    std::vector<Gen> themes;
    model::Kind kind = kind_of(page);
    if (own && !is_master_kind(kind)) push(themes, own_override(page));
    if (kind == model::Kind::slide)
        if (Gen layout = model::get(page, field::LayoutSlide)) push(themes, own_override(*layout));
    Gen master = master_for(page);
    // What a master itself contributes comes from master_theme_of, so a master with `own` false
    // takes the document's theme instead. The same branch serves a page for which no master is
    // found.
    if (master && (own || !is_master_kind(kind))) {
        push(themes, master_theme_of(*master));
    } else {
        push(themes, document_theme(page));
    }
    return themes;
}

// A theme reached from a theme's own objects (a scheme colour inside a
// scheme): the theme itself heads the chain.
Gen theme_above(const gs::GenObject& anchor) {
    // The walk starts at the anchor itself, so a theme passed in is its own answer.
    for (const gs::GenObject* up = &anchor; up; up = up->owner()) {
        const std::string& type = up->type_name();
        if (type == "Velmora.Dudeze.Theme.MasterTheme" || type == "Velmora.Dudeze.Theme.OverrideTheme" ||
            type == "Velmora.Dudeze.Theme.Theme")
            return const_cast<gs::GenObject*>(up)->shared_from_this();
    }
    return nullptr;
}

// The override theme of the chart holding `anchor` (or being it), when it holds a scheme.
Gen chart_override(const gs::GenObject& anchor) {
    for (const gs::GenObject* up = &anchor; up; up = up->owner())
        if (up->type_name() == "Velmora.Dudeze.Charts.Chart") return own_override(*up);
    return nullptr;
}

}  // namespace

bool is_empty_override(const gs::GenObject& theme) {
    // Other theme classes never count as empty, even with no scheme in them, so own_override keeps
    // them.
    if (theme.type_name() != "Velmora.Dudeze.Theme.OverrideTheme") return false;
    return !property(theme, kColorScheme) && !property(theme, kFontScheme) && !property(theme, kFormatScheme);
}

std::vector<Gen> themes_of_page(const gs::GenObject& page) { return chain(page, true); }

std::vector<Gen> inherited_themes_of_page(const gs::GenObject& page) { return chain(page, false); }

// Starts with the theme around the anchor or, failing that, its chart's override, then adds the
// page's chain. An anchor inside a slide's override theme would meet that theme again in the
// chain, so the repeat is dropped by pointer. Without a page, the document's master theme is added
// only when no enclosing theme was found.
std::vector<Gen> themes_for(const gs::GenObject& anchor) {
    std::vector<Gen> themes;
    Gen own = theme_above(anchor);
    push(themes, own);
    if (!own) push(themes, chart_override(anchor));
    const gs::GenObject* page = model::page_of(anchor);
    if (page) {
        for (Gen& theme : themes_of_page(*page))
            if (theme != own) themes.push_back(std::move(theme));
    } else if (!own) {
        if (Gen document = model::document_holding(anchor)) push(themes, model::get(*document, field::MasterTheme));
    }
    return themes;
}

// A theme lacking this scheme is passed over, so a slide's colours may come from its override and
// its fonts from the master's theme.
Gen scheme_in(const std::vector<Gen>& themes, const char* name) {
    for (const Gen& theme : themes)
        if (Gen scheme = property(*theme, name)) return scheme;
    return nullptr;
}

// The new manager is stored on the page before it is returned, so later calls find the same one.
Gen manager_of(gs::GenObject& page) {
    if (Gen manager = model::get(page, field::ThemeManager)) return manager;
    Gen manager = gs::make_object(manager_type(kind_of(page)));
    model::set(page, field::ThemeManager, ObjectPtr(manager));
    return manager;
}

gs::GenObject* page_of_manager(const gs::GenObject& manager) {
    gs::GenObject* page = manager.owner();
    return page && model::node(page) ? page : nullptr;
}

Gen master_theme_of(const gs::GenObject& master) {
    Gen manager = model::get(master, field::ThemeManager);
    if (manager) {
        // A missing flag counts as enabled. An explicit false makes the master follow the
        // document's theme even while its own theme is still stored.
        std::optional<bool> flag = model::find(*manager, field::IsOverrideThemeEnabled);
        Gen own = model::get(*manager, field::OverrideTheme);
        if (own && (!flag || *flag)) return own;
    }
    return document_theme(master);
}

std::u16string theme_font(const gs::GenObject* anchor, bool major, const std::u16string& fallback) {
    if (!anchor) return fallback;
    // The search goes on past a font scheme that names no Latin font, so it can reach further than
    // scheme_in: an override whose major font is empty still yields the master's heading font.
    for (const Gen& theme : themes_for(*anchor)) {
        Gen scheme = property(*theme, kFontScheme);
        std::u16string name =
            scheme ? fonts::latin_font_name(model::get(*scheme, major ? field::Major : field::Minor)) : std::u16string();
        if (!name.empty()) return name;
    }
    return fallback;
}

// Each reference has its own last resort, used when no theme names a font or `anchor` is null.
std::u16string resolve_font_reference(const gs::GenObject* anchor, const std::u16string& name) {
    if (name == u"+mj-lt") return theme_font(anchor, true, u"Calibri Light");
    if (name == u"+mn-lt") return theme_font(anchor, false, u"Calibri");
    return name;
}

namespace {

// The function pointers are null until register_fill_answers runs, so registration has to come
// before the first colour or effective fill is asked for.
FillAnswers answers{};

}  // namespace

void register_fill_answers(const FillAnswers& given) { answers = given; }

const FillAnswers& fill_answers() { return answers; }

}  // namespace velmora::standin::theme
