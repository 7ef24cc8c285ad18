// The fonts a document's text names (text_fonts.h), found by a walk over
// what the document owns.
#include "presentation/fonts/text_fonts.h"

#include <memory>
#include <unordered_set>

#include "presentation/fonts/presentation_fonts.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::fonts {

namespace {

constexpr const char* kFontProperties[] = {prop::LatinFont, prop::EastAsianFont, prop::ComplexScriptFont, prop::SymbolFont};

// Calls visit(object, property, name) for every font property set with a
// name on the objects the document owns, itself included.
template <typename Visit>
void walk_fonts(const gen::GenObject& document, Visit visit) {
    std::vector<const gen::GenObject*> stack{&document};
    std::unordered_set<const gen::GenObject*> seen{&document};
    while (!stack.empty()) {
        const gen::GenObject* object = stack.back();
        stack.pop_back();
        for (const char* property : kFontProperties) {
            gen::Value value = object->get(property);
            auto* font = std::get_if<ObjectPtr>(&value);
            if (!font || !*font) continue;
            auto name = fonts::font_name_of(font->get());
            if (name) visit(const_cast<gen::GenObject&>(*object), property, *name);
        }
        for (const auto& child : object->owned_objects())
            if (seen.insert(child.get()).second) stack.push_back(child.get());
    }
}

}  // namespace

std::vector<std::u16string> text_font_names(const gen::GenObject& document) {
    std::vector<std::u16string> names;
    walk_fonts(document, [&](gen::GenObject&, const char*, const std::u16string& name) {
        if (name.empty()) return;
        bool known = false;
        for (const auto& held : names) known = known || fonts::same_name(held, name);
        if (!known) names.push_back(name);
    });
    return names;
}

void replace_text_font(gen::GenObject& document, const std::u16string& from, const std::u16string& to) {
    walk_fonts(document, [&](gen::GenObject& object, const char* property, const std::u16string& name) {
        if (fonts::same_name(name, from)) object.set(property, ObjectPtr(fonts::new_font_data(to)));
    });
}

}  // namespace velmora::standin::fonts
