// The style of a theme's format scheme list that a shape style's reference
// names, through the themes of the page the shape stands on.
#include "presentation/theme/style_lists.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

#include <cstring>

namespace velmora::standin::theme {

namespace {

// Fill references from this number on name background fill styles.
constexpr uint64_t kFirstBackgroundReference = 1001;

}  // namespace

Gen style_of_list(const gen::GenObject& anchor, const char* list, uint64_t index) {
    if (index == 0) return nullptr;
    if (std::strcmp(list, kFillStyles) == 0 && index >= kFirstBackgroundReference) {
        list = prop::BackgroundFillStyles;
        index -= kFirstBackgroundReference - 1;
    }
    Gen scheme = scheme_in(themes_for(anchor), kFormatScheme);
    gen::Value value = scheme ? scheme->get(list) : gen::Value{};
    auto* held = std::get_if<ObjectPtr>(&value);
    auto styles = held ? std::dynamic_pointer_cast<gen::GenObject>(*held) : nullptr;
    gen::Value item;
    if (!styles || !styles->item(static_cast<std::size_t>(index - 1), item)) return nullptr;
    auto* object = std::get_if<ObjectPtr>(&item);
    return object ? std::dynamic_pointer_cast<gen::GenObject>(*object) : nullptr;
}

bool holds_no_styles(const gen::GenObject& anchor, const char* list) {
    Gen scheme = scheme_in(themes_for(anchor), kFormatScheme);
    gen::Value value = scheme ? scheme->get(list) : gen::Value{};
    auto* held = std::get_if<ObjectPtr>(&value);
    auto styles = held ? std::dynamic_pointer_cast<gen::GenObject>(*held) : nullptr;
    return styles && styles->item_count() == 0;
}

}  // namespace velmora::standin::theme
