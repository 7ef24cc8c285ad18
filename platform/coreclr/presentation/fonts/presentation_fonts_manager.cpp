// A presentation's fonts manager: the fonts the document uses (the default
// theme's until a program replaces one), its embedded fonts (by name, or a
// font file read with FreeType), font replacement by two fonts, a rule or
// a rule collection, the substitutions the document's fonts get when it is
// drawn, and its substitution and fall-back rules. All of it is kept in the
// document's graph, so save and load keep it.
#include <algorithm>

#include "drawing/text/font_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/fonts/symbol_fonts.h"
#include "presentation/calls/call_rows.h"
#include "presentation/fonts/text_fonts.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_text_fonts_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::fonts {

bool available(const std::u16string& family, const gen::GenObject* manager) {
    if (drawing::installed_family(family) || loaded_externally(family)) return true;
    if (!manager) return false;
    Gen embedded = model::get(*manager, field::EmbeddedFonts);
    if (!embedded) return false;
    for (const Gen& font : model::objects(*embedded))
        if (same_name(*font_name_of(font.get()), family)) return true;
    return false;
}

std::u16string fallback_family(const std::u16string& name) {
    if (is_symbol_font(name)) return utf8_to_utf16(drawing::generic_family_name(drawing::kGenericSansSerif));
    return utf8_to_utf16(drawing::substitute_family(name));
}

}  // namespace velmora::standin::fonts

namespace {

namespace gs = velmora::standin::gen;
namespace fonts = velmora::standin::fonts;
namespace slides = velmora::standin::slides;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using slides::Gen;
using slides::guarded;
using slides::Out;

constexpr const char* kEmbeddedFonts = fonts::kEmbeddedFontList;
// The fonts of a new document: its theme's heading and body fonts.
const std::vector<std::u16string> kDocumentFonts = {u"Calibri Light", u"Calibri"};

// The names of the fonts the document uses, kept as the items of "DocumentFonts".
Gen document_fonts(gs::GenObject& manager) {
    Gen fonts = model::get(manager, field::DocumentFonts);
    if (!fonts) {
        fonts = std::make_shared<gs::GenObject>("System.Collections.Generic.List`1[System.String]");
        fonts::set_texts(*fonts, kDocumentFonts);
        model::set(manager, field::DocumentFonts, ObjectPtr(fonts));
    }
    return fonts;
}

// Those names, then the fonts the document's text names besides them.
std::vector<std::u16string> fonts_in_use(gs::GenObject& manager) {
    std::vector<std::u16string> names = fonts::texts_of(*document_fonts(manager));
    if (Gen document = model::document_holding(manager))
        for (const auto& name : fonts::text_font_names(*document))
            if (std::none_of(names.begin(), names.end(), [&](const auto& n) { return fonts::same_name(n, name); }))
                names.push_back(name);
    return names;
}

void* font_array(const Call& call, const std::vector<Gen>& fonts) {
    return slides::object_array(call, fonts::kFontDataArrayTag, fonts);
}

// Source replaced by dest among the document's fonts (once each).
void replace(gs::GenObject& manager, const std::u16string& source, const std::u16string& dest) {
    if (Gen document = model::document_holding(manager)) fonts::replace_text_font(*document, source, dest);
    Gen held = document_fonts(manager);
    std::vector<std::u16string> names = fonts::texts_of(*held);
    auto at = std::find_if(names.begin(), names.end(), [&](const auto& n) { return fonts::same_name(n, source); });
    if (at == names.end()) return;
    const bool dest_held = std::any_of(names.begin(), names.end(), [&](const auto& n) { return fonts::same_name(n, dest); });
    if (dest_held)
        names.erase(at);
    else
        *at = dest;
    fonts::set_texts(*held, names);
}

// What a rule gives a font: its destination when it applies, else nothing.
bool rule_applies(const gs::GenObject& rule, const std::u16string& font, const gs::GenObject& manager) {
    Gen source = model::get(rule, field::SourceFont);
    if (!source || !fonts::same_name(*fonts::font_name_of(source.get()), font)) return false;
    return model::get(rule, field::ReplaceFontCondition) == fonts::kAlways || !fonts::available(font, &manager);
}

void apply_rule(gs::GenObject& manager, const gs::GenObject& rule) {
    Gen source = model::get(rule, field::SourceFont);
    Gen dest = model::get(rule, field::DestFont);
    if (!source || !dest) return;
    const std::u16string from = *fonts::font_name_of(source.get());
    if (rule_applies(rule, from, manager)) replace(manager, from, *fonts::font_name_of(dest.get()));
}

struct ManagerShims {
    static void embed(gs::GenObject& manager, Gen font) {
        Gen embedded = model::collection(manager, prop::EmbeddedFonts, kEmbeddedFonts);
        const std::u16string name = *fonts::font_name_of(font.get());
        for (const Gen& held : model::objects(*embedded))
            if (fonts::same_name(*fonts::font_name_of(held.get()), name)) return;  // embedded once
        embedded->add_item(ObjectPtr(font));
    }
    static void add_font(Call& call, void* handle, const gs::VariantArg* font, int32_t rule) {
        guarded(call, [&] {
            auto manager = gs::self(handle);
            const std::u16string name = fonts::required_font_name(font, "fontData");
            if (!fonts::available(name, manager.get()))
                throw velmora::standin::DotNetException{"System.ArgumentException",
                                                        "Font '" + velmora::standin::utf16_to_utf8(name) +
                                                            "' is not found. (Parameter 'fontData')"};
            Gen embedded = fonts::new_font_data(name);
            model::set(*embedded, field::EmbedFontRule, int64_t{rule});
            embed(*manager, embedded);
        });
    }
    static void add_bytes(Call& call, void* handle, const gs::BytesArg* data, int32_t rule) {
        guarded(call, [&] {
            auto manager = gs::self(handle);
            std::vector<std::u16string> families = fonts::required_families(data, "fontData");
            const auto* bytes = static_cast<const uint8_t*>(data->data);
            Gen embedded = fonts::new_font_data(families.front());
            model::set(*embedded, field::EmbedFontRule, int64_t{rule});
            model::set(*embedded, field::FontFile, std::vector<uint8_t>(bytes, bytes + data->length));  // copied: lent for the call
            embed(*manager, embedded);
        });
    }
    static void* embedded(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            Gen held = model::get(*gs::self(handle), field::EmbeddedFonts);
            std::vector<Gen> out;
            for (const Gen& font : held ? model::objects(*held) : std::vector<Gen>{})
                out.push_back(fonts::new_font_data(*fonts::font_name_of(font.get())));
            return font_array(call, out);
        });
    }
    static void remove_embedded(Call& call, void* handle, const gs::VariantArg* font) {
        guarded(call, [&] {
            const std::u16string name = fonts::required_font_name(font, "fontData");
            Gen held = model::get(*gs::self(handle), field::EmbeddedFonts);
            if (!held) return;
            std::vector<Gen> kept;
            for (const Gen& f : model::objects(*held))
                if (!fonts::same_name(*fonts::font_name_of(f.get()), name)) kept.push_back(f);
            model::set_objects(*held, kept);
        });
    }
    static void replace_fonts(Call& call, void* handle, const gs::VariantArg* source, const gs::VariantArg* dest) {
        guarded(call, [&] {
            const std::u16string from = fonts::required_font_name(source, "sourceFont");
            const std::u16string to = fonts::required_font_name(dest, "destFont");
            replace(*gs::self(handle), from, to);
        });
    }
    static void replace_by_rule(Call& call, void* handle, const gs::VariantArg* rule) {
        guarded(call, [&] { apply_rule(*gs::self(handle), *slides::required(rule, "substRule")); });
    }
    static void replace_by_rules(Call& call, void* handle, const gs::VariantArg* rules) {
        guarded(call, [&] {
            auto manager = gs::self(handle);
            for (const Gen& rule : model::objects(*slides::required(rules, "substRules"))) apply_rule(*manager, *rule);
        });
    }
    static void* fonts_used(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            std::vector<Gen> out;
            for (const auto& name : fonts_in_use(*gs::self(handle))) out.push_back(fonts::new_font_data(name));
            return font_array(call, out);
        });
    }
    // Each font of the document and the font it is drawn with: the first of
    // the manager's rules that applies, the font itself when it is
    // available, else the fall-back family.
    static void substitutions(Call& call, void* handle, gs::CollectionOutArg* out) {
        guarded(call, [&] {
            auto manager = gs::self(handle);
            Gen rules = model::get(*manager, field::FontSubstRuleList);
            auto list = std::make_shared<gs::GenObject>(
                "System.Collections.Generic.List`1[Velmora.Dudeze.FontSubstitutionInfo]");
            for (const auto& name : fonts_in_use(*manager)) {
                std::u16string used = fonts::available(name, manager.get()) ? name : fonts::fallback_family(name);
                for (const Gen& rule : rules ? model::objects(*rules) : std::vector<Gen>{})
                    if (rule_applies(*rule, name, *manager)) {
                        used = *fonts::font_name_of(model::get(*rule, field::DestFont).get());
                        break;
                    }
                auto info = std::make_shared<gs::GenObject>("Velmora.Dudeze.FontSubstitutionInfo");
                model::set(*info, field::OriginalFontName, name);
                model::set(*info, field::SubstitutedFontName, used);
                list->add_item(ObjectPtr(info));
            }
            out->kind = 0;
            out->value = velmora::standin::make_handle(list);
            out->type_key = list->type_key();
        });
    }
    // A rule collection never set is an empty one of its class, kept from then on.
    static void rules(Call& call, void* handle, velmora::standin::ObjectField field, const char* type, Out* out) {
        guarded(call, [&] {
            auto manager = gs::self(handle);
            if (!manager->has(field.name)) model::set(*manager, field, ObjectPtr(std::make_shared<gs::GenObject>(type)));
            slides::set_result(out, model::get(*manager, field));
        });
    }
};

}  // namespace

#define VELMORA_FONTS_MANAGER_SHIMS                                                                                     \
    void call_000_AddEmbeddedFont(Call& c, void* h, const gs::VariantArg* f, int32_t r) { ManagerShims::add_font(c, h, f, r); } \
    void call_001_AddEmbeddedFont(Call& c, void* h, const gs::BytesArg* f, int32_t r) { ManagerShims::add_bytes(c, h, f, r); } \
    void call_000_ReplaceFont(Call& c, void* h, const gs::VariantArg* s, const gs::VariantArg* d) {                      \
        ManagerShims::replace_fonts(c, h, s, d);                                                                          \
    }                                                                                                                     \
    void call_001_ReplaceFont(Call& c, void* h, const gs::VariantArg* r) { ManagerShims::replace_by_rule(c, h, r); }     \
    void call_002_ReplaceFont(Call& c, void* h, const gs::VariantArg* r) { ManagerShims::replace_by_rules(c, h, r); }    \
    void* call_000_GetFonts(Call& c, void* h) { return ManagerShims::fonts_used(c, h); }                                \
    void call_000_GetSubstitutions(Call& c, void* h, gs::CollectionOutArg* r) { ManagerShims::substitutions(c, h, r); }  \
    void* call_000_GetEmbeddedFonts(Call& c, void* h) { return ManagerShims::embedded(c, h); }                          \
    void call_000_RemoveEmbeddedFont(Call& c, void* h, const gs::VariantArg* f) { ManagerShims::remove_embedded(c, h, f); } \
    void get_FontSubstRuleList(Call& c, void* h, Out* r) {                                                               \
        ManagerShims::rules(c, h, field::FontSubstRuleList, "Velmora.Dudeze.FontSubstRuleCollection", r);                    \
    }                                                                                                                     \
    void get_FontFallBackRulesCollection(Call& c, void* h, Out* r) {                                                     \
        ManagerShims::rules(c, h, field::FontFallBackRulesCollection, "Velmora.Dudeze.FontFallBackRulesCollection", r);      \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::FontsManager {
VELMORA_FONTS_MANAGER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontsManager
