// Behaviour properties as .NET keeps them: the stock properties of
// BehaviorProperty's static members, each with its value, the custom ones
// made by value (one object per value), and a behaviour's list of the
// properties it animates, added and found by value.
#include <map>
#include <mutex>
#include <string>

#include "gen_ns_animation_delegates.h"
#include "presentation/animation/animation_shims.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

using velmora::standin::PyObject;

namespace {

// The type name used both to fetch the stock objects and to make the custom ones.
constexpr const char* kProperty = "Velmora.Dudeze.Animation.BehaviorProperty";

// One stock property under its three spellings, which can't be derived from each other by a rule:
// XShear is x_shear as a value and xshear as an attribute, while StyleFontSize is style_font_size
// and style.fontSize.
struct Stock {
    const char* member;  // the static member's .NET name
    // What the Value property returns and the key by which by_value finds the object; UTF-16, so
    // that it compares directly with .NET text.
    const char16_t* value;
    const char* attribute;  // the attribute name of a time node's behaviour (p:attrName)
};

// Every lookup here goes through this table. Members must name static members of the property
// type, because stock() fetches each object by that name. Values must differ from one another, as
// they become map keys and a later row would replace an earlier one. Attributes must differ too,
// since the reverse search stops at the first match. Comparison is exact, so ScaleX and scale_x
// are different texts.
constexpr Stock kStock[] = {
    {"PptX", u"ppt_x", "ppt_x"}, {"PptY", u"ppt_y", "ppt_y"}, {"PptW", u"ppt_w", "ppt_w"}, {"PptH", u"ppt_h", "ppt_h"}, {"PptC", u"ppt_c", "ppt_c"},
    {"PptR", u"ppt_r", "ppt_r"}, {"XShear", u"x_shear", "xshear"}, {"YShear", u"y_shear", "yshear"}, {prop::Image, u"image", "image"},
    {"ScaleX", u"scale_x", "ScaleX"}, {"ScaleY", u"scale_y", "ScaleY"}, {prop::R, u"r", "r"}, {"StyleOpacity", u"style_opacity", "style.opacity"},
    {"StyleRotation", u"style_rotation", "style.rotation"}, {"StyleVisibility", u"style_visibility", "style.visibility"}, {prop::StyleColor, u"style_color", "style.color"},
    {"StyleFontSize", u"style_font_size", "style.fontSize"}, {"StyleFontWeight", u"style_font_weight", "style.fontWeight"},
    {"StyleFontStyle", u"style_font_style", "style.fontStyle"}, {"StyleFontFamily", u"style_font_family", "style.fontFamily"},
    {"StyleTextEffectEmboss", u"style_text_effect_emboss", "style.textEffectEmboss"}, {"StyleTextShadow", u"style_text_shadow", "style.textShadow"},
    {"StyleTextTransform", u"style_text_transform", "style.textTransform"},
    {"StyleTextDecorationUnderline", u"style_text_decoration_underline", "style.textDecorationUnderline"},
    {"StyleTextEffectOutline", u"style_text_effect_outline", "style.textEffectOutline"},
    {"StyleTextDecorationLineThrough", u"style_text_decoration_line_through", "style.textDecorationLineThrough"},
    {"StyleSRotation", u"style_s_rotation", "style.sRotation"}, {"ImageDataCropTop", u"image_data_crop_top", "imageData.cropTop"},
    {"ImageDataCropBottom", u"image_data_crop_bottom", "imageData.cropBottom"}, {"ImageDataCropLeft", u"image_data_crop_left", "imageData.cropLeft"},
    {"ImageDataCropRight", u"image_data_crop_right", "imageData.cropRight"}, {"ImageDataGain", u"image_data_gain", "imageData.gain"},
    {"ImageDataBlacklevel", u"image_data_blacklevel", "imageData.blacklevel"}, {"ImageDataGamma", u"image_data_gamma", "imageData.gamma"},
    {"ImageDataGrayscale", u"image_data_grayscale", "imageData.grayscale"}, {"ImageDataChromakey", u"image_data_chromakey", "imageData.chromakey"},
    {"FillOn", u"fill_on", "fill.on"}, {prop::FillType, u"fill_type", "fill.type"}, {"FillOpacity", u"fill_opacity", "fill.opacity"},
    {"FillColor2", u"fill_color2", "fill.color2"}, {"FillMethod", u"fill_method", "fill.method"}, {"FillOpacity2", u"fill_opacity2", "fill.opacity2"},
    {"FillAngle", u"fill_angle", "fill.angle"}, {"FillFocus", u"fill_focus", "fill.focus"}, {"FillFocusPositionX", u"fill_focus_position_x", "fill.focusposition.x"},
    {"FillFocusPositionY", u"fill_focus_position_y", "fill.focusposition.y"}, {"FillFocusSizeX", u"fill_focus_size_x", "fill.focussize.x"},
    {"FillFocusSizeY", u"fill_focus_size_y", "fill.focussize.y"}, {"StrokeOn", u"stroke_on", "stroke.on"}, {"StrokeColor", u"stroke_color", "stroke.color"},
    {"StrokeWeight", u"stroke_weight", "stroke.weight"}, {"StrokeOpacity", u"stroke_opacity", "stroke.opacity"},
    {"StrokeLineStyle", u"stroke_line_style", "stroke.linestyle"}, {"StrokeDashStyle", u"stroke_dash_style", "stroke.dashstyle"},
    {"StrokeFillType", u"stroke_fill_type", "stroke.filltype"}, {"StrokeSrc", u"stroke_src", "stroke.src"}, {"StrokeColor2", u"stroke_color2", "stroke.color2"},
    {"StrokeImageSizeX", u"stroke_image_size_x", "stroke.imagesize.x"}, {"StrokeImageSizeY", u"stroke_image_size_y", "stroke.imagesize.y"},
    {"StrokeStartArrow", u"stroke_start_arrow", "stroke.startArrow"}, {"StrokeEndArrow", u"stroke_end_arrow", "stroke.endArrow"},
    {"StrokeStartArrowWidth", u"stroke_start_arrow_width", "stroke.startArrowWidth"},
    {"StrokeStartArrowLength", u"stroke_start_arrow_length", "stroke.startArrowLength"}, {"StrokeEndArrowWidth", u"stroke_end_arrow_width", "stroke.endArrowWidth"},
    {"StrokeEndArrowLength", u"stroke_end_arrow_length", "stroke.endArrowLength"}, {"ShadowOn", u"shadow_on", "shadow.on"},
    {"ShadowType", u"shadow_type", "shadow.type"}, {prop::ShadowColor, u"shadow_color", "shadow.color"}, {"ShadowColor2", u"shadow_color2", "shadow.color2"},
    {"ShadowOpacity", u"shadow_opacity", "shadow.opacity"}, {"ShadowOffsetX", u"shadow_offset_x", "shadow.offset.x"},
    {"ShadowOffsetY", u"shadow_offset_y", "shadow.offset.y"}, {"ShadowOffset2X", u"shadow_offset_2x", "shadow.offset2.x"},
    {"ShadowOffset2Y", u"shadow_offset_2y", "shadow.offset2.y"}, {"ShadowOriginX", u"shadow_origin_x", "shadow.origin.x"},
    {"ShadowOriginY", u"shadow_origin_y", "shadow.origin.y"}, {"ShadowMatrixXtoX", u"shadow_matrix_xto_x", "shadow.matrix.xtox"},
    {"ShadowMatrixXtoY", u"shadow_matrix_xto_y", "shadow.matrix.xtoy"}, {"ShadowMatrixYtoX", u"shadow_matrix_yto_x", "shadow.matrix.ytox"},
    {"ShadowMatrixYtoY", u"shadow_matrix_yto_y", "shadow.matrix.ytoy"}, {"ShadowMatrixPerspectiveX", u"shadow_matrix_perspective_x", "shadow.matrix.perspectiveX"},
    {"ShadowMatrixPerspectiveY", u"shadow_matrix_perspective_y", "shadow.matrix.perspectiveY"}, {"SkewOn", u"skew_on", "skew.on"},
    {"SkewOffsetX", u"skew_offset_x", "skew.offset.x"}, {"SkewOffsetY", u"skew_offset_y", "skew.offset.y"}, {"SkewOriginX", u"skew_origin_x", "skew.origin.x"},
    {"SkewOriginY", u"skew_origin_y", "skew.origin.y"}, {"SkewMatrixXtoX", u"skew_matrix_xto_x", "skew.matrix.xtox"},
    {"SkewMatrixXtoY", u"skew_matrix_xto_y", "skew.matrix.xtoy"}, {"SkewMatrixYtoX", u"skew_matrix_yto_x", "skew.matrix.ytox"},
    {"SkewMatrixYtoY", u"skew_matrix_yto_y", "skew.matrix.ytoy"}, {"SkewMatrixPerspectiveX", u"skew_matrix_perspective_x", "skew.matrix.perspectiveX"},
    {"SkewMatrixPerspectiveY", u"skew_matrix_perspective_y", "skew.matrix.perspectiveY"}, {"ExtrusionOn", u"extrusion_on", "extrusion.on"},
    {"ExtrusionType", u"extrusion_type", "extrusion.type"}, {"ExtrusionRender", u"extrusion_render", "extrusion.render"},
    {"ExtrusionViewPointOriginX", u"extrusion_view_point_origin_x", "extrusion.viewpointorigin.x"},
    {"ExtrusionViewPointOriginY", u"extrusion_view_point_origin_y", "extrusion.viewpointorigin.y"},
    {"ExtrusionViewPointX", u"extrusion_view_point_x", "extrusion.viewpoint.x"}, {"ExtrusionViewPointY", u"extrusion_view_point_y", "extrusion.viewpoint.y"},
    {"ExtrusionViewPointZ", u"extrusion_view_point_z", "extrusion.viewpoint.z"}, {"ExtrusionPlane", u"extrusion_plane", "extrusion.plane"},
    {"ExtrusionSkewAngle", u"extrusion_skew_angle", "extrusion.skewangle"}, {"ExtrusionSkewAmt", u"extrusion_skew_amt", "extrusion.skewamt"},
    {"ExtrusionBackDepth", u"extrusion_back_depth", "extrusion.backdepth"}, {"ExtrusionForeDepth", u"extrusion_fore_depth", "extrusion.foredepth"},
    {"ExtrusionOrientationX", u"extrusion_orientation_x", "extrusion.orientation.x"}, {"ExtrusionOrientationY", u"extrusion_orientation_y", "extrusion.orientation.y"},
    {"ExtrusionOrientationZ", u"extrusion_orientation_z", "extrusion.orientation.z"},
    {"ExtrusionOrientationAngle", u"extrusion_orientation_angle", "extrusion.orientationangle"}, {prop::ExtrusionColor, u"extrusion_color", "extrusion.color"},
    {"ExtrusionRotationAngleX", u"extrusion_rotation_angle_x", "extrusion.rotationangle.x"},
    {"ExtrusionRotationAngleY", u"extrusion_rotation_angle_y", "extrusion.rotationangle.y"},
    {"ExtrusionLockRotationCenter", u"extrusion_lock_rotation_center", "extrusion.lockrotationcenter"},
    {"ExtrusionAutoRotationCenter", u"extrusion_auto_rotation_center", "extrusion.autorotationcenter"},
    {"ExtrusionRotationCenterX", u"extrusion_rotation_center_x", "extrusion.rotationcenter.x"},
    {"ExtrusionRotationCenterY", u"extrusion_rotation_center_y", "extrusion.rotationcenter.y"},
    {"ExtrusionRotationCenterZ", u"extrusion_rotation_center_z", "extrusion.rotationcenter.z"}, {"ExtrusionColorMode", u"extrusion_color_mode", "extrusion.colormode"},
};

// The stock properties, their values given on first use.
const std::map<std::u16string, an::Gen>& stock() {
    // Filling happens once even when several threads ask first at the same time; the others wait
    // until the map is complete. If the filling throws, the flag stays unset and the next call
    // tries again.
    static std::once_flag once;
    // Allocated and never deleted, so the objects stay valid for code that still runs while static
    // objects are destroyed at exit.
    static auto* objects = new std::map<std::u16string, an::Gen>;
    std::call_once(once, [] {
        for (const Stock& entry : kStock) {
            void* handle = gs::stock_object(entry.member, kProperty);
            // The shared pointer is taken before the handle is freed, so the object stays owned by
            // the map once the temporary handle is gone.
            auto property = std::dynamic_pointer_cast<gs::GenObject>(deref(handle));
            free_handle(handle);
            model::set(*property, of::Animation::BehaviorProperty::Value, std::u16string(entry.value));
            // Has to be written out, because get_IsCustom reads a missing flag as true.
            model::set(*property, field::IsCustom, false);
            (*objects)[entry.value] = property;
        }
    });
    // Nothing changes the map after the one filling, so callers may read it without a lock.
    return *objects;
}

// The property of a value: a stock one, or the custom one made for it.
an::Gen by_value(const std::u16string& value) {
    // Stock values are looked up first, so a custom object never takes the place of a stock one:
    // ppt_x gives the PptX object, while a text that is no stock value goes on to the custom map.
    const auto& known = stock();
    if (auto found = known.find(value); found != known.end()) return found->second;
    static std::mutex mutex;
    // Lives as long as the process, like the stock map, and keeps each custom object it has made.
    // That is why asking for a value again gives the same object.
    static auto* custom = new std::map<std::u16string, an::Gen>;
    // Covers both the search and the insertion, so two threads asking for a new value can't make
    // two objects for it.
    std::lock_guard lock(mutex);
    // Indexing inserts a null pointer for a value not seen before, and the null check below takes
    // that as the sign to make the object. Being a reference, the assignment fills the map's own
    // entry. Should make_object throw, the null stays and the next call makes the object then.
    an::Gen& property = (*custom)[value];
    if (!property) {
        property = gs::make_object(kProperty);
        model::set(*property, of::Animation::BehaviorProperty::Value, value);
        model::set(*property, field::IsCustom, true);
    }
    // The returned pointer is copied out of the map entry before the lock is released.
    return property;
}

// A missing argument or a negative length stands for a .NET null and is reported as a null
// propertyValue. Length 0 is an ordinary empty string and passes.
std::u16string value_argument(const gs::StringArg* value) {
    if (!value || value->length < 0) sl::null_argument("propertyValue");
    return gs::text_of(value);
}

// Widens char by char with no decoding, which is right only for ASCII text such as the table's
// attribute names.
std::u16string ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// Called for its effect, stock() fills in the values of the static members' objects. A handle to
// one of them can arrive before anything else here has run; without this call its Value would
// still be unset and IsCustom would read as true.
an::Gen property_of(void* handle) {
    stock();
    return gs::self(handle);
}

}  // namespace

