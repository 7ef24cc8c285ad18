// Effective fills: a fill format's own settings when its type is defined;
// a placeholder whose fill was never set follows the placeholders it fills;
// a shape whose fill was never set follows its style (an auto shape's or a
// picture's fill reference: the theme's fill style, else solid in the
// style's colour; no fill for the other kinds); a group fill follows the
// group; a page's background follows its layout and master.
#include "presentation/fill/fill_model.h"

#include <cstring>
#include <iterator>

#include "gen/member_table.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/model/resolver.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/theme/style_lists.h"
#include "presentation/model/values.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::fill {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using gen::GenObject;
using gen::Value;
using Gen = std::shared_ptr<GenObject>;

namespace {

// The FillKind of each FillType member.
constexpr gen::MemberRow<FillKind> kKinds[] = {
    {en::FillType::NotDefined, FillKind::not_defined}, {en::FillType::NoFill, FillKind::none},
    {en::FillType::Solid, FillKind::solid},            {en::FillType::Gradient, FillKind::gradient},
    {en::FillType::Pattern, FillKind::pattern},        {en::FillType::Picture, FillKind::picture},
    {en::FillType::Group, FillKind::group},
};
// Compilation stops here if the table and the enumeration disagree. fill_type and fill_kind both
// read kKinds, one in each direction, so a new FillType member needs its row here before either
// can translate it.
static_assert(gen::one_row_per_member(kKinds, en::FillType));

// Returns null alike for a value that is no object, a null pointer and an object that is not a
// GenObject, so callers need only one test.
Gen object_of(const GenObject& object, const char* name) {
    Value v = object.get(name);
    if (auto* p = std::get_if<ObjectPtr>(&v)) return std::dynamic_pointer_cast<GenObject>(*p);
    return nullptr;
}

// A colour format held under `name`, resolved; `fallback` when it is unset
// or of no kind.
Argb colour_at(const GenObject& owner, const char* name, const Context& context, Argb fallback) {
    // A format that exists but whose type is NotDefined counts as unset. Without that test, a
    // colour format that was created and never given a colour would be resolved instead of taking
    // the fallback.
    Gen format = object_of(owner, name);
    if (!format || colour_type_of(*format) == en::ColorType::NotDefined) return fallback;
    return effective_colour(*format, context);
}

// Alpha comes first, so both are opaque. Black is the fallback for solid fills, gradient stops and
// pattern foregrounds, white for pattern backgrounds.
const Argb kBlack{255, 0, 0, 0};
const Argb kWhite{255, 255, 255, 255};

bool is_shape(const GenObject& object) { return gen::is_assignable(object.type_name(), "Velmora.Dudeze.IShape"); }

// The group shape whose list holds `shape` (null: none).
Gen parent_group(const GenObject& shape) {
    // Two steps up: the shape's owner is the list that holds it, and the list's owner is the
    // group. Any other kind of owner gives null, which shape_fill takes to mean that there is no
    // group to follow.
    GenObject* list = shape.owner();
    GenObject* group = list ? list->owner() : nullptr;
    if (!group || !gen::is_assignable(group->type_name(), "Velmora.Dudeze.IGroupShape")) return nullptr;
    return group->shared_from_this();
}

}  // namespace

namespace {
// Readers of settings kept outside the model. They start null at constant initialisation, so a
// registration made by another file's static initialiser is not overwritten. format_fill tests
// each before calling it, and without one the matching Fill fields keep their defaults.
KeptFocus kept_focus = nullptr;
KeptTile kept_tile = nullptr;
KeptEllipse kept_ellipse = nullptr;
KeptRectangles kept_rectangles = nullptr;
KeptHatch kept_hatch = nullptr;
}  // namespace

// A later registration replaces the earlier one, and a null pointer turns the reader off again.
void register_kept_focus(KeptFocus read) { kept_focus = read; }
void register_kept_tile(KeptTile read) { kept_tile = read; }
void register_kept_ellipse(KeptEllipse read) { kept_ellipse = read; }
void register_kept_rectangles(KeptRectangles read) { kept_rectangles = read; }
void register_kept_hatch(KeptHatch read) { kept_hatch = read; }

int64_t fill_type(FillKind kind) { return gen::row_member(kKinds, kind).value_or(en::FillType::NotDefined); }

// An unknown number reads as not_defined, not as an error, so shape_fill goes on to the
// placeholder and the style as if no fill had been set.
FillKind fill_kind(int64_t value) { return gen::member_row_or(kKinds, value, FillKind::not_defined); }

// Reads only the settings of the kind in force: a solid fill comes back with no stops and zero
// crops even if the format also holds a gradient or a picture. Nothing is inherited here;
// shape_fill and page_background do that by calling this for one format after another.
Fill format_fill(const GenObject& fill_format, const Context& context) {
    Fill fill;
    fill.kind = fill_kind(model::get(fill_format, field::FillType));
    // Read before the switch because shape_fill carries this flag over even when the kind is
    // not_defined. Of the three states only True gives true; False and NotDefined read the same.
    fill.rotate_with_shape = model::get(fill_format, of::FillFormat::RotateWithShape) == en::NullableBool::True;
    switch (fill.kind) {
        case FillKind::solid:
            fill.colour = colour_at(fill_format, prop::SolidFillColor, context, kBlack);
            break;
        case FillKind::gradient: {
            Gen gradient = model::get(fill_format, of::FillFormat::GradientFormat);
            // The kind stays gradient, with no stops, so a caller must be ready for an empty stop
            // list.
            if (!gradient) break;
            fill.angle = model::get(*gradient, field::LinearGradientAngle);
            fill.scaled = model::get(*gradient, of::GradientFormat::LinearGradientScaled) == en::NullableBool::True;
            fill.gradient_shape = model::get(*gradient, field::GradientShape);
            fill.direction = model::get(*gradient, field::GradientDirection);
            fill.tile_flip = model::get(*gradient, field::TileFlip);
            // A shape that is unset or outside the enumeration is treated as linear; only a known
            // member other than Linear makes this false.
            fill.linear = fill.gradient_shape == en::GradientShape::NotDefined ||
                          fill.gradient_shape == en::GradientShape::Linear ||
                          !gen::is_member(en::GradientShape, fill.gradient_shape);
            // The kept focus is asked for only when no direction is named, since a named direction
            // already decides where the gradient runs from. A kept margin of 50000 becomes 50000 /
            // 100000.0 = 0.5 of the box; the divisor must stay a double, or integer division would
            // turn it into 0.
            if (!gen::is_member(en::GradientDirection, fill.direction) ||
                fill.direction == en::GradientDirection::NotDefined)
                if (std::optional<std::array<int64_t, 4>> focus = kept_focus ? kept_focus(*gradient) : std::nullopt)
                    fill.focus = std::array<double, 4>{(*focus)[0] / 100000.0, (*focus)[1] / 100000.0,
                                                       (*focus)[2] / 100000.0, (*focus)[3] / 100000.0};
            // The ellipse belongs to radial gradients and the rectangles to rectangle gradients,
            // so at most one of the two is filled in.
            if (fill.gradient_shape == en::GradientShape::Radial && kept_ellipse)
                fill.ellipse = kept_ellipse(*gradient);
            if (fill.gradient_shape == en::GradientShape::Rectangle && kept_rectangles)
                fill.rectangles = kept_rectangles(*gradient);
            // Stops keep the order of the collection and are not sorted by position. Items that
            // are not stop objects are skipped, and a stop without a colour is black.
            if (Gen stops = model::get(*gradient, of::GradientFormat::GradientStops)) {
                for (const Value& item : stops->items()) {
                    auto* p = std::get_if<ObjectPtr>(&item);
                    auto stop = p ? std::dynamic_pointer_cast<GenObject>(*p) : nullptr;
                    if (stop) fill.stops.push_back(Stop{model::get(*stop, of::GradientStop::Position), colour_at(*stop, prop::Color, context, kBlack)});
                }
            }
            break;
        }
        case FillKind::pattern: {
            Gen pattern = model::get(fill_format, of::FillFormat::PatternFormat);
            const int64_t style = pattern ? model::get(*pattern, field::PatternStyle) : en::PatternStyle::NotDefined;
            // A number outside the enumeration leaves the pattern empty, which the effective data
            // later shows as NotDefined.
            if (gen::is_member(en::PatternStyle, style)) fill.pattern = style;
            fill.fore = pattern ? colour_at(*pattern, prop::ForeColor, context, kBlack) : kBlack;
            fill.back = pattern ? colour_at(*pattern, prop::BackColor, context, kWhite) : kWhite;
            // Runs last because it receives the whole fill by reference: whatever it sets must not
            // be overwritten by the pattern's own style and colours.
            if (pattern && kept_hatch) kept_hatch(*pattern, fill);
            break;
        }
        case FillKind::picture: {
            Gen picture = model::get(fill_format, of::FillFormat::PictureFillFormat);
            // The kind stays picture although the picture pointer is null, so code that uses the
            // picture has to test it.
            if (!picture) break;
            fill.picture = model::get(*picture, of::PictureFillFormat::Picture);
            fill.crop_left = model::get(*picture, field::CropLeft);
            fill.crop_top = model::get(*picture, field::CropTop);
            fill.crop_right = model::get(*picture, field::CropRight);
            fill.crop_bottom = model::get(*picture, field::CropBottom);
            fill.stretch_left = model::get(*picture, field::StretchOffsetLeft);
            fill.stretch_top = model::get(*picture, field::StretchOffsetTop);
            fill.stretch_right = model::get(*picture, field::StretchOffsetRight);
            fill.stretch_bottom = model::get(*picture, field::StretchOffsetBottom);
            fill.tile = model::get_or(*picture, field::PictureFillMode, en::PictureFillMode::Stretch) == en::PictureFillMode::Tile;
            // The reader is asked only for tiled pictures. When it returns false the fill keeps
            // its own defaults: scale 1, no offset, left and top alignment.
            if (TilePlacement placed; fill.tile && kept_tile && kept_tile(*picture, placed)) {
                fill.tile_sx = placed.sx, fill.tile_sy = placed.sy, fill.tile_tx = placed.tx, fill.tile_ty = placed.ty;
                fill.tile_column = placed.column, fill.tile_row = placed.row;
                fill.tile_offset = placed.offset, fill.tile_offset_columns = placed.offset_columns;
            }
            fill.dpi = model::get(*picture, field::Dpi);
            break;
        }
        default:
            break;
    }
    return fill;
}

void set_style_reference(GenObject& format, const char* reference) {
    // Names are compared by content, not by address. Everything except the font and line
    // references, so both the fill and the effect reference, ends in the last branch with plain
    // accent 1.
    if (std::strcmp(reference, prop::FontColor) == 0) {
        set_scheme(format, en::SchemeColor::Light1);
    } else if (std::strcmp(reference, prop::LineColor) == 0) {
        set_scheme(format, en::SchemeColor::Accent1, {Operation{en::ColorTransformOperation::Shade, 0.5}});
    } else {
        set_scheme(format, en::SchemeColor::Accent1);
    }
}

Argb style_colour(const GenObject& shape, const char* reference) {
    // The context carries no style colour, because the style colour is what is being worked out
    // here.
    Context context{&shape, nullptr};
    Gen style = model::get(shape, field::ShapeStyle);
    Gen format = style ? object_of(*style, reference) : nullptr;
    if (format && colour_type_of(*format) != en::ColorType::NotDefined) return effective_colour(*format, context);
    // A style never read, or a colour set to no kind: the default reference.
    GenObject fallback("Velmora.Dudeze.ColorFormat");
    // The temporary format lives on the stack and belongs to no shape, so the context names the
    // shape, and only the resolved colour leaves the function.
    set_style_reference(fallback, reference);
    return effective_colour(fallback, context);
}

Fill shape_fill(const GenObject& shape) {
    // Resolved first because the shape's own, inherited and theme formats are all read with it in
    // their context. The contexts point at this local, so they must not outlive the call.
    Argb style = style_colour(shape, prop::FillColor);
    Context context{&shape, &style};
    Gen own = model::get(shape, field::FillFormat);
    Fill fill = own ? format_fill(*own, context) : Fill{};
    // A group fill is answered by the group's own effective fill, so nested groups resolve
    // outwards. With a shape in group A, A in group B and all three set to Group, the calls go
    // shape, A, B; B has no parent group, so the result is no fill.
    if (fill.kind == FillKind::group) {
        if (Gen group = parent_group(shape)) return shape_fill(*group);
        fill.kind = FillKind::none;
        return fill;
    }
    if (fill.kind != FillKind::not_defined) return fill;
    // A placeholder without a fill of its own shows the fill of the
    // placeholder it fills on its layout, then on its master.
    std::vector<const GenObject*> followed = model::chain_of(shape, model::Chain::shape);
    // Starts at 1 because the shape's own fill was already read above. The followed placeholder is
    // the colour context, but the style colour remains that of the shape being drawn.
    for (std::size_t i = 1; i < followed.size(); ++i) {
        Gen format = model::get(*followed[i], field::FillFormat);
        Fill inherited = format ? format_fill(*format, Context{followed[i], &style}) : Fill{};
        // A group fill on a layout or master placeholder is passed over like an unset one, and the
        // search goes on.
        if (inherited.kind != FillKind::not_defined && inherited.kind != FillKind::group) return inherited;
    }
    // Else its style's fill (behind a picture's transparent pixels); a
    // connector's style fills nothing.
    const model::Node* node = model::node(&shape);
    const bool fillable =
        node && (node->kind() == model::Kind::auto_shape || shape.type_name() == "Velmora.Dudeze.PictureFrame");
    bool styled = fillable && has_style(shape);
    Gen shape_style = model::get(shape, field::ShapeStyle);
    // A missing index counts as 1, the first fill style, while a stored 0 fails the index > 0
    // tests below and ends as no fill.
    int64_t index = shape_style && shape_style->has(prop::FillStyleIndex) ? model::get_or(*shape_style, field::FillStyleIndex, 1) : 1;
    Fill styled_fill;
    styled_fill.rotate_with_shape = fill.rotate_with_shape;
    styled_fill.from_style = true;
    // The theme's fill style the reference names, in the style's colour;
    // solid in that colour when the theme has none.
    Gen themed = styled && index > 0 ? theme::style_of_list(shape, theme::kFillStyles, static_cast<uint64_t>(index)) : nullptr;
    Fill theme_fill = themed ? format_fill(*themed, context) : Fill{};
    if (theme_fill.kind != FillKind::not_defined && theme_fill.kind != FillKind::group) {
        // The assignment replaces the whole fill, including the two flags set above, so both are
        // set again: rotation follows the shape's own format, not the theme's.
        styled_fill = theme_fill;
        styled_fill.rotate_with_shape = fill.rotate_with_shape;
        styled_fill.from_style = true;
    } else if (styled && index > 0) {
        styled_fill.kind = FillKind::solid;
        styled_fill.colour = style;
    } else {
        styled_fill.kind = FillKind::none;
    }
    return styled_fill;
}

