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
#include "presentation/slides/slides_model.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

using velmora::standin::PyObject;

namespace {

constexpr const char* kProperty = "Velmora.Dudeze.Animation.BehaviorProperty";

struct Stock {
    const char* member;  // the static member's .NET name
    const char16_t* value;
};

constexpr Stock kStock[] = {
    {"PptX", u"ppt_x"}, {"PptY", u"ppt_y"}, {"PptW", u"ppt_w"}, {"PptH", u"ppt_h"}, {"PptC", u"ppt_c"},
    {"PptR", u"ppt_r"}, {"XShear", u"x_shear"}, {"YShear", u"y_shear"}, {prop::Image, u"image"},
    {"ScaleX", u"scale_x"}, {"ScaleY", u"scale_y"}, {prop::R, u"r"}, {"StyleOpacity", u"style_opacity"},
    {"StyleRotation", u"style_rotation"}, {"StyleVisibility", u"style_visibility"}, {prop::StyleColor, u"style_color"},
    {"StyleFontSize", u"style_font_size"}, {"StyleFontWeight", u"style_font_weight"},
    {"StyleFontStyle", u"style_font_style"}, {"StyleFontFamily", u"style_font_family"},
    {"StyleTextEffectEmboss", u"style_text_effect_emboss"}, {"StyleTextShadow", u"style_text_shadow"},
    {"StyleTextTransform", u"style_text_transform"},
    {"StyleTextDecorationUnderline", u"style_text_decoration_underline"},
    {"StyleTextEffectOutline", u"style_text_effect_outline"},
    {"StyleTextDecorationLineThrough", u"style_text_decoration_line_through"},
    {"StyleSRotation", u"style_s_rotation"}, {"ImageDataCropTop", u"image_data_crop_top"},
    {"ImageDataCropBottom", u"image_data_crop_bottom"}, {"ImageDataCropLeft", u"image_data_crop_left"},
    {"ImageDataCropRight", u"image_data_crop_right"}, {"ImageDataGain", u"image_data_gain"},
    {"ImageDataBlacklevel", u"image_data_blacklevel"}, {"ImageDataGamma", u"image_data_gamma"},
    {"ImageDataGrayscale", u"image_data_grayscale"}, {"ImageDataChromakey", u"image_data_chromakey"},
    {"FillOn", u"fill_on"}, {prop::FillType, u"fill_type"}, {"FillOpacity", u"fill_opacity"},
    {"FillColor2", u"fill_color2"}, {"FillMethod", u"fill_method"}, {"FillOpacity2", u"fill_opacity2"},
    {"FillAngle", u"fill_angle"}, {"FillFocus", u"fill_focus"}, {"FillFocusPositionX", u"fill_focus_position_x"},
    {"FillFocusPositionY", u"fill_focus_position_y"}, {"FillFocusSizeX", u"fill_focus_size_x"},
    {"FillFocusSizeY", u"fill_focus_size_y"}, {"StrokeOn", u"stroke_on"}, {"StrokeColor", u"stroke_color"},
    {"StrokeWeight", u"stroke_weight"}, {"StrokeOpacity", u"stroke_opacity"},
    {"StrokeLineStyle", u"stroke_line_style"}, {"StrokeDashStyle", u"stroke_dash_style"},
    {"StrokeFillType", u"stroke_fill_type"}, {"StrokeSrc", u"stroke_src"}, {"StrokeColor2", u"stroke_color2"},
    {"StrokeImageSizeX", u"stroke_image_size_x"}, {"StrokeImageSizeY", u"stroke_image_size_y"},
    {"StrokeStartArrow", u"stroke_start_arrow"}, {"StrokeEndArrow", u"stroke_end_arrow"},
    {"StrokeStartArrowWidth", u"stroke_start_arrow_width"},
    {"StrokeStartArrowLength", u"stroke_start_arrow_length"}, {"StrokeEndArrowWidth", u"stroke_end_arrow_width"},
    {"StrokeEndArrowLength", u"stroke_end_arrow_length"}, {"ShadowOn", u"shadow_on"},
    {"ShadowType", u"shadow_type"}, {prop::ShadowColor, u"shadow_color"}, {"ShadowColor2", u"shadow_color2"},
    {"ShadowOpacity", u"shadow_opacity"}, {"ShadowOffsetX", u"shadow_offset_x"},
    {"ShadowOffsetY", u"shadow_offset_y"}, {"ShadowOffset2X", u"shadow_offset_2x"},
    {"ShadowOffset2Y", u"shadow_offset_2y"}, {"ShadowOriginX", u"shadow_origin_x"},
    {"ShadowOriginY", u"shadow_origin_y"}, {"ShadowMatrixXtoX", u"shadow_matrix_xto_x"},
    {"ShadowMatrixXtoY", u"shadow_matrix_xto_y"}, {"ShadowMatrixYtoX", u"shadow_matrix_yto_x"},
    {"ShadowMatrixYtoY", u"shadow_matrix_yto_y"}, {"ShadowMatrixPerspectiveX", u"shadow_matrix_perspective_x"},
    {"ShadowMatrixPerspectiveY", u"shadow_matrix_perspective_y"}, {"SkewOn", u"skew_on"},
    {"SkewOffsetX", u"skew_offset_x"}, {"SkewOffsetY", u"skew_offset_y"}, {"SkewOriginX", u"skew_origin_x"},
    {"SkewOriginY", u"skew_origin_y"}, {"SkewMatrixXtoX", u"skew_matrix_xto_x"},
    {"SkewMatrixXtoY", u"skew_matrix_xto_y"}, {"SkewMatrixYtoX", u"skew_matrix_yto_x"},
    {"SkewMatrixYtoY", u"skew_matrix_yto_y"}, {"SkewMatrixPerspectiveX", u"skew_matrix_perspective_x"},
    {"SkewMatrixPerspectiveY", u"skew_matrix_perspective_y"}, {"ExtrusionOn", u"extrusion_on"},
    {"ExtrusionType", u"extrusion_type"}, {"ExtrusionRender", u"extrusion_render"},
    {"ExtrusionViewPointOriginX", u"extrusion_view_point_origin_x"},
    {"ExtrusionViewPointOriginY", u"extrusion_view_point_origin_y"},
    {"ExtrusionViewPointX", u"extrusion_view_point_x"}, {"ExtrusionViewPointY", u"extrusion_view_point_y"},
    {"ExtrusionViewPointZ", u"extrusion_view_point_z"}, {"ExtrusionPlane", u"extrusion_plane"},
    {"ExtrusionSkewAngle", u"extrusion_skew_angle"}, {"ExtrusionSkewAmt", u"extrusion_skew_amt"},
    {"ExtrusionBackDepth", u"extrusion_back_depth"}, {"ExtrusionForeDepth", u"extrusion_fore_depth"},
    {"ExtrusionOrientationX", u"extrusion_orientation_x"}, {"ExtrusionOrientationY", u"extrusion_orientation_y"},
    {"ExtrusionOrientationZ", u"extrusion_orientation_z"},
    {"ExtrusionOrientationAngle", u"extrusion_orientation_angle"}, {prop::ExtrusionColor, u"extrusion_color"},
    {"ExtrusionRotationAngleX", u"extrusion_rotation_angle_x"},
    {"ExtrusionRotationAngleY", u"extrusion_rotation_angle_y"},
    {"ExtrusionLockRotationCenter", u"extrusion_lock_rotation_center"},
    {"ExtrusionAutoRotationCenter", u"extrusion_auto_rotation_center"},
    {"ExtrusionRotationCenterX", u"extrusion_rotation_center_x"},
    {"ExtrusionRotationCenterY", u"extrusion_rotation_center_y"},
    {"ExtrusionRotationCenterZ", u"extrusion_rotation_center_z"}, {"ExtrusionColorMode", u"extrusion_color_mode"},
};

// The stock properties, their values given on first use.
const std::map<std::u16string, an::Gen>& stock() {
    static std::once_flag once;
    static auto* objects = new std::map<std::u16string, an::Gen>;
    std::call_once(once, [] {
        for (const Stock& entry : kStock) {
            void* handle = gs::stock_object(entry.member, kProperty);
            auto property = std::dynamic_pointer_cast<gs::GenObject>(deref(handle));
            free_handle(handle);
            property->set(prop::Value, std::u16string(entry.value));
            property->set(prop::IsCustom, false);
            (*objects)[entry.value] = property;
        }
    });
    return *objects;
}

// The property of a value: a stock one, or the custom one made for it.
an::Gen by_value(const std::u16string& value) {
    const auto& known = stock();
    if (auto found = known.find(value); found != known.end()) return found->second;
    static std::mutex mutex;
    static auto* custom = new std::map<std::u16string, an::Gen>;
    std::lock_guard lock(mutex);
    an::Gen& property = (*custom)[value];
    if (!property) {
        property = gs::make_object(kProperty);
        property->set(prop::Value, value);
        property->set(prop::IsCustom, true);
    }
    return property;
}

std::u16string value_argument(const gs::StringArg* value) {
    if (!value || value->length < 0) sl::null_argument("propertyValue");
    return gs::text_of(value);
}

an::Gen property_of(void* handle) {
    stock();
    return gs::self(handle);
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorProperty {

void* call_000_GetOrCreateByValue(Call& call, const gs::StringArg* property_value) {
    return sl::guarded<void*>(call, nullptr, [&] { return make_handle(by_value(value_argument(property_value))); });
}

PyObject* get_Value(Call& call, void* handle) {
    return sl::guarded<PyObject*>(call, nullptr, [&] {
        gs::Value value = property_of(handle)->get(prop::Value);
        const auto* text = std::get_if<std::u16string>(&value);
        return text ? gs::make_str(call, *text) : gs::py_none(call);
    });
}

uint8_t get_IsCustom(Call& call, void* handle) {
    return sl::guarded<uint8_t>(call, 0, [&] {
        gs::Value value = property_of(handle)->get(prop::IsCustom);
        const bool* custom = std::get_if<bool>(&value);
        return static_cast<uint8_t>(!custom || *custom);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorProperty

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorPropertyCollection {

void call_000_Add(Call& call, void* handle, const gs::StringArg* property_value) {
    // A copy: the stock and custom properties stay nobody's own.
    sl::guarded(call, [&] { gs::self(handle)->add_item(ObjectPtr(by_value(value_argument(property_value))->copy_alone())); });
}

int32_t call_000_IndexOf(Call& call, void* handle, const gs::StringArg* property_value) {
    return sl::guarded<int32_t>(call, -1, [&] {
        std::u16string value = value_argument(property_value);
        std::vector<an::Gen> items = model::objects(*gs::self(handle));
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->get(prop::Value) == gs::Value(value)) return static_cast<int32_t>(i);
        return -1;
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorPropertyCollection
