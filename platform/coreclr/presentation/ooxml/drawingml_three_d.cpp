// 3-D formats as DrawingML: the scene (camera and light rig) and the
// shape's 3-D properties (extrusion, contour, bevels, material).
#include <cmath>
#include <string>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "presentation/lines/line_model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace dml;

namespace {


// Both colours read here, extrusion and contour, are created under this one type name.
constexpr const char* kColorFormat = "Velmora.Dudeze.ColorFormat";

// Folds unset, NaN, infinite and zero into one answer, so callers need a single test. A depth of 0
// therefore yields no z attribute and does not by itself cause a:sp3d to be written.
std::optional<double> defined(const gen::GenObject& object, const char* name) {
    std::optional<double> v = number_value(object, name);
    return v && std::isfinite(*v) && *v != 0 ? v : std::nullopt;
}

// Writes only a list of exactly three numbers, taken in the order lat, lon, rev; an unset or
// differently sized list gives no a:rot. Zeros are written here, unlike in defined(), because
// a:rot requires all three attributes.
void write_rotation(XmlWriter& xml, const gen::GenObject& object) {
    std::optional<std::vector<double>> r = lines::numbers_of(object, prop::Rotation);
    if (!r || r->size() != 3) return;
    xml.open("a:rot").attr("lat", angle((*r)[0])).attr("lon", angle((*r)[1])).attr("rev", angle((*r)[2])).close();
}

// Without a:rot the property stays untouched. With it, a missing angle counts as 0, so the stored
// list has the three entries, in the order, that write_rotation expects.
void read_rotation(const XmlNode& node, gen::GenObject& object) {
    XmlNode rot = node.child(ns::a, "rot");
    if (!rot) return;
    lines::set_numbers(object, prop::Rotation,
                       std::vector<double>{degrees(rot.int_attr("lat").value_or(0)), degrees(rot.int_attr("lon").value_or(0)),
                                           degrees(rot.int_attr("rev").value_or(0))});
}

void write_bevel(XmlWriter& xml, const gen::GenObject& format, const char* property, const char* element) {
    Gen bevel = model::property(format, property);
    if (!bevel) return;
    std::optional<double> w = defined(*bevel, prop::Width), h = defined(*bevel, prop::Height);
    const char* type = en::BevelPresetType::to_xml(model::find(*bevel, field::BevelType));
    // A bevel object that holds nothing writable leaves no element, because even an empty bevel
    // element would mean a 6 by 6 point circle bevel to a reader.
    if (!w && !h && !type) return;
    // an attribute read left out stays so while it holds the schema's default
    const std::string absent = kept::noted(*bevel, "absent");
    // A plain substring search is enough because none of the names w, h and prst occurs inside
    // another. A new name in the note must keep that true.
    auto left_out = [&](const char* name) { return absent.find(name) != std::string::npos; };
    xml.open(element);
    // Suppose the file gave only h. The width was read as 6 and w was noted as absent, so an
    // unchanged width writes no w. Once the width is 8, the test fails and w is written as 101600
    // EMU.
    if (w && !(left_out("w") && *w == 6.0)) xml.attr("w", emu(*w));
    if (h && !(left_out("h") && *h == 6.0)) xml.attr("h", emu(*h));
    // The same rule for the type: prst is omitted only if it was absent on reading and the type is
    // still Circle.
    if (type && !(left_out("prst") && model::find(*bevel, field::BevelType) == en::BevelPresetType::Circle))
        xml.attr("prst", type);
    xml.close();
}

// Fills in width, height and type even when attributes are missing, so the model shows the
// effective bevel. An empty bevel element becomes 6, 6 and Circle with all three names noted, and
// write_bevel turns that back into an empty element.
void read_bevel(const XmlNode& node, gen::GenObject& format, const char* property, PartSource& source) {
    if (!node) return;
    Gen bevel = sub(format, property, "Velmora.Dudeze.ShapeBevel");
    // an attribute left out is the schema's default
    bevel->set(prop::Width, emu_attr(node, "w").value_or(6.0));
    bevel->set(prop::Height, emu_attr(node, "h").value_or(6.0));
    if (node.attr("prst"))
        read_enum(node, "prst", *bevel, prop::BevelType, en::BevelPresetType::xml, source);
    else
        model::set(*bevel, field::BevelType, en::BevelPresetType::Circle);  // circle
    // The note lists the missing attributes separated by spaces: "w prst" when only h was given,
    // and an empty text when all were, which makes left_out() false for each name.
    std::string absent;
    for (const char* name : {"w", "h", "prst"})
        if (!node.attr(name)) absent += std::string(absent.empty() ? "" : " ") + name;
    kept::note(*bevel, "absent", absent);
}

}  // namespace

// Writes two independent parts, a:scene3d for camera and light and then a:sp3d for the solid
// itself. Either is left out when the format has nothing for it.
void dml::write_three_d(XmlWriter& xml, const gen::GenObject& format) {
    Gen camera = model::get(format, field::Camera), rig = model::get(format, field::LightRig);
    // The schema requires both a:camera and a:lightRig inside a:scene3d, so having just one of the
    // objects still writes both elements, the other with the fallback values below.
    if (camera || rig) {
        xml.open("a:scene3d");
        xml.open("a:camera");
        const char* type = camera ? en::CameraPresetType::to_xml(model::find(*camera, field::CameraType)) : nullptr;
        // prst is a required attribute, so a missing camera or a type without an XML name falls
        // back to a flat front view.
        xml.attr("prst", type ? type : "orthographicFront");
        if (camera) {
            if (std::optional<double> fov = defined(*camera, prop::FieldOfViewAngle)) xml.attr("fov", angle(*fov));
            if (std::optional<double> zoom = defined(*camera, prop::Zoom)) xml.attr("zoom", percent(*zoom));
            write_rotation(xml, *camera);
        }
        xml.close();
        xml.open("a:lightRig");
        const char* light = rig ? en::LightRigPresetType::to_xml(model::find(*rig, field::LightType)) : nullptr;
        const char* direction = rig ? en::LightingDirection::to_xml(int_value(*rig, prop::Direction)) : nullptr;
        xml.attr("rig", light ? light : "threePt").attr("dir", direction ? direction : "t");
        if (rig) write_rotation(xml, *rig);
        xml.close();
        // The backdrop has to follow the light rig within a:scene3d, so it is put back before that
        // element closes.
        kept::write(xml, format, "scene3d/backdrop");
        xml.close();
    }
    // All values are gathered before a:sp3d is opened, so that the early return can still avoid an
    // empty element.
    std::optional<double> depth = defined(format, prop::Depth), extrusion = defined(format, prop::ExtrusionHeight),
                          contour = defined(format, prop::ContourWidth);
    const char* material = en::MaterialPresetType::to_xml(model::find(format, field::Material));
    Gen extrusion_colour = model::property(format, prop::ExtrusionColor), contour_colour = model::property(format, prop::ContourColor);
    // A colour object alone does not count; it must actually hold a colour. The loop below applies
    // the same test, so the two stay in step.
    bool colours = (extrusion_colour && has_colour(*extrusion_colour)) || (contour_colour && has_colour(*contour_colour));
    bool bevels = model::get(format, field::BevelTop) || model::get(format, field::BevelBottom);
    if (!depth && !extrusion && !contour && !material && !colours && !bevels) return;
    xml.open("a:sp3d");
    if (depth) xml.attr("z", emu(*depth));
    if (extrusion) xml.attr("extrusionH", emu(*extrusion));
    if (contour) xml.attr("contourW", emu(*contour));
    if (material) xml.attr("prstMaterial", material);
    // The schema fixes the child order: top bevel, bottom bevel, extrusion colour, contour colour.
    write_bevel(xml, format, prop::BevelTop, "a:bevelT");
    write_bevel(xml, format, prop::BevelBottom, "a:bevelB");
    for (const auto& [colour, element] : {std::pair{extrusion_colour, "a:extrusionClr"}, std::pair{contour_colour, "a:contourClr"}})
        if (colour && has_colour(*colour)) {
            xml.open(element);
            write_colour(xml, *colour);
            xml.close();
        }
    xml.close();
}

// The reading side of write_three_d. When the holder has neither element, the owner gets no
// ThreeDFormat at all.
void dml::read_three_d(const XmlNode& holder, PartSource& source, gen::GenObject& owner) {
    XmlNode scene = holder.child(ns::a, "scene3d"), shape = holder.child(ns::a, "sp3d");
    if (!scene && !shape) return;
    Gen format = sub(owner, prop::ThreeDFormat, "Velmora.Dudeze.ThreeDFormat");
    if (XmlNode camera = scene.child(ns::a, "camera")) {
        Gen c = sub(*format, prop::Camera, "Velmora.Dudeze.Camera");
        read_enum(camera, "prst", *c, prop::CameraType, en::CameraPresetType::xml, source);
        // An attribute that is absent leaves the property unset instead of storing a default.
        // Angles are in 60000ths of a degree, so a fov of 2700000 is 45 degrees.
        if (std::optional<int64_t> fov = camera.int_attr("fov")) model::set(*c, field::FieldOfViewAngle, degrees(*fov));
        if (std::optional<int64_t> zoom = camera.int_attr("zoom")) model::set(*c, field::Zoom, fraction(*zoom));
        read_rotation(camera, *c);
    }
    if (XmlNode rig = scene.child(ns::a, "lightRig")) {
        Gen r = sub(*format, prop::LightRig, "Velmora.Dudeze.LightRig");
        read_enum(rig, "rig", *r, prop::LightType, en::LightRigPresetType::xml, source);
        read_enum(rig, "dir", *r, prop::Direction, en::LightingDirection::xml, source);
        read_rotation(rig, *r);
    }
    // Kept as XML rather than turned into properties; write_three_d writes it back under the same
    // key.
    kept::keep(*format, "scene3d/backdrop", {scene.child(ns::a, "backdrop")});  // the plane the scene casts on
    if (!shape) return;
    if (std::optional<double> z = emu_attr(shape, "z")) format->set(prop::Depth, *z);
    if (std::optional<double> h = emu_attr(shape, "extrusionH")) model::set(*format, field::ExtrusionHeight, *h);
    if (std::optional<double> w = emu_attr(shape, "contourW")) model::set(*format, field::ContourWidth, *w);
    read_enum(shape, "prstMaterial", *format, prop::Material, en::MaterialPresetType::xml, source);
    read_bevel(shape.child(ns::a, "bevelT"), *format, prop::BevelTop, source);
    read_bevel(shape.child(ns::a, "bevelB"), *format, prop::BevelBottom, source);
    // The colour object is requested only when its element exists, so an absent colour creates
    // nothing.
    if (XmlNode c = shape.child(ns::a, "extrusionClr")) read_colour(c, *sub(*format, prop::ExtrusionColor, kColorFormat), source);
    if (XmlNode c = shape.child(ns::a, "contourClr")) read_colour(c, *sub(*format, prop::ContourColor, kColorFormat), source);
}

}  // namespace velmora::standin::ooxml