namespace velmora::standin::animation {

// Searches the constant table only, so it needs no property objects. The value style_rotation
// gives style.rotation; a value that is not in the table comes back unchanged.
std::u16string attribute_of_property(const std::u16string& value) {
    for (const Stock& entry : kStock)
        if (value == entry.value) return ascii(entry.attribute);
    return value;
}

// The reverse search: xshear gives x_shear, and an attribute the table doesn't know is returned as
// it is, to serve as a custom value.
std::u16string property_of_attribute(const std::u16string& attribute) {
    for (const Stock& entry : kStock)
        if (attribute == ascii(entry.attribute)) return entry.value;
    return attribute;
}

// Gives the caller an object of its own for a behaviour's list. Putting the shared object from
// by_value into a list would tie the one object for that value to a single owner.
Gen new_property(const std::u16string& value) { return by_value(value)->copy_alone(); }

}  // namespace velmora::standin::animation

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorProperty {

void* call_000_GetOrCreateByValue(Call& call, const gs::StringArg* property_value) {
    // Hands out the shared object itself, not a copy, so two calls with equal text yield handles
    // to the same property.
    return sl::guarded<void*>(call, nullptr, [&] { return make_handle(by_value(value_argument(property_value))); });
}

PyObject* get_Value(Call& call, void* handle) {
    return sl::guarded<PyObject*>(call, nullptr, [&] {
        // A property that holds no value gives an empty optional, which becomes None below and so
        // stays distinct from an empty string.
        std::optional<std::u16string> text = model::find(*property_of(handle), of::Animation::BehaviorProperty::Value);
        return text ? gs::make_str(call, *text) : gs::py_none(call);
    });
}

uint8_t get_IsCustom(Call& call, void* handle) {
    return sl::guarded<uint8_t>(call, 0, [&] {
        // A property without the flag counts as custom; the stock ones are told apart by the false
        // that stock() stored, which property_of makes sure is there.
        return static_cast<uint8_t>(model::get_or(*property_of(handle), of::Animation::BehaviorProperty::IsCustom, true));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorProperty

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorPropertyCollection {

// Appends without looking for the value first, so adding the same text twice leaves two items, of
// which IndexOf finds the first.
void call_000_Add(Call& call, void* handle, const gs::StringArg* property_value) {
    // A copy: the stock and custom properties stay nobody's own.
    sl::guarded(call, [&] { gs::self(handle)->add_item(ObjectPtr(by_value(value_argument(property_value))->copy_alone())); });
}

int32_t call_000_IndexOf(Call& call, void* handle, const gs::StringArg* property_value) {
    return sl::guarded<int32_t>(call, -1, [&] {
        std::u16string value = value_argument(property_value);
        // The list holds copies, so items are compared by their value text and not by identity
        // with what by_value returns. In a list of ppt_x and ppt_y, asking for ppt_y gives 1, and
        // PptY, a member name rather than a value, gives -1.
        std::vector<an::Gen> items = model::objects(*gs::self(handle));
        // The first match wins. Null items and items without a value are passed over but still
        // take up a position, so the result is an index into the whole list.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] && model::find(*items[i], of::Animation::BehaviorProperty::Value) == value) return static_cast<int32_t>(i);
        // Not found is an ordinary result, with no exception raised; guarded uses the same number
        // as its fallback, so only the call's error state tells a failure from an absent value.
        return -1;
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorPropertyCollection
