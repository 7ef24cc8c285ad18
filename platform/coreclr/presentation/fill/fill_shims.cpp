// Fill formats, gradient stops, patterns and picture fills as .NET keeps
// them: a new format is of its class with .NET's defaults (no fill type, no
// pattern, a stretched picture), stops keep their order, the effective data
// is a snapshot of the effective fill (presentation/fill/fill_model.h), a
// pattern's tile is its 8 x 8 cell in the colours given.
#include <cstring>

#include "drawing/images/bitmap_model.h"
#include "drawing/values/drawing_values.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_formatting_fill_delegates.h"
#include "gen_slides_base_delegates.h"
#include "presentation/fill/fill_model.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace fl = velmora::standin::fill;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace dr = velmora::standin::drawing;
using namespace velmora::standin::slides;
using velmora::standin::model::property;

// Must be registered before the first snapshot is taken, since snapshot calls it for every fill,
// whatever its kind.
fl::EffectiveOperations effective_operations = nullptr;

// ---------------------------------------------------------------- new objects

template <const char* Type>
std::shared_ptr<gs::GenObject> plain() {
    // Each type name gives a separate function, so its address can stand in the kMakers table
    // without any captured state.
    return std::make_shared<gs::GenObject>(Type);
}

// Named arrays instead of literals, because plain takes the name as a template argument and a
// string literal cannot be one.
constexpr char kColorFormat[] = "Velmora.Dudeze.ColorFormat";
constexpr char kFillFormat[] = "Velmora.Dudeze.FillFormat";
constexpr char kGradientFormat[] = "Velmora.Dudeze.GradientFormat";
constexpr char kPatternFormat[] = "Velmora.Dudeze.PatternFormat";
constexpr char kPictureFillFormat[] = "Velmora.Dudeze.PictureFillFormat";
constexpr char kStops[] = "Velmora.Dudeze.GradientStopCollection";
constexpr char kOperations[] = "Velmora.Dudeze.ColorOperationCollection";
constexpr char kPicture[] = "Velmora.Dudeze.Picture";

// The type is stored explicitly, so a new format already holds the NotDefined member instead of
// lacking the field.
std::shared_ptr<gs::GenObject> new_fill() {
    auto fill = std::make_shared<gs::GenObject>(kFillFormat);
    model::set(*fill, field::FillType, en::FillType::NotDefined);
    return fill;
}
std::shared_ptr<gs::GenObject> new_gradient() {
    auto gradient = std::make_shared<gs::GenObject>(kGradientFormat);
    model::set(*gradient, field::TileFlip, en::TileFlip::NotDefined);
    model::set(*gradient, field::GradientDirection, en::GradientDirection::NotDefined);
    model::set(*gradient, field::GradientShape, en::GradientShape::NotDefined);
    return gradient;
}
std::shared_ptr<gs::GenObject> new_pattern() {
    auto pattern = std::make_shared<gs::GenObject>(kPatternFormat);
    model::set(*pattern, field::PatternStyle, en::PatternStyle::NotDefined);
    return pattern;
}
std::shared_ptr<gs::GenObject> new_picture_fill() {
    auto picture = std::make_shared<gs::GenObject>(kPictureFillFormat);
    model::set(*picture, field::PictureFillMode, en::PictureFillMode::Stretch);  // Stretch
    return picture;
}

// A picture holds no image until one is given.
std::shared_ptr<gs::GenObject> new_picture() {
    auto picture = std::make_shared<gs::GenObject>(kPicture);
    // Stored as a null object, so the property is present on a new picture although there is
    // nothing in it.
    model::set(*picture, field::Image, ObjectPtr());
    return picture;
}

// The declared interfaces give objects of their classes, with .NET's
// defaults, and so do the classes themselves (as a document read makes them).
struct Maker {
    const char* type;
    gs::ObjectMaker maker;
};
// The interface name and the class name share one maker where both are listed, so an object
// created through either starts with the same defaults. A new default belongs in the maker
// function, not in the table.
const Maker kMakers[] = {
    {"Velmora.Dudeze.IColorFormat", &plain<kColorFormat>},
    {"Velmora.Dudeze.IFillFormat", &new_fill},
    {kFillFormat, &new_fill},
    {"Velmora.Dudeze.IGradientFormat", &new_gradient},
    {kGradientFormat, &new_gradient},
    {"Velmora.Dudeze.IPatternFormat", &new_pattern},
    {kPatternFormat, &new_pattern},
    {"Velmora.Dudeze.IPictureFillFormat", &new_picture_fill},
    {kPictureFillFormat, &new_picture_fill},
    {"Velmora.Dudeze.IGradientStopCollection", &plain<kStops>},
    {"Velmora.Dudeze.IColorOperationCollection", &plain<kOperations>},
    {"Velmora.Dudeze.IDudezePicture", &new_picture},
    {kPicture, &new_picture},
};

// The lambda runs once, during static initialisation, and the bool exists only to trigger it. The
// table stands above it in the same file, so it is ready by then.
const bool registered = [] {
    for (const Maker& m : kMakers) gs::register_object_maker(m.type, m.maker);
    return true;
}();

// ---------------------------------------------------------------- effective data

std::vector<uint8_t> colour_record(const fl::Argb& c) {
    // A colour is stored as the raw bytes of a ColorRec, so whoever reads the property must use
    // the same layout. The last field is written as 0, as colour_stop does too, to give equal
    // colours equal bytes.
    dr::ColorRec record{c.a, c.r, c.g, c.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

// Builds the gradient, pattern and picture parts whatever the kind, so a reader of a solid fill's
// gradient finds an object with default values instead of null.
Gen snapshot(const fl::Fill& fill) {
    auto data = gs::make_object("Velmora.Dudeze.FillFormatEffectiveData");
    model::set(*data, field::FillType, fl::fill_type(fill.kind));
    // A colour that does not apply to the kind is written as a default Argb, not left out. The
    // pattern colours below follow the same rule.
    data->set(prop::SolidFillColor, colour_record(fill.kind == fl::FillKind::solid ? fill.colour : fl::Argb{}));
    model::set(*data, of::IFillFormatEffectiveData::RotateWithShape, fill.rotate_with_shape);

    auto gradient = gs::make_object("Velmora.Dudeze.GradientFormatEffectiveData");
    // Zero is what Fill holds when a gradient setting was never read, and it is translated to the
    // NotDefined member here. Direction and shape are treated the same way.
    model::set(*gradient, field::TileFlip, fill.tile_flip ? fill.tile_flip : en::TileFlip::NotDefined);
    model::set(*gradient, field::GradientDirection, fill.direction ? fill.direction : en::GradientDirection::NotDefined);
    model::set(*gradient, field::LinearGradientAngle, fill.angle);
    model::set(*gradient, of::IGradientFormatEffectiveData::LinearGradientScaled, fill.scaled);
    model::set(*gradient, field::GradientShape, fill.gradient_shape ? fill.gradient_shape : en::GradientShape::NotDefined);
    auto stops = gs::make_object("Velmora.Dudeze.GradientStopCollectionEffectiveData");
    // Stops are copied one by one in the fill's order, each into a new object, so a later change
    // to the format's stops does not reach this data.
    for (const fl::Stop& s : fill.stops) {
        auto stop = gs::make_object("Velmora.Dudeze.GradientStopEffectiveData");
        model::set(*stop, of::GradientStopEffectiveData::Position, s.position);
        stop->set(prop::Color, colour_record(s.colour));
        stops->add_item(ObjectPtr(stop));
    }
    model::set(*gradient, field::GradientStops, ObjectPtr(stops));
    model::set(*data, field::GradientFormat, ObjectPtr(gradient));

    auto pattern = gs::make_object("Velmora.Dudeze.PatternFormatEffectiveData");
    model::set(*pattern, field::PatternStyle, fill.pattern.value_or(en::PatternStyle::NotDefined));
    pattern->set(prop::ForeColor, colour_record(fill.kind == fl::FillKind::pattern ? fill.fore : fl::Argb{}));
    pattern->set(prop::BackColor, colour_record(fill.kind == fl::FillKind::pattern ? fill.back : fl::Argb{}));
    model::set(*data, field::PatternFormat, ObjectPtr(pattern));

    auto picture = gs::make_object("Velmora.Dudeze.PictureFillFormatEffectiveData");
    model::set(*picture, field::Dpi, fill.dpi);
    model::set(*picture, field::PictureFillMode, fill.tile ? en::PictureFillMode::Tile : en::PictureFillMode::Stretch);
    model::set(*picture, field::CropLeft, fill.crop_left);
    model::set(*picture, field::CropTop, fill.crop_top);
    model::set(*picture, field::CropRight, fill.crop_right);
    model::set(*picture, field::CropBottom, fill.crop_bottom);
    auto image = gs::make_object("Velmora.Dudeze.PictureEffectiveData");
    // Null comes first and is replaced only if the picture has an image. The link path is copied
    // only when present, so it stays absent otherwise.
    model::set(*image, field::Image, ObjectPtr());
    if (fill.picture) {
        for (const char* name : {prop::Image, prop::LinkPathLong})
            if (fill.picture->has(name)) image->set(name, fill.picture->get(name));
    }
    Gen operations = fill.picture ? model::get(*fill.picture, field::ImageTransform) : nullptr;
    // The registered function is called even without a picture and then receives null, so it has
    // to accept null.
    model::set(*image, field::ImageTransform, ObjectPtr(effective_operations(operations.get())));
    model::set(*picture, field::Picture, ObjectPtr(image));
    model::set(*data, field::PictureFillFormat, ObjectPtr(picture));
    return data;
}

}  // namespace

std::shared_ptr<gs::GenObject> velmora::standin::fill::effective_data(const fl::Fill& fill) { return snapshot(fill); }
void velmora::standin::fill::register_effective_operations(EffectiveOperations make) { effective_operations = make; }

namespace {

void get_effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        // effective_fill first finds out whether the format is a shape's own, so the data includes
        // what comes from a group, placeholder or style. Each call builds a new object.
        set_result(out, snapshot(fl::effective_fill(*format)));
    });
}

// A page's background in effect: its own, its layout's or its master's, else
// the theme's background colour (light 1), solid.
void background_effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto background = gs::self(handle);
        // The owner of a background is its page. A background without an owner skips the search
        // and gets the default below.
        gs::GenObject* page = background->owner();
        fl::Fill fill = page ? fl::page_background(*page) : fl::Fill{};
        // Only a fill that was never defined is replaced. A page explicitly set to no fill has the
        // kind none and keeps it.
        if (fill.kind == fl::FillKind::not_defined) {
            fill.kind = fl::FillKind::solid;
            fill.colour = fl::scheme_colour(en::SchemeColor::Background1, fl::Context{background.get(), nullptr});
        }
        auto data = gs::make_object("Velmora.Dudeze.BackgroundEffectiveData");
        model::set(*data, field::FillFormat, ObjectPtr(snapshot(fill)));
        set_result(out, data);
    });
}

// ---------------------------------------------------------------- stops

Gen new_stop(float position) {
    // The position is widened from float to double, so 0.1f is stored as about 0.1000000015;
    // compare positions with a tolerance.
    auto stop = gs::make_object("Velmora.Dudeze.GradientStop");
    model::set(*stop, of::GradientStop::Position, static_cast<double>(position));
    // The colour format is created together with the stop because colour_stop fetches and fills it
    // without making one.
    auto colour = gs::make_object(kColorFormat);
    model::set(*stop, of::GradientStop::Color, ObjectPtr(colour));
    return stop;
}

enum class Given { argb, preset, scheme };

// Only one of the two inputs counts: the record for argb, the value for preset and scheme. The
// entry points pass null or 0 for the other.
void colour_stop(gs::GenObject& stop, Given given, const void* record, int32_t value) {
    Gen colour = model::get(stop, of::GradientStop::Color);
    if (given == Given::argb) {
        dr::ColorRec c;
        // Copied out byte by byte, so nothing is assumed about the alignment of the caller's
        // memory.
        std::memcpy(&c, record, sizeof c);
        dr::ColorRec plain{c.a, c.r, c.g, c.b, 0};
        const auto* bytes = reinterpret_cast<const uint8_t*>(&plain);
        colour->set(prop::Color, std::vector<uint8_t>(bytes, bytes + sizeof plain));
        // The type has to be set along with the value. While it is NotDefined, colour_at treats
        // the stop as having no colour and gives black.
        model::set(*colour, field::ColorType, en::ColorType::RGB);
    } else {
        model::set(*colour, given == Given::preset ? of::ColorFormat::PresetColor : of::ColorFormat::SchemeColor,
                   static_cast<int64_t>(value));
        model::set(*colour, field::ColorType, given == Given::preset ? en::ColorType::Preset : en::ColorType::Scheme);
    }
}

// Inserts a stop at `index` (-1: at the end).
void insert_stop(Call& call, void* handle, int32_t index, float position, Given given, const void* record,
                 int32_t value, Out* out) {
    guarded(call, [&] {
        auto stops = gs::self(handle);
        // The count is taken before the insertion and is also the position of an appended stop:
        // with three stops, index -1 becomes 3.
        std::size_t count = stops->item_count();
        if (index < 0) index = static_cast<int32_t>(count);
        else check_index(index, count, true);
        // The stop is created and coloured before it enters the collection, so a failure in either
        // step leaves the stops unchanged.
        Gen stop = new_stop(position);
        colour_stop(*stop, given, record, value);
        stops->insert_item(static_cast<std::size_t>(index), ObjectPtr(stop));
        // The Insert entry points return nothing and pass null here; only the Add ones hand back
        // the new stop.
        if (out) set_result(out, stop);
    });
}

// ---------------------------------------------------------------- pattern tiles

void* tile_image(Call& call, void* handle, const void* background, const void* foreground) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        // Only the PatternStyle field of the object is read, which is why the same function serves
        // a pattern format and its effective data.
        const int64_t style = model::get_or(*gs::self(handle), field::PatternStyle, 0);
        dr::ColorRec back, fore;
        std::memcpy(&back, background, sizeof back);
        std::memcpy(&fore, foreground, sizeof fore);
        auto argb = [](const dr::ColorRec& c) {
            // Each channel is widened before it is shifted, since 255 << 24 would not fit a signed
            // int. Opaque red (255, 255, 0, 0) becomes 0xFFFF0000.
            return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        };
        auto model = std::make_shared<dr::BitmapModel>(8, 8);
        const uint8_t* tile = fl::pattern_tile(style);
        // One byte holds one row, with the high bit at the left. For a row byte of 0x88, x = 0
        // shifts by 7 and x = 4 shifts by 3, both giving 1, so those two pixels take the
        // foreground and the other six the background.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) model->set_pixel(x, y, (tile[y] >> (7 - x)) & 1 ? argb(fore) : argb(back));
        return dr::new_image(dr::kBitmapType, model);
    });
}

// The pattern in its own colours, the style colour standing for each that
// is a style colour.
void* tile_image_styled(Call& call, void* handle, const void* style_colour) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        auto format = gs::self(handle);
        dr::ColorRec style;
        std::memcpy(&style, style_colour, sizeof style);
        // The context below holds a pointer to this local, so it has to stay alive until both
        // colours are resolved.
        fl::Argb s{style.a, style.r, style.g, style.b};
        fl::Context context{format.get(), &s};
        // An unset colour takes the same fallback as in format_fill, white behind and black in
        // front, so the tile agrees with the effective fill.
        auto resolve = [&](const char* name, fl::Argb fallback) {
            Gen colour = property(*format, name);
            fl::Argb c = colour && fl::colour_type_of(*colour) != en::ColorType::NotDefined
                             ? fl::effective_colour(*colour, context)
                             : fallback;
            return dr::ColorRec{c.a, c.r, c.g, c.b, 0};
        };
        dr::ColorRec back = resolve(prop::BackColor, fl::Argb{255, 255, 255, 255});
        dr::ColorRec fore = resolve(prop::ForeColor, fl::Argb{255, 0, 0, 0});
        // Passing the addresses of locals works because tile_image copies both records before it
        // draws.
        return tile_image(call, handle, &back, &fore);
    });
}

// ---------------------------------------------------------------- pictures

void picture_slide(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        // The page is found from the picture object itself; a picture that is on no page gives a
        // null result.
        velmora::standin::model::Page* page = velmora::standin::model::page_of(*gs::self(handle));
        set_result(out, page ? page->shared_from_this() : nullptr);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::FillFormat {
void call_000_GetEffective(Call& c, void* h, Out* r) { get_effective(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FillFormat

namespace velmora::standin::delegates::Velmora::Dudeze::Background {
void call_000_GetEffective(Call& c, void* h, Out* r) { background_effective(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Background

namespace velmora::standin::delegates::Velmora::Dudeze::GradientStopCollection {
void call_000_Add(Call& c, void* h, float p, const void* color, Out* r) {
    // The -1 is insert_stop's own sign for appending and is passed only by the Add entry points.
    insert_stop(c, h, -1, p, Given::argb, color, 0, r);
}
void call_001_Add(Call& c, void* h, float p, int32_t preset, Out* r) {
    insert_stop(c, h, -1, p, Given::preset, nullptr, preset, r);
}
void call_002_Add(Call& c, void* h, float p, int32_t scheme, Out* r) {
    insert_stop(c, h, -1, p, Given::scheme, nullptr, scheme, r);
}
void call_000_Insert(Call& c, void* h, int32_t i, float p, const void* color) {
    // A negative index from the caller must not be taken for the append sign. It is turned into
    // INT32_MAX, so -1 skips the append branch and reaches check_index as 2147483647, an index out
    // of range.
    insert_stop(c, h, i < 0 ? INT32_MAX : i, p, Given::argb, color, 0, nullptr);
}
void call_001_Insert(Call& c, void* h, int32_t i, float p, int32_t preset) {
    // Uses the same index mapping as the insertion by colour, so a negative index is refused here
    // too.
    insert_stop(c, h, i < 0 ? INT32_MAX : i, p, Given::preset, nullptr, preset, nullptr);
}
void call_002_Insert(Call& c, void* h, int32_t i, float p, int32_t scheme) {
    insert_stop(c, h, i < 0 ? INT32_MAX : i, p, Given::scheme, nullptr, scheme, nullptr);
}
void call_000_RemoveAt(Call& c, void* h, int32_t i) {
    guarded(c, [&] {
        auto stops = gs::self(h);
        // The check has to come before the cast below, which would turn a negative index into a
        // huge unsigned one.
        check_index(i, stops->item_count(), false);
        stops->erase_item(static_cast<std::size_t>(i));
    });
}
void call_000_Clear(Call& c, void* h) {
    // Replaces the list with an empty one; the collection object itself stays, so references to it
    // remain usable.
    guarded(c, [&] { gs::self(h)->set_items({}); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GradientStopCollection

namespace velmora::standin::delegates::Velmora::Dudeze::PatternFormat {
void* call_000_GetTileImage(Call& c, void* h, const void* back, const void* fore) {
    // The background comes first and the foreground second, in the entry point and in tile_image
    // alike; swapping them would invert the tile.
    return tile_image(c, h, back, fore);
}
// This overload receives a single colour, which stands in for style colours, while the pattern's
// two colours come from the format itself.
void* call_001_GetTileImage(Call& c, void* h, const void* style) { return tile_image_styled(c, h, style); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PatternFormat

namespace velmora::standin::delegates::Velmora::Dudeze::IPatternFormatEffectiveData {
void* call_000_GetTileImage(Call& c, void* h, const void* back, const void* fore) {
    // Works on the effective data because snapshot stores the pattern's member there under the
    // same PatternStyle field.
    return tile_image(c, h, back, fore);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPatternFormatEffectiveData

namespace velmora::standin::delegates::Velmora::Dudeze::Picture {
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
void get_Slide(Call& c, void* h, Out* r) { picture_slide(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Picture
