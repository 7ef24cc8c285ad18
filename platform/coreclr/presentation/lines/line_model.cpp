// The effective line of a line format and the helpers the line, effect and
// 3-D shims share.
#include "presentation/lines/line_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "presentation/theme/default_styles.h"
#include "presentation/theme/style_lists.h"
#include "presentation/model/values.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"
#include "presentation/model/access.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace velmora::standin::lines {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// Works out how a line is drawn by layering settings in one `Line`, weakest first: fixed defaults,
// the theme line style the shape's style refers to, the formats of followed placeholders, then the
// format's own values. A layer overwrites just what it defines, so the order of steps in `resolve`
// decides the outcome. `effective_line` starts from a format and looks for its shape, `shape_line`
// starts from a shape and looks for its format, and both end in `resolve`. `effective_object` then
// turns the result into a new data object. The float array and colour record helpers fix the byte
// layouts these objects store.
std::vector<double> preset_dashes(int64_t dash) {
    switch (dash) {
    case en::LineDashStyle::Dot: return {1, 1};
    case en::LineDashStyle::Dash: return {4, 3};
    case en::LineDashStyle::LargeDash: return {8, 3};
    case en::LineDashStyle::DashDot: return {4, 3, 1, 3};
    case en::LineDashStyle::LargeDashDot: return {8, 3, 1, 3};
    case en::LineDashStyle::LargeDashDotDot: return {8, 3, 1, 3, 1, 3};
    case en::LineDashStyle::SystemDash: return {3, 1};
    case en::LineDashStyle::SystemDot: return {1, 1};
    case en::LineDashStyle::SystemDashDot: return {3, 1, 1, 1};
    case en::LineDashStyle::SystemDashDotDot: return {3, 1, 1, 1, 1, 1};
    // Solid, custom, not defined and unknown values all land here, so an empty list means "no
    // preset pattern" and does not tell these cases apart.
    default: return {};
    }
}

namespace {

using model::float_of;
using model::int_of;

// A line's own settings over `line`: those that are defined replace it.
void apply_own(Line& line, const gen::GenObject& format) {
    // in the order of enum_settings()
    int64_t* fields[] = {&line.dash_style,  &line.cap_style,   &line.style,       &line.alignment,
                         &line.join_style,  &line.begin_style, &line.end_style,   &line.begin_width,
                         &line.end_width,   &line.begin_length, &line.end_length};
    // `fields` and this table are paired by position alone. A setting added, removed or moved in
    // one must be changed in the other too, or values land in the wrong member; a longer table
    // would index past the end of `fields`.
    const std::vector<EnumSetting>& settings = enum_settings();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        int64_t value = int_of(format, settings[i].name, settings[i].not_defined);
        // An undefined setting leaves what a weaker layer wrote, which is what lets `resolve` call
        // this repeatedly on the same `Line`.
        if (value != settings[i].not_defined) *fields[i] = value;
    }
    // NaN marks "no width given", so an explicit width of 0 still counts as a setting and replaces
    // the inherited one. The test has to be `isnan`, as NaN compares unequal even to itself.
    double width = model::get_or(format, of::LineFormat::Width, NAN);
    if (!std::isnan(width)) line.width = width;
    // This tests whether an array is present, not whether it has entries: an empty array still
    // replaces an inherited pattern, while a null one leaves it.
    if (auto pattern = numbers_of(format, prop::CustomDashPattern)) line.custom_dash = pattern;
    double miter = model::get_or(format, field::MiterLimit, NAN);
    if (!std::isnan(miter)) line.miter_limit = static_cast<float>(miter);
    // The sketch type sits one object deeper, so it stays inherited both when there is no sketch
    // object and when that object's type is not defined.
    if (Gen sketch = model::get(format, field::SketchFormat)) {
        int64_t type = model::get_or(*sketch, field::SketchType, en::LineSketchType::NotDefined);
        if (type != en::LineSketchType::NotDefined) line.sketch_type = type;
    }
}

// The fill of a line fill format, when it defines one (its colours resolved
// in `context`; a style colour stands for the style's line colour).
bool apply_fill(Line& line, const gen::GenObject& format, const fill::Context& context) {
    Gen fill_format = model::get(format, field::FillFormat);
    if (!fill_format) return false;
    int64_t rotate = model::get(*fill_format, of::LineFillFormat::RotateWithShape);
    // This is applied before the fill kind is checked, so a fill format that defines nothing but
    // its rotation still changes the line even though the function then returns false.
    if (rotate != en::NullableBool::NotDefined) line.rotate_with_shape = rotate;
    fill::Fill paint = fill::format_fill(*fill_format, context);
    // Leaving here keeps the inherited paint, fill type and colour together. A fill of kind "none"
    // passes this test: it is a real choice that removes an inherited paint, and the function
    // returns true for it.
    if (paint.kind == fill::FillKind::not_defined || paint.kind == fill::FillKind::group) return false;
    line.paint = paint;
    line.fill_type = fill::fill_type(paint.kind);
    switch (paint.kind) {
    // The test for empty stops guards `front()`, which is undefined on an empty vector.
    // `line.colour` is a single-colour summary; the full gradient stays in `line.paint`.
    case fill::FillKind::gradient: line.colour = paint.stops.empty() ? Argb{} : paint.stops.front().colour; break;
    case fill::FillKind::pattern: line.colour = paint.fore; break;
    default: line.colour = paint.colour; break;
    }
    // True tells the caller that this format decided the fill; `resolve` uses it to set `defined`.
    return true;
}

// Replaces the whole paint, so no gradient stops or pattern colours of an earlier fill survive,
// and keeps `fill_type`, `paint.kind` and the two copies of the colour in step.
void set_solid(Line& line, const Argb& colour) {
    line.fill_type = fill::fill_type(fill::FillKind::solid);
    line.paint = fill::Fill{};
    line.paint.kind = fill::FillKind::solid;
    line.paint.colour = line.colour = colour;
}

// The line style number `index` (from 1) of the themes of the shape.
Gen theme_line_style(const gen::GenObject& shape, uint64_t index) {
    // The result can be null, in which case `resolve` falls back to a built-in width for the
    // index.
    return theme::style_of_list(shape, theme::kLineStyles, index);
}

// The line style a shape's style refers to when its index was never set.
uint64_t default_style_index(const gen::GenObject* shape) {
    // A null shape gives index 0, which makes `resolve` skip the style layer.
    const model::Node* typed = shape ? model::node(shape) : nullptr;
    // a shape without a style (a placeholder, a text box read) shows none
    if (!typed || !fill::has_style(*shape)) return 0;
    switch (typed->kind()) {
    case model::Kind::auto_shape: return 2;
    case model::Kind::connector: return 1;
    default: return 0;
    }
}

// Looks one owner up and accepts just the shape kinds listed. For a format held by something else
// it returns null, and `resolve` then works from the defaults and the format's own settings, with
// no style, theme or placeholder layer.
const gen::GenObject* shape_holding(const gen::GenObject& line_format) {
    const gen::GenObject* owner = line_format.owner();
    const model::Node* typed = owner ? model::node(owner) : nullptr;
    if (!typed) return nullptr;
    switch (typed->kind()) {
    case model::Kind::auto_shape:
    case model::Kind::group:
    case model::Kind::connector:
    case model::Kind::frame:
    case model::Kind::graphic: return owner;
    default: return nullptr;
    }
}

// Either argument may be null: without `format` the line comes from the shape's style and
// inheritance, without `shape` from the defaults and the format.
Line resolve(const gen::GenObject* format, const gen::GenObject* shape) {
    Line line;
    // From here on the members with a default hold a defined value, so the layers below need no
    // further "not defined" handling. `custom_dash` stays empty and `defined` stays false until a
    // layer sets them.
    line.width = 0.75;
    line.dash_style = en::LineDashStyle::Solid;
    line.cap_style = en::LineCapStyle::Flat;
    line.style = en::LineStyle::Single;
    line.alignment = en::LineAlignment::Center;
    line.join_style = en::LineJoinStyle::Round;
    line.miter_limit = 8;
    line.begin_style = line.end_style = en::LineArrowheadStyle::None;
    line.begin_width = line.end_width = en::LineArrowheadWidth::Medium;
    line.begin_length = line.end_length = en::LineArrowheadLength::Medium;
    line.rotate_with_shape = en::NullableBool::True;
    line.sketch_type = en::LineSketchType::None;
    line.fill_type = fill::fill_type(fill::FillKind::none);
    // Painting nothing is the starting point: a width or dash alone does not make a line visible,
    // some layer must supply a fill.
    line.paint.kind = fill::FillKind::none;

    // The style's line reference: the theme's line style, in the style's colour.
    Gen style = shape ? model::get(*shape, field::ShapeStyle) : nullptr;
    // `has` separates an index that was never set from one set to 0. On an auto shape the first
    // gives style 2, the second gives no style at all.
    uint64_t index = style && style->has(prop::LineStyleIndex)
                         ? model::get(*style, field::LineStyleIndex)
                         : default_style_index(shape);
    Argb style_colour = shape ? fill::style_colour(*shape, prop::LineColor) : Argb{};
    // The context keeps the address of the local `style_colour`, so it must not be used after this
    // function returns.
    fill::Context context{shape, &style_colour};
    if (index > 0 && shape) {
        // The solid style colour goes in before the theme's settings. It is the paint of this
        // layer unless the theme's line says "no fill".
        set_solid(line, style_colour);
        line.defined = true;
        if (Gen themed = theme_line_style(*shape, index)) {
            apply_own(line, *themed);
            // the theme's line fills stand for the style's colour: only "no fill" counts
            Line themed_fill;
            // The theme's fill is read into a scratch `Line`, so its colour cannot overwrite the
            // style's. A theme line filled with a gradient therefore still gives a solid line in
            // the style's colour.
            if (apply_fill(themed_fill, *themed, context) && themed_fill.paint.kind == fill::FillKind::none) {
                line.paint.kind = fill::FillKind::none;
                line.fill_type = themed_fill.fill_type;
            }
        } else {
            // `index` is at least 1 here, so subtracting 1 cannot wrap. Indexes beyond the
            // built-in widths use the last one: with three widths, index 5 becomes 3 and reads
            // entry 2.
            line.width = theme::kDefaultLineWidths[std::min<uint64_t>(index, theme::kDefaultStyles) - 1];
        }
    }
    // A placeholder's line follows the placeholders it fills on its layout
    // and master, setting by setting: the farthest first, its own last.
    std::vector<const gen::GenObject*> formats;
    if (format) formats.push_back(format);
    if (shape) {
        // The loop starts at 1 because entry 0 of the chain is already represented by `format`,
        // pushed first above.
        std::vector<const gen::GenObject*> followed = model::chain_of(*shape, model::Chain::shape);
        for (std::size_t i = 1; i < followed.size(); ++i)
            if (Gen inherited = model::get(*followed[i], field::LineFormat)) formats.push_back(inherited.get());
    }
    // The list runs from nearest to farthest, so it is walked backwards to let the nearest win.
    // With a master width of 3, no layout width and an own width of 1, the width becomes 3, stays
    // 3, then ends at 1.
    for (auto it = formats.rbegin(); it != formats.rend(); ++it) {
        apply_own(line, **it);
        // `defined` is raised by a fill and never lowered, so a format that sets a width alone
        // leaves it as the style layer had it.
        if (apply_fill(line, **it, context)) line.defined = true;
    }
    return line;
}

// Numbers are narrowed to float32 and stored in the machine's byte order, four bytes each: {4, 3}
// takes 8 bytes. `numbers_of` must mirror this layout.
std::vector<uint8_t> bytes_of(const std::vector<double>& numbers) {
    std::vector<uint8_t> bytes(numbers.size() * sizeof(float));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        float f = static_cast<float>(numbers[i]);
        // `memcpy` is used because a byte buffer may not be read or written through a float
        // pointer under the aliasing rules.
        std::memcpy(bytes.data() + i * sizeof f, &f, sizeof f);
    }
    return bytes;
}

}  // namespace

// The table is built once on first use and then shared, so callers may keep the reference. Its
// order is a contract with the member list in `apply_own`.
const std::vector<EnumSetting>& enum_settings() {
    static const std::vector<EnumSetting> settings = {
        {prop::DashStyle, en::LineDashStyle::NotDefined},
        {prop::CapStyle, en::LineCapStyle::NotDefined},
        {prop::Style, en::LineStyle::NotDefined},
        {prop::Alignment, en::LineAlignment::NotDefined},
        {prop::JoinStyle, en::LineJoinStyle::NotDefined},
        {prop::BeginArrowheadStyle, en::LineArrowheadStyle::NotDefined},
        {prop::EndArrowheadStyle, en::LineArrowheadStyle::NotDefined},
        {prop::BeginArrowheadWidth, en::LineArrowheadWidth::NotDefined},
        {prop::EndArrowheadWidth, en::LineArrowheadWidth::NotDefined},
        {prop::BeginArrowheadLength, en::LineArrowheadLength::NotDefined},
        {prop::EndArrowheadLength, en::LineArrowheadLength::NotDefined},
    };
    return settings;
}

// Object values are left out, null ones included, so a copy never shares a sub-object with its
// source; callers add their own copies of those. Byte arrays are not objects and do come along,
// which carries stored vectors and rotations over.
Gen settings_copy(const gen::GenObject& source, const char* type) {
    auto copy = std::make_shared<gen::GenObject>(type);
    for (const auto& [name, value] : source.properties())
        if (!std::holds_alternative<ObjectPtr>(value)) copy->set(name, value);
    return copy;
}

// ---------------------------------------------------------------- float arrays

std::optional<std::vector<double>> numbers_of(const gen::GenObject& object, const char* name) {
    // The value needs a name of its own: `bytes` points into it and is read until the end of the
    // function.
    gen::Value value = object.get(name);
    auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
    // Whatever is not a byte array reads as "no array", including the null object `set_numbers`
    // writes for nullopt.
    if (!bytes) return std::nullopt;
    // Integer division ignores a trailing partial number: 10 bytes give 2 numbers.
    std::vector<double> numbers(bytes->size() / sizeof(float));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        float f;
        std::memcpy(&f, bytes->data() + i * sizeof f, sizeof f);
        numbers[i] = f;
    }
    return numbers;
}

void set_numbers(gen::GenObject& object, const char* name, const std::optional<std::vector<double>>& numbers) {
    // Nullopt is stored as a null object and an empty vector as an empty byte array, so the two
    // remain distinct when read back.
    if (numbers)
        object.set(name, bytes_of(*numbers));
    else
        object.set(name, ObjectPtr());
}

// ---------------------------------------------------------------- colours

void set_colour_record(gen::GenObject& object, const char* name, const Argb& colour) {
    std::vector<uint8_t> record(8, 0);  // a, r, g, b, then the state word (0: made from components)
    record[0] = colour.a;
    record[1] = colour.r;
    record[2] = colour.g;
    record[3] = colour.b;
    object.set(name, std::move(record));
}

// ---------------------------------------------------------------- the line

Line effective_line(const gen::GenObject& line_format) { return resolve(&line_format, shape_holding(line_format)); }

Gen line_format_of(const gen::GenObject& shape) { return model::get(shape, field::LineFormat); }

// The temporary that holds the line format lives until `resolve` has returned, so the raw pointer
// stays valid; it is null when the shape never made a format.
Line shape_line(const gen::GenObject& shape) { return resolve(line_format_of(shape).get(), &shape); }

// Builds new objects for the line, its fill and its sketch, so later changes to the format do not
// reach a result already handed out.
Gen effective_object(const Line& line) {
    auto data = std::make_shared<gen::GenObject>("Velmora.Dudeze.LineFormatEffectiveData");
    model::set(*data, of::ILineFormatEffectiveData::Width, line.width);
    model::set(*data, field::DashStyle, line.dash_style);
    set_numbers(*data, prop::CustomDashPattern, line.custom_dash);
    model::set(*data, field::CapStyle, line.cap_style);
    model::set(*data, of::ILineFormatEffectiveData::Style, line.style);
    model::set(*data, of::ILineFormatEffectiveData::Alignment, line.alignment);
    model::set(*data, field::JoinStyle, line.join_style);
    model::set(*data, field::MiterLimit, static_cast<double>(line.miter_limit));
    model::set(*data, field::BeginArrowheadStyle, line.begin_style);
    model::set(*data, field::EndArrowheadStyle, line.end_style);
    model::set(*data, field::BeginArrowheadWidth, line.begin_width);
    model::set(*data, field::EndArrowheadWidth, line.end_width);
    model::set(*data, field::BeginArrowheadLength, line.begin_length);
    model::set(*data, field::EndArrowheadLength, line.end_length);

    auto fill = std::make_shared<gen::GenObject>("Velmora.Dudeze.LineFillFormatEffectiveData");
    model::set(*fill, field::FillType, line.fill_type);
    // The colour is written for a solid line alone. `line.colour` also holds a gradient's first
    // stop or a pattern's foreground, and keeps the style's colour when the theme removes the
    // fill, so the paint's kind has to be checked.
    set_colour_record(*fill, prop::SolidFillColor, line.paint.kind == fill::FillKind::solid ? line.colour : Argb{});
    // The three-way value becomes a bool here, with anything but True read as false. `resolve`
    // starts from True, so a line that never mentions rotation reports true.
    model::set(*fill, of::ILineFillFormatEffectiveData::RotateWithShape, line.rotate_with_shape == en::NullableBool::True);
    model::set(*data, field::FillFormat, ObjectPtr(fill));

    auto sketch = std::make_shared<gen::GenObject>("Velmora.Dudeze.SketchFormatEffectiveData");
    model::set(*sketch, field::SketchType, line.sketch_type);
    model::set(*data, field::SketchFormat, ObjectPtr(sketch));
    return data;
}

}  // namespace velmora::standin::lines