Fill effective_fill(const GenObject& fill_format) {
    // A shape as owner is not enough: the format must be the very object the shape holds as its
    // FillFormat, compared by address. Any other format is read by itself, with no inheritance and
    // no style colour.
    GenObject* owner = fill_format.owner();
    if (owner && is_shape(*owner)) {
        Gen own = model::get(*owner, field::FillFormat);
        if (own.get() == &fill_format) return shape_fill(*owner);
    }
    return format_fill(fill_format, Context{&fill_format, nullptr});
}

Fill page_background(const GenObject& page) {
    // The chain shares ownership of its pages, so the page passed in must already be held by a
    // shared_ptr; otherwise shared_from_this throws.
    std::vector<Gen> chain{std::const_pointer_cast<GenObject>(page.shared_from_this())};
    Gen document = model::document_holding(page);
    if (Gen layout = model::get(page, field::LayoutSlide)) chain.push_back(layout);
    if (document && chain.size() > 0) {
        // The master is looked up from the last page found: the layout when there is one,
        // otherwise the page itself.
        Gen master = model::master_of(*document, *chain.back());
        if (master) chain.push_back(master);
    }
    // The nearest page that yields a fill wins. On each page an explicit fill is tried before a
    // themed background, and a page that gives neither hands over to the next.
    for (const Gen& p : chain) {
        Gen background = model::get(*p, field::Background);
        Gen format = background ? model::get(*background, field::FillFormat) : nullptr;
        if (format) {
            Fill fill = format_fill(*format, Context{p.get(), nullptr});
            if (fill.kind != FillKind::not_defined && fill.kind != FillKind::group) return fill;
        }
        gen::Value type = background ? background->get(prop::Type) : gen::Value{};
        const int64_t* kind = std::get_if<int64_t>(&type);
        if (!kind || *kind != en::BackgroundType::Themed) continue;
        // A themed background: the theme's style it names (1001 the first background style), its
        // placeholder colour the style colour, both through the colour map of the page drawn.
        uint64_t index = model::get(*background, field::StyleIndex);
        if (index == 0) index = 1001;
        Gen colour = model::get(*background, field::StyleColor);
        // The test for a defined colour is repeated below: a default Argb may serve as the context
        // of a theme style, but must not be painted as a solid background.
        Argb style = colour && colour_type_of(*colour) != en::ColorType::NotDefined
                         ? effective_colour(*colour, Context{&page, nullptr})
                         : Argb{};
        Gen themed = theme::style_of_list(page, theme::kFillStyles, index);
        Fill fill = themed ? format_fill(*themed, Context{&page, &style}) : Fill{};
        if (fill.kind != FillKind::not_defined && fill.kind != FillKind::group) return fill;
        if (colour && colour_type_of(*colour) != en::ColorType::NotDefined) {
            fill.kind = FillKind::solid;
            fill.colour = style;
            return fill;
        }
    }
    // The not_defined kind tells the caller that no page in the chain gave a background;
    // background_effective then uses the theme's Background1 colour.
    return Fill{};
}

}  // namespace velmora::standin::fill
