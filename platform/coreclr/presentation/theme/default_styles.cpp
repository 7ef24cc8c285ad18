/*
 * Builds the fill, line and effect style lists that a format scheme starts with.
 * hold_default_styles walks a table of list names and collection classes, asks default_style for
 * each entry by list name and position, and hands the finished vector to the collection. Both fill
 * lists share one plain solid fill, and a line style wraps the same kind of fill in a line of its
 * own width.
 */
#include "presentation/theme/default_styles.h"

#include <cstring>

#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace velmora::standin::theme {

namespace {

namespace gs = velmora::standin::gen;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace prop = velmora::standin::prop;
namespace en = velmora::standin::enums::Velmora::Dudeze;

// A solid fill (of a shape or a line) in the style's colour (the theme's placeholder colour).
Gen style_fill(const char* type = "Velmora.Dudeze.FillFormat") {
    Gen colour = gs::make_object("Velmora.Dudeze.ColorFormat");
    model::set(*colour, of::ColorFormat::ColorType, en::ColorType::Scheme);
    model::set(*colour, of::ColorFormat::SchemeColor, en::SchemeColor::StyleColor);
    Gen fill = gs::make_object(type);
    model::set(*fill, of::FillFormat::FillType, en::FillType::Solid);
    model::set(*fill, of::FillFormat::SolidFillColor, ObjectPtr(colour));
    return fill;
}

struct List {
    const char* name;
    const char* type;
};
// Each name stays paired with the collection class its list is made as. default_style picks the
// style from the name alone, so a new row needs a branch there too unless a plain fill suits it.
constexpr List kLists[] = {{prop::FillStyles, "Velmora.Dudeze.Theme.FillFormatCollection"},
                           {prop::LineStyles, "Velmora.Dudeze.Theme.LineFormatCollection"},
                           {prop::EffectStyles, "Velmora.Dudeze.Theme.EffectStyleCollection"},
                           {prop::BackgroundFillStyles, "Velmora.Dudeze.Theme.FillFormatCollection"}};

}  // namespace

Gen default_style(const char* list, std::size_t index) {
    if (std::strcmp(list, prop::LineStyles) == 0) {
        Gen line = gs::make_object("Velmora.Dudeze.LineFormat");
        // An index past the end takes the last width, which keeps the read inside the array: index
        // 1 gives 1.0, index 7 gives 1.5.
        model::set(*line, of::LineFormat::Width, kDefaultLineWidths[index < kDefaultStyles ? index : kDefaultStyles - 1]);
        model::set(*line, of::LineFormat::FillFormat, ObjectPtr(style_fill("Velmora.Dudeze.LineFillFormat")));
        return line;
    }
    if (std::strcmp(list, prop::EffectStyles) == 0) {
        Gen style = gs::make_object("Velmora.Dudeze.Theme.EffectStyle");
        model::set(*style, of::Theme::EffectStyle::EffectFormat, ObjectPtr(gs::make_object("Velmora.Dudeze.EffectFormat")));
        return style;
    }
    // Both fill lists end here, as does any name not matched above.
    return style_fill();
}

void hold_default_styles(gen::GenObject& format_scheme) {
    for (const List& list : kLists) {
        Gen styles = model::collection(format_scheme, list.name, list.type);
        std::vector<gs::Value> items;
        for (std::size_t i = 0; i < kDefaultStyles; ++i) items.emplace_back(ObjectPtr(default_style(list.name, i)));
        styles->set_items(std::move(items));
    }
}

}  // namespace velmora::standin::theme
