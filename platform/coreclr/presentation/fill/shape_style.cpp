// Whether a shape has a style: a new auto shape or connector has the default
// one; a shape read without a style, a placeholder and a picture have none
// until one of its references is read or set (a colour read through the API that still
// is the default reference does not count).
#include <cstring>

#include "presentation/fill/fill_model.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::fill {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;

constexpr const char* kIndices[] = {prop::LineStyleIndex, prop::FillStyleIndex, prop::EffectStyleIndex,
                                    prop::FontCollectionIndex};
constexpr const char* kColours[] = {prop::LineColor, prop::FillColor, prop::EffectColor, prop::FontColor};

bool same_operations(const std::vector<Operation>& a, const std::vector<Operation>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || a[i].parameter != b[i].parameter) return false;
    return true;
}

bool default_reference(const gen::GenObject& colour, const char* reference) {
    gen::GenObject fallback("Velmora.Dudeze.ColorFormat");
    set_style_reference(fallback, reference);
    return colour_type_of(colour) == colour_type_of(fallback) &&
           model::get(colour, field::SchemeColor) == model::get(fallback, field::SchemeColor) &&
           same_operations(operations(colour), operations(fallback));
}

bool references_set(const gen::GenObject& style) {
    for (const char* index : kIndices)
        if (style.has(index)) return true;
    for (const char* reference : kColours)
        if (Gen colour = model::property(style, reference); colour && !default_reference(*colour, reference))
            return true;
    return false;
}

}  // namespace

bool has_style(const gen::GenObject& shape) {
    const model::Node* node = model::node(&shape);
    if (!node) return false;
    const bool picture = shape.type_name() == "Velmora.Dudeze.PictureFrame";
    if (node->kind() != model::Kind::auto_shape && node->kind() != model::Kind::connector && !picture) return false;
    if (!picture && !model::get(shape, field::Placeholder) && !model::get(shape, field::Unstyled)) return true;
    Gen style = model::get(shape, field::ShapeStyle);
    return style && references_set(*style);
}

}  // namespace velmora::standin::fill
